#include "support/TqDatabaseFixture.h"
#include "support/TqPrinters.h"

#include "services/TqDbExtensionImpl.h"
#include "services/TqDbRootExtensionImpl.h"

#include <export/TqExportSettings.h>
#include <kit/OdDbHatch.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbViewport.h>
#include <kit/OdGsView.h>
#include <kit/OdStaticRxObject.h>
#include <renderbase/TqPatternCheck.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The PDF hooks with the database hook installed, as during a run.
class PdfHooks : public TqDatabaseFixture
{
protected:
    void SetUp() override
    {
        TqDatabaseFixture::SetUp();
        SetTqDbExtension(&m_dbHook);
    }

    void TearDown() override
    {
        SetTqDbExtension(nullptr);
        CTqExportSettings::SetShadePlotWatcher({});
        TqDatabaseFixture::TearDown();
    }

    // A hatch of one family of lines spacing apart.
    static OdDbHatchPtr PatternHatch(double spacing)
    {
        OdDbHatch::PatternLine line;
        line.offset = OdGePoint2d(0, spacing);
        const OdDbHatchPtr pHatch = OdDbHatch::createObject();
        pHatch->setSolidFill(false);
        pHatch->setPattern(OdDbHatch::kUserDefined, L"_USER", {line});
        return pHatch;
    }

    static OdDbHatchPtr GradientHatch(OdUInt32 first, OdUInt32 second)
    {
        const OdDbHatchPtr pHatch = OdDbHatch::createObject();
        pHatch->setGradientColors({first, second});
        return pHatch;
    }

    CTqDbExtensionImpl m_dbHook;
    CTqDbRootExtensionImpl m_hook;
};

TEST_F(PdfHooks, HatchesThatWouldPrintBadlyGoOutAsImages)
{
    const double fine = kMinPatternLineSpacing / 10;
    const struct
    {
        const char* name;
        std::function<OdRxObjectPtr()> make;
        // What the flags become from (false, true) and from (true, false):
        // "=" keeps them, "image" is (true, false), "image+" sets the first
        // and keeps the second.
        const char* fromFalseTrue;
        const char* fromTrueFalse;
    } rows[] = {
        {"not a hatch", [] { return OdRxObjectPtr(OdDbLine::createObject()); }, "=", "="},
        {"gradient of one colour", [] { return OdRxObjectPtr(GradientHatch(0x102030, 0x102030)); },
         "image", "image"},
        {"gradient of two colours",
         [] { return OdRxObjectPtr(GradientHatch(0x102030, 0x102031)); }, "=", "="},
        {"solid", [] { return OdRxObjectPtr(OdDbHatch::createObject()); }, "=", "="},
        {"pattern that prints", [] { return OdRxObjectPtr(PatternHatch(1.0)); }, "=", "="},
        {"pattern too fine", [=] { return OdRxObjectPtr(PatternHatch(fine)); }, "image+",
         "="},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const OdRxObjectPtr pDrawable = row.make();
        const auto run = [&](bool bImage, bool bGradient) {
            EXPECT_TRUE(m_hook.PDFHatch(pDrawable.get(), 1.0, bImage, bGradient));
            return std::make_pair(bImage, bGradient);
        };
        const auto expect = [](const char* change, bool bImage, bool bGradient) {
            const QString text = QString::fromLatin1(change);
            if (text == "=")
                return std::make_pair(bImage, bGradient);
            if (text == "image")
                return std::make_pair(true, false);
            return std::make_pair(true, bGradient);
        };
        EXPECT_EQ(run(false, true), expect(row.fromFalseTrue, false, true));
        EXPECT_EQ(run(true, false), expect(row.fromTrueFalse, true, false));
    }
}

TEST_F(PdfHooks, APatternIsCheckedAtTheExportsScaleAndOnlyWithTheDatabaseHook)
{
    const OdDbHatchPtr pHatch = PatternHatch(1.0);
    bool bImage = false, bGradient = false;
    EXPECT_TRUE(m_hook.PDFHatch(pHatch.get(), 100.0, bImage, bGradient));
    EXPECT_FALSE(bImage) << "wider apart on the page";
    EXPECT_TRUE(m_hook.PDFHatch(pHatch.get(), kMinPatternLineSpacing / 2, bImage, bGradient));
    EXPECT_TRUE(bImage) << "closer than the minimum on the page";

    SetTqDbExtension(nullptr);
    bImage = false;
    EXPECT_TRUE(m_hook.PDFHatch(PatternHatch(0.0).get(), 1.0, bImage, bGradient));
    EXPECT_FALSE(bImage) << "nothing checks without the database hook";
}

TEST_F(PdfHooks, ShadePlotIsSetUpForTheLayoutOrForNoSettings)
{
    struct Call
    {
        OdGsDevice* pDevice;
        OdDbObjectId layoutId;
        const OdDbLayout* pLayout;
    };
    std::vector<Call> calls;
    CTqExportSettings::SetShadePlotWatcher(
        [&](OdGsDevice* pDevice, const OdDbObjectId& layoutId, const OdDbLayout* pLayout) {
            calls.push_back({pDevice, layoutId, pLayout});
        });
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbObjectId layoutId = pDb->findLayoutNamed(L"Model");
    ASSERT_FALSE(layoutId.isNull());
    const OdDbObjectId otherId = AddObject(pDb.get())->objectId();
    OdStaticRxObject<OdGsDevice> device;
    OdStaticRxObject<OdRxObject> context;

    m_hook.SetupPDFShadeType(&device, layoutId, &context);
    m_hook.SetupPDFShadeType(&device, otherId, &context);
    m_hook.SetupPDFShadeType(nullptr, OdDbObjectId(), nullptr);

    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].pDevice, &device);
    EXPECT_EQ(calls[0].layoutId, layoutId);
    ASSERT_NE(calls[0].pLayout, nullptr);
    EXPECT_EQ(calls[0].pLayout->objectId(), layoutId);
    for (std::size_t i = 1; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(calls[i].layoutId.isNull());
        EXPECT_EQ(calls[i].pLayout, nullptr);
    }
    EXPECT_EQ(calls[1].pDevice, &device);
}

TEST_F(PdfHooks, CirclesOfTheExportedViewportAreDrawnFinely)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbViewportPtr pViewport = OdDbViewport::createObject();
    OdGsClientViewInfo info;
    info.viewportObjectId = pDb->addOdDbObject(pViewport.get());

    m_hook.SetupPDFCircleSides(&info);
    EXPECT_EQ(pViewport->circleSides(), CTqDbRootExtensionImpl::kPdfCircleSides);
    EXPECT_EQ(CTqDbRootExtensionImpl::kPdfCircleSides, 20000);

    // No view, or a view of no viewport object: nothing to set.
    m_hook.SetupPDFCircleSides(nullptr);
    OdGsClientViewInfo none;
    m_hook.SetupPDFCircleSides(&none);
}

} // namespace
