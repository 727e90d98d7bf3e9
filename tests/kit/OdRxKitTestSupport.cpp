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
