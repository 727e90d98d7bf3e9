#include "support/TqDocumentManagerFixture.h"

#include <services/TqDbExtensionImpl.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqRasterImage.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbViewport.h>
#include <kit/OdGsView.h>

#include <QImage>
#include <QTest>

// The database hook answers the kit's question for a drawing's view with the
// view its document's view widget paints, and none once no document shows
// the drawing.
TEST_F(TqDocumentManagerFixture, TheDatabaseHookFindsTheViewTheDocumentsWidgetPaints)
{
    CTqDocument* pDocument = Open();
    const CTqDatabasePtr pDb(dynamic_cast<CTqDatabase*>(pDocument->baseDatabase()));
    ASSERT_FALSE(pDb.isNull());
    CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice();
    ASSERT_NE(pDevice, nullptr);
    CTqViewWidget* pWidget = pDevice->GetViewWidget();
    ASSERT_NE(pWidget, nullptr);
    ASSERT_NE(pWidget->GetView(), nullptr);

    CTqDbExtensionImpl hook;
    EXPECT_EQ(hook.GetGsView(pDb.get(), true).get(), pWidget->GetView());
    // The sheet remembers no viewport of its own, so no view shows it.
    EXPECT_TRUE(hook.GetGsView(pDb.get(), false).isNull());
    const CTqDatabasePtr pLoose = NewDatabase();
    EXPECT_TRUE(hook.GetGsView(pLoose.get(), true).isNull()) << "a drawing shown nowhere";

    // A sheet whose current viewport no view shows has no view either.
    const OdDbBlockTableRecordPtr pPaper =
        OdDbBlockTableRecord::cast(pDb->getPaperSpaceId().openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(pPaper.isNull());
    const OdDbViewportPtr pViewport = OdDbViewport::createObject();
    pViewport->setNumber(2);
    pPaper->appendOdDbEntity(pViewport.get());
    const OdDbLayoutPtr pLayout =
        OdDbLayout::cast(pPaper->getLayoutId().openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(pLayout.isNull());
    pLayout->setActiveViewportId(pViewport->objectId());
    EXPECT_TRUE(hook.GetGsView(pDb.get(), false).isNull());

    // Closed, the drawing is shown nowhere any more.
    m_pManager->CloseDocument(pDocument);
    EXPECT_TRUE(hook.GetGsView(pDb.get(), true).isNull());
}

// An open drawing's preview is its view as the widget paints it, whatever
// background the profile would give; rendered, it is the device's picture
// at the widget's own size.
TEST_F(TqDocumentManagerFixture, AnOpenDrawingsThumbnailIsItsViewAsPainted)
{
    CTqDocument* pDocument = Open();
    OdDbDatabase* pDb = pDocument->baseDatabase();
    CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice();
    CTqViewWidget* pWidget = pDevice->GetViewWidget();
    ASSERT_NE(pWidget, nullptr);
    // The view fills its document window's view area: the window is laid
    // out first, so that it does not size the view after the device.
    pWidget->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWidget->window()));
    pDevice->Resize(200, 100, false);
    ASSERT_EQ(pWidget->size(), QSize(200, 100));
    pWidget->SetBackground(QColor(0, 128, 0));

    CTqDbExtensionImpl hook;
    const OdGiRasterImagePtr pThumbnailImage = hook.GetThumbnailImage(pDb, 100, 50);
    const auto* pThumbnail = dynamic_cast<const CTqRasterImage*>(pThumbnailImage.get());
    ASSERT_NE(pThumbnail, nullptr);
    const QImage thumbnail = pThumbnail->GetImage();
    EXPECT_EQ(thumbnail.format(), QImage::Format_Indexed8);
    EXPECT_EQ(thumbnail.size(), QSize(100, 50));
    EXPECT_EQ(thumbnail.pixelColor(1, 1), QColor(0, 128, 0));

    const OdGiRasterImagePtr pRenderedImage = hook.GetThumbnailImage2(pDb, 30, 30);
    const auto* pRendered = dynamic_cast<const CTqRasterImage*>(pRenderedImage.get());
    ASSERT_NE(pRendered, nullptr);
    EXPECT_EQ(pRendered->GetImage().size(), QSize(200, 100)) << "the size asked for is not applied";
}
