#include "TqDbExtensionImpl.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqRasterImage.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqViewDrawInfo.h>
#include <kit/OdCmPalette.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbViewportTableRecord.h>
#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGDIContext.h>
#include <renderbase/TqViewWidget.h>

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

OdGeMatrix3d scaling(double x, double y)
{
    OdGeMatrix3d matrix;
    matrix(0, 0) = x;
    matrix(1, 1) = y;
    return matrix;
}

CTqDocument* documentOf(const OdDbDatabase* pDb)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pDocuments = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pDocuments ? pDocuments->GetTqDocument(pDb) : nullptr;
}

// The picture as the kit takes it: a raster image from the hub's factory.
OdGiRasterImagePtr wrap(const QImage& image)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    OdGiRasterImagePtr pImage = pServices ? pServices->CreateRasterImage() : OdGiRasterImagePtr();
    if (CTqRasterImage* pRaster = dynamic_cast<CTqRasterImage*>(pImage.get()))
        pRaster->SetImage(image);
    return pImage;
}

// The viewport whose view the drawing shows: the model's active viewport
// record, or the current sheet's viewport (null when it has none).
OdDbObjectId activeViewportOf(OdDbDatabase* pDb)
{
    const OdDbObjectId spaceId = pDb->getActiveLayoutBTRId();
    if (spaceId.isNull() || spaceId == pDb->getModelSpaceId())
        return pDb->getActiveViewportId();
    const OdDbBlockTableRecordPtr pSpace = OdDbBlockTableRecord::cast(spaceId.openObject().get());
    const OdDbLayoutPtr pLayout =
        pSpace.isNull() ? OdDbLayoutPtr() : OdDbLayout::cast(pSpace->getLayoutId().openObject().get());
    return pLayout.isNull() ? OdDbObjectId() : pLayout->activeViewportId();
}

// The background of the space the drawing shows, as Qt takes colours (the
// preferences keep red in the low byte). A sheet without a viewport that
// opens is still a sheet: it gets the layout colour.
QColor backgroundOf(OdDbDatabase* pDb)
{
    const bool bModel =
        !OdDbViewportTableRecord::cast(activeViewportOf(pDb).openObject().get()).isNull();
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqPreferences* pPreferences = pProfile ? pProfile->GetPreferences() : nullptr;
    CTqPreferencesDisplay* pDisplay = pPreferences ? pPreferences->Display() : nullptr;
    const ODCOLORREF colour = pDisplay ? (bModel ? pDisplay->GetGraphicsWinModelBackgrndColor()
                                                 : pDisplay->GetGraphicsWinLayoutBackgrndColor())
                                       : (bModel ? ODRGB(0, 0, 0) : ODRGB(255, 255, 255));
    return QColor(ODGETRED(colour), ODGETGREEN(colour), ODGETBLUE(colour));
}

} // namespace

OdGiRasterImagePtr CTqDbExtensionImpl::GetThumbnailImage(OdDbDatabase* pDb, int width, int height)
{
    // The fit below divides by the size asked for: nothing to picture.
    if (!pDb || width < 1 || height < 1)
        return wrap(QImage());
    if (CTqDocument* pDocument = documentOf(pDb)) {
        const CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice();
        const CTqViewWidget* pView = pDevice ? pDevice->GetViewWidget() : nullptr;
        const QImage picture = pView ? pView->getThumbnail(width, height) : QImage();
        return wrap(picture.convertToFormat(QImage::Format_Indexed8));
    }
    QImage picture;
    if (const OdGiRasterImagePtr pRendered = GetThumbnailImage2(pDb, width, height)) {
        if (const auto* pRaster = dynamic_cast<const CTqRasterImage*>(pRendered.get()))
            picture = pRaster->GetImage();
    }
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(backgroundOf(pDb));
    {
        QPainter painter(&canvas);
        if (picture.width() == width && picture.height() == height) {
            painter.drawImage(0, 0, picture);
        } else {
            // Drawn five times a pixel apart: every line one pixel thicker,
            // so that it survives the scaling down.
            for (const QPoint offset : {QPoint(-1, 1), QPoint(1, 1), QPoint(-1, -1), QPoint(1, -1), QPoint(0, 0)})
                painter.drawImage(offset, picture);
        }
    }
    if ((picture.width() != width || picture.height() != height) && !canvas.isNull())
        canvas = canvas.scaledToWidth(width / 4 * 4, Qt::SmoothTransformation);
    return wrap(canvas.convertToFormat(QImage::Format_Indexed8));
}

OdGiRasterImagePtr CTqDbExtensionImpl::GetThumbnailImage2(OdDbDatabase* pDb, int width, int height)
{
    if (!pDb || width < 1 || height < 1)
        return wrap(QImage());
    if (CTqDocument* pDocument = documentOf(pDb)) {
        QImage picture;
        if (CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice()) {
            pDevice->CapturePicture(picture);
            pDevice->Update();
        }
        return wrap(picture);
    }
    // Transparent grey: a canvas's colour shows through what is not drawn.
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(qRgba(205, 205, 205, 0));
    CTqViewDrawInfo setup;
    if (setup.InitializeFromDbViewport(activeViewportOf(pDb), width, height, false)) {
        const double viewWidth = setup.GetViewWidth();
        const double viewHeight = setup.GetViewHeight();
        const double ratio = static_cast<double>(width) / height;
        const double fittedWidth = std::max(viewWidth, viewHeight * ratio);
        const double fittedHeight = fittedWidth > viewHeight * ratio ? fittedWidth / ratio : viewHeight;
        // x' = (x / W + 0.5) * width, y' = height - (y / H + 0.5) * height.
        const OdGeMatrix3d viewToImage = OdGeMatrix3d::translation(OdGeVector3d(0.0, height, 0.0))
                                         * scaling(width, -height)
                                         * OdGeMatrix3d::translation(OdGeVector3d(0.5, 0.5, 0.0))
                                         * scaling(1.0 / fittedWidth, 1.0 / fittedHeight);
        setup.SetViewBox(OdGeExtents3d(OdGePoint3d(-viewWidth / 2, -viewHeight / 2, -1.0),
                                       OdGePoint3d(viewWidth / 2, viewHeight / 2, 1.0)));
        QPainter painter(&picture);
        CTqGDIContext context;
        context.Bind(&painter);
        context.BeginDraw(setup, viewToImage);
        if (const OdDbObjectPtr pSpace = pDb->getActiveLayoutBTRId().openObject())
            context.Draw(pSpace.get());
        context.EndDraw();
    }
    return wrap(picture);
}
