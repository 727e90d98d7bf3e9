#include "TqLayoutThumbnail.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqPreferencesSystem.h>

#include <renderbase/TqDisplayDeviceImpl.h>

#include <kit/OdDbLayout.h>
#include <kit/OdResBuf.h>

#include <QColor>
#include <QMdiArea>
#include <QPainter>

namespace {

// A colour as the preferences and the device keep it, red in the low byte.
QColor fromStored(OdUInt32 colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QColor modelBackground()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesDisplay* pDisplay = pPreferences ? pPreferences->Display() : nullptr;
    return fromStored(pDisplay ? pDisplay->GetGraphicsWinModelBackgrndColor() : 0);
}

QColor sheetBackground(CTqDocument* pDocument)
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
    CTqMainFrame* pFrame = GetTqMainFrame();
    auto* pArea = pFrame ? qobject_cast<QMdiArea*>(pFrame->GetWorkspace()) : nullptr;
    if ((pSystem && pSystem->GetTopLevelMode()) || !pArea) {
        CTqDisplayDeviceImpl* pDevice = pDocument ? pDocument->GetTqDisplayDevice() : nullptr;
        return fromStored(pDevice ? pDevice->GetBackgroundColor() : 0xFFFFFF);
    }
    return pArea->background().color();
}

} // namespace

bool IsModelSpaceLayout(OdDbObjectId layoutId)
{
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
    if (pLayout.isNull())
        return false;
    const OdDbObjectId blockId = pLayout->getBlockTableRecordId();
    const OdDbDatabase* pDb = blockId.database();
    return pDb && !blockId.isNull() && blockId == pDb->getModelSpaceId();
}

QImage ProcessImage(CTqDocument* pDocument, QImage& image, OdDbObjectId layoutId)
{
    QImage result(image.size(), QImage::Format_RGB32);
    result.fill(IsModelSpaceLayout(layoutId) ? modelBackground() : sheetBackground(pDocument));
    QPainter painter(&result);
    painter.drawImage(0, 0, image);
    painter.end();
    return result;
}

bool IsExtentsValid(CTqDatabase* pDb)
{
    if (!pDb)
        return false;
    const OdGePoint3d low = pDb->headerValue(L"EXTMIN")->getPoint3d();
    const OdGePoint3d high = pDb->headerValue(L"EXTMAX")->getPoint3d();
    return low.x <= high.x && low.y <= high.y && low.z <= high.z;
}
