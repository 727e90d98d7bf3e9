#include "OdRxKitTestSupport.h"

#include <kit/OdRxClassMacros.h>

ODRX_DEFINE_MEMBERS(TestShape, OdRxObject)
ODRX_DEFINE_MEMBERS(TestCircle, TestShape)
ODRX_DEFINE_MEMBERS(TestSquare, TestShape)
ODRX_NO_CONS_DEFINE_MEMBERS(TestDescribe, OdRxObject)

namespace {
OdRxObjectPtr makeTestEntity()
{
    return OdRxObjectImpl<TestEntity>::createObject();
}
} // namespace

ODRX_DEFINE_MEMBERS_EX(TestEntity, TestShape, &makeTestEntity, 27, 3, 1, L"TESTENTITY", L"TestApp")

int TestShape::s_nLive = 0;

OdString RecordingServices::formatMessage(unsigned int code, va_list* pArgs)
{
    if (!m_bOwnTexts)
        return OdRxSystemServices::formatMessage(code, pArgs);
    OdString text;
    text.format(L"host text %u", code);
    return text;
}

TestShape::TestShape()
{
    ++s_nLive;
}

TestShape::~TestShape()
{
    --s_nLive;
}

void TestShape::copyFrom(const OdRxObject* pSource)
{
    const OdSmartPtr<TestShape> pShape(pSource);
    m_nValue = pShape->m_nValue;
}

bool TestShape::isEqualTo(const OdRxObject* pOther) const
{
    const OdSmartPtr<TestShape> pShape = TestShape::cast(pOther);
    return !pShape.isNull() && pShape->isA() == isA() && pShape->m_nValue == m_nValue;
}

void registerTestClasses()
{
    TestShape::rxInit();
    TestCircle::rxInit();
    TestSquare::rxInit();
    TestDescribe::rxInit();
    TestEntity::rxInit();
}

void unregisterTestClasses()
{
    for (OdRxClass* pClass : {TestEntity::desc(), TestDescribe::desc(), TestSquare::desc(),
                              TestCircle::desc(), TestShape::desc()}) {
        if (pClass)
            deleteOdRxClass(pClass);
    }
}

OdResBufPtr numberValue(int code, double x, double y, double z)
{
    OdResBufPtr pValue = OdResBuf::newRb(code);
    if (code == OdResBuf::kRtDouble)
        pValue->setDouble(x);
    else if (code == OdResBuf::kRtPoint2d || code == OdResBuf::kRtPoint3d)
        pValue->setPoint3d(OdGePoint3d(x, y, z));
    else
        pValue->setInt64(static_cast<OdInt64>(x));
    return pValue;
}

OdResBufPtr textValue(const OdChar* text)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
    pValue->setString(text);
    return pValue;
}
