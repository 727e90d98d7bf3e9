#include "support/TqDatabaseFixture.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TqPrinters.h"

#include "services/TqDbExtensionImpl.h"

#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqRasterImage.h>
#include <kit/OdCmPalette.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbViewportTableRecord.h>

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The picture a raster image of the program holds.
QImage pictureOf(const OdGiRasterImagePtr& pImage)
{
    const auto* pRaster = dynamic_cast<const CTqRasterImage*>(pImage.get());
    return pRaster ? pRaster->GetImage() : QImage();
}

// The hook with its rendering replaceable: a test that sets a picture gets
// it back from GetThumbnailImage2 whatever the size asked for.
class RenderingHook : public CTqDbExtensionImpl
{
public:
    OdGiRasterImagePtr GetThumbnailImage2(OdDbDatabase* pDb, int width, int height) override
    {
        if (m_rendered.isNull())
            return CTqDbExtensionImpl::GetThumbnailImage2(pDb, width, height);
        OdSmartPtr<CTqRasterImage> pImage = OdRxObjectImpl<CTqRasterImage>::createObject();
        pImage->SetImage(m_rendered);
        return pImage;
    }
    QImage m_rendered;
};

const ODCOLORREF kModelBackground = ODRGB(10, 20, 30);
const ODCOLORREF kLayoutBackground = ODRGB(200, 150, 100);

// Drawings not shown in any window, with a profile whose backgrounds are
// known.
class Thumbnails : public TqDatabaseFixture
{
protected:
    void SetUp() override
    {
        TqDatabaseFixture::SetUp();
        CTqPreferencesDisplay* pDisplay = m_profiles.m_profile.GetPreferences()->Display();
        pDisplay->SetGraphicsWinModelBackgrndColor(kModelBackground);
        pDisplay->SetGraphicsWinLayoutBackgrndColor(kLayoutBackground);
        m_hub.m_pProfileManager = &m_profiles;
        m_pDb = NewDatabase();
    }
    void TearDown() override
    {
        m_pDb.release();
        m_hub.m_pProfileManager = nullptr;
        TqDatabaseFixture::TearDown();
    }

    // The model's view: centre (5, 0), 10 high and 10 wide; a line from
    // (0, 0) to (10, 0) across it.
    void DrawLineInView()
    {
        const OdDbViewportTableRecordPtr pActive =
            OdDbViewportTableRecord::cast(m_pDb->getActiveViewportId().openObject(OdDb::kForWrite).get());
        ASSERT_FALSE(pActive.isNull());
        pActive->setCenterPoint(OdGePoint2d(5, 0));
        pActive->setHeight(10.0);
        pActive->setAspectRatio(1.0);
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(OdGePoint3d(0, 0, 0));
        pLine->setEndPoint(OdGePoint3d(10, 0, 0));
        pModel->appendOdDbEntity(pLine.get());
    }

    CTqFakeOneProfileManager m_profiles;
    OdSmartPtr<CTqDatabaseImpl> m_pDb;
    RenderingHook m_hook;
};

} // namespace

TEST_F(Thumbnails, TheRenderingFitsTheViewAndLeavesTheRestTransparentGrey)
{
    DrawLineInView();
    const QImage picture = pictureOf(m_hook.GetThumbnailImage2(m_pDb.get(), 100, 50));
    ASSERT_EQ(picture.size(), QSize(100, 50));
    EXPECT_EQ(picture.pixel(5, 5), qRgba(205, 205, 205, 0));
    // The view 10 x 10 widened to 20 x 10 for the picture's 2:1: the line's
    // middle (5, 0) lands in the middle, its ends a quarter in.
    EXPECT_EQ(qAlpha(picture.pixel(50, 25)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(27, 25)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(72, 25)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(15, 25)), 0) << "the view is not stretched to the width";
    EXPECT_EQ(qAlpha(picture.pixel(85, 25)), 0);
}

TEST_F(Thumbnails, ASizeOfNothingGivesAnEmptyPicture)
{
    for (const QSize size : {QSize(0, 50), QSize(100, 0), QSize(-1, -1)}) {
        EXPECT_TRUE(pictureOf(m_hook.GetThumbnailImage(m_pDb.get(), size.width(), size.height())).isNull());
        EXPECT_TRUE(pictureOf(m_hook.GetThumbnailImage2(m_pDb.get(), size.width(), size.height())).isNull());
    }
}

TEST_F(Thumbnails, ARenderOfAnotherSizeIsThickenedAndScaledToAWidthOfFours)
{
    // Transparent but for one opaque pixel in the middle.
    m_hook.m_rendered = QImage(200, 100, QImage::Format_ARGB32);
    m_hook.m_rendered.fill(qRgba(205, 205, 205, 0));
    m_hook.m_rendered.setPixel(100, 50, qRgb(255, 0, 0));
    const QImage thumbnail = pictureOf(m_hook.GetThumbnailImage(m_pDb.get(), 130, 65));
    EXPECT_EQ(thumbnail.format(), QImage::Format_Indexed8);
    EXPECT_EQ(thumbnail.width(), 128);
    EXPECT_EQ(thumbnail.height(), 64);
    // The model is active: its background, red and blue as Qt takes them.
    EXPECT_EQ(thumbnail.pixelColor(2, 2), QColor(10, 20, 30));

    // A sheet active: the layout background.
    const OdDbBlockTableRecordPtr pPaper =
        OdDbBlockTableRecord::cast(m_pDb->getPaperSpaceId().openObject().get());
    ASSERT_FALSE(pPaper.isNull());
    m_pDb->setCurrentLayout(pPaper->getLayoutId());
    const QImage onSheet = pictureOf(m_hook.GetThumbnailImage(m_pDb.get(), 130, 65));
    EXPECT_EQ(onSheet.pixelColor(2, 2), QColor(200, 150, 100));
}

TEST_F(Thumbnails, ARenderOfTheSizeAskedForIsPaintedOnceUnscaled)
{
    m_hook.m_rendered = QImage(40, 20, QImage::Format_ARGB32);
    m_hook.m_rendered.fill(qRgba(205, 205, 205, 0));
    m_hook.m_rendered.setPixel(20, 10, qRgb(255, 0, 0));
    const QImage thumbnail = pictureOf(m_hook.GetThumbnailImage(m_pDb.get(), 40, 20));
    ASSERT_EQ(thumbnail.size(), QSize(40, 20));
    EXPECT_EQ(thumbnail.pixelColor(20, 10), QColor(255, 0, 0));
    // Not thickened: the neighbours show the background.
    for (const QPoint neighbour : {QPoint(19, 11), QPoint(21, 11), QPoint(19, 9), QPoint(21, 9)})
        EXPECT_EQ(thumbnail.pixelColor(neighbour), QColor(10, 20, 30)) << neighbour.x() << "," << neighbour.y();
}
