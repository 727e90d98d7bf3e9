#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDb3dSolid.h>
#include <kit/OdDbRasterImage.h>
#include <kit/OdDbTransformOverrule.h>
#include <kit/OdError.h>
#include <kit/OdGiDrawableOverrule.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxOverrule.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A selection overrule that applies only to shapes with a positive value.
class PositiveShapesOnly : public OdGiDrawableOverrule
{
public:
    bool isApplicable(const OdRxObject* pSubject) const override
    {
        const OdSmartPtr<TestShape> pShape = TestShape::cast(pSubject);
        return !pShape.isNull() && pShape->m_nValue > 0;
    }
};

using Drawable = OdStaticRxObject<OdGiDrawableOverrule>;
using Transform = OdStaticRxObject<OdDbTransformOverrule>;

std::vector<const OdRxOverrule*> raw(const std::vector<OdRxOverrulePtr>& overrules)
{
    std::vector<const OdRxOverrule*> result;
    for (const OdRxOverrulePtr& pOverrule : overrules)
        result.push_back(pOverrule.get());
    return result;
}

} // namespace

TEST_F(KitStarted, OverrulesApplyToTheirClassAndSubclassesOnlyWhileOverruling)
{
    Drawable onShapes;
    Drawable inFront;
    Transform behind;
    OdRxOverrule::addOverrule(TestShape::desc(), &onShapes);
    OdRxOverrule::addOverrule(TestShape::desc(), &inFront);
    OdRxOverrule::addOverrule(TestShape::desc(), &behind, true);
    EXPECT_EQ(raw(OdRxOverrule::overrulesOf(TestShape::desc())),
              (std::vector<const OdRxOverrule*>{&inFront, &onShapes, &behind}));
    EXPECT_THROW(OdRxOverrule::addOverrule(TestShape::desc(), &behind), OdError)
        << "registered there already";

    const OdRxObjectPtr pCircle = TestCircle::createObject();
    EXPECT_FALSE(OdRxOverrule::isOverruling()) << "off after every kit start";
    EXPECT_TRUE(OdRxOverrule::overrulesFor(pCircle, nullptr).empty());

    OdRxOverrule::setIsOverruling(true);
    EXPECT_EQ(raw(OdRxOverrule::overrulesFor(pCircle, nullptr)),
              (std::vector<const OdRxOverrule*>{&inFront, &onShapes, &behind}))
        << "a circle is a shape";
    EXPECT_EQ(raw(OdRxOverrule::overrulesFor(pCircle, OdDbTransformOverrule::desc())),
              (std::vector<const OdRxOverrule*>{&behind}));

    EXPECT_TRUE(OdRxOverrule::removeOverrule(TestShape::desc(), &onShapes));
    EXPECT_FALSE(OdRxOverrule::removeOverrule(TestShape::desc(), &onShapes));
    EXPECT_FALSE(OdRxOverrule::removeOverrule(TestCircle::desc(), &inFront))
        << "registered on the base, not on the circle";
    EXPECT_EQ(raw(OdRxOverrule::overrulesFor(pCircle, OdGiDrawableOverrule::desc())),
              (std::vector<const OdRxOverrule*>{&inFront}));
    OdRxOverrule::setIsOverruling(false);
    EXPECT_TRUE(OdRxOverrule::overrulesFor(pCircle, nullptr).empty());
    EXPECT_THROW(OdRxOverrule::addOverrule(nullptr, &onShapes), OdError);
    EXPECT_THROW(OdRxOverrule::addOverrule(TestShape::desc(), nullptr), OdError);
    // The overrules live on this stack: none may stay registered past it.
    OdRxOverrule::removeOverrule(TestShape::desc(), &inFront);
    OdRxOverrule::removeOverrule(TestShape::desc(), &behind);
}

TEST_F(KitStarted, AnOverruleAppliesOnlyWhereItSaysSo)
{
    OdStaticRxObject<PositiveShapesOnly> positive;
    OdRxOverrule::addOverrule(TestShape::desc(), &positive);
    OdRxOverrule::setIsOverruling(true);
    const OdSmartPtr<TestShape> pShape = TestShape::createObject();
    EXPECT_TRUE(OdRxOverrule::overrulesFor(pShape, nullptr).empty());
    pShape->m_nValue = 3;
    EXPECT_EQ(OdRxOverrule::overrulesFor(pShape, nullptr).size(), 1u);
    OdRxOverrule::removeOverrule(TestShape::desc(), &positive);
}

TEST_F(KitStarted, AStopDropsEveryOverruleAndTheSwitch)
{
    OdStaticRxObject<OdDbTransformOverrule> explode;
    OdStaticRxObject<OdGiDrawableOverrule> selection;
    OdRxOverrule::setIsOverruling(true);
    OdRxOverrule::addOverrule(OdDbRasterImage::desc(), &explode, false);
    OdRxOverrule::addOverrule(OdDb3dSolid::desc(), &selection, false);

    unregisterTestClasses();
    odUninitialize();
    odInitialize(&m_services);
    registerTestClasses();
    EXPECT_FALSE(OdRxOverrule::isOverruling());
    EXPECT_TRUE(OdRxOverrule::overrulesOf(OdDbRasterImage::desc()).empty());
    EXPECT_TRUE(OdRxOverrule::overrulesOf(OdDb3dSolid::desc()).empty());
    EXPECT_TRUE(m_services.m_warnings.empty()) << "the kit's own classes are no leftovers";
}
