// The hub's pictures, devices and font lists: drawable previews, raster
// images, the off-screen drawing device and the fonts a chooser offers.
#include "TqSystemServicesImpl.h"

#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqRasterImage.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqTTFDatabase.h>
#include <kernel/TqViewDrawInfo.h>
#include <renderbase/TqBitmapDeviceImpl.h>
#include <renderbase/TqGDIContext.h>

#include <kit/OdCmPalette.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEntity.h>
#include <kit/OdError.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxRasterServices.h>
#include <kit/TqDbExtension.h>

#include <QDir>

namespace {

// Extents start as an empty box; the drawables' margin about their centre.
constexpr double kFar = 1e20;
constexpr double kPreviewMargin = 1.2;

CTqPreferencesDisplay* currentDisplayPreferences(CTqProfileManager* pProfiles)
{
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqPreferences* pPreferences = pProfile ? pProfile->GetPreferences() : nullptr;
    return pPreferences ? pPreferences->Display() : nullptr;
}

// The box of the drawables that measure themselves; attribute definitions
// count, as a block's preview shows them.
OdGeExtents3d drawablesExtents(const OdGiDrawablePtrArray& drawables)
{
    OdGeExtents3d extents(OdGePoint3d(kFar, kFar, kFar), OdGePoint3d(-kFar, -kFar, -kFar));
    CTqDbExtension* pHooks = GetTqDbExtension();
    const bool bWasDrawingAttDefs = pHooks && pHooks->IsDrawAttDefsEnabled();
    if (pHooks)
        pHooks->EnableDrawAttDefs(true);
    try {
        for (const OdGiDrawablePtr& pDrawable : drawables) {
            const OdDbEntityPtr pEntity = OdDbEntity::cast(pDrawable.get());
            OdGeExtents3d box;
            if (pEntity && pEntity->getGeomExtents(box) == eOk)
                extents.addExt(box);
        }
    } catch (...) {
        if (pHooks)
            pHooks->EnableDrawAttDefs(bWasDrawingAttDefs);
        throw;
    }
    if (pHooks)
        pHooks->EnableDrawAttDefs(bWasDrawingAttDefs);
    return extents;
}

OdGeExtents3d enlargedAboutCentre(const OdGeExtents3d& extents, double factor)
{
    if (!extents.isValidExtents())
        return extents;
    const OdGePoint3d centre = extents.center();
    const OdGeVector3d half = (extents.maxPoint() - extents.minPoint()) * (factor / 2.0);
    return OdGeExtents3d(centre - half, centre + half);
}

} // namespace

OdSmartPtr<CTqRasterImage> CTqSystemServicesImpl::CreateDrawablePreview(
    unsigned int width, unsigned int height, OdDbDatabase* pDatabase,
    const OdGiDrawablePtrArray& drawables, const CTqViewDrawInfo* pSetup)
{
    OdSmartPtr<CTqRasterImage> pImage = OdRxObjectImpl<CTqRasterImage>::createObject();
    // A picture without width or height has no pixels to fit a view into.
    if (width == 0 || height == 0)
        return pImage;
    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    try {
        CTqViewDrawInfo setup;
        if (pSetup) {
            setup = *pSetup;
        } else {
            setup.InitializeDatabase(pDatabase);
            setup.InitializeViewByExtents(
                enlargedAboutCentre(drawablesExtents(drawables), kPreviewMargin));
            const bool bModel = !pDatabase || pDatabase->getTILEMODE();
            CTqPreferencesDisplay* pDisplay = currentDisplayPreferences(GetTqProfileManager());
            // Without a profile: the preferences' own defaults, a black model
            // and a white sheet.
            const ODCOLORREF background =
                pDisplay ? (bModel ? pDisplay->GetGraphicsWinModelBackgrndColor()
                                   : pDisplay->GetGraphicsWinLayoutBackgrndColor())
                         : (bModel ? ODRGB(0, 0, 0) : ODRGB(255, 255, 255));
            setup.InitializePalette(odcmAcadPalette(background));
        }
        setup.SetOutputSize(static_cast<int>(width), static_cast<int>(height));
        CTqGDIContext::Paint(picture, setup, drawables);
    } catch (const OdError&) {
        // A drawable the kit cannot draw leaves the picture as far as it got:
        // a preview is never worth failing its caller for.
    }
    pImage->SetImage(picture);
    return pImage;
}

OdGiRasterImagePtr CTqSystemServicesImpl::CreateRasterImage()
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    if (!pLinker)
        throw OdError(eNotApplicable, OdString(L"raster images need the kit started"));
    const OdRxRasterServicesPtr pServices =
        OdRxRasterServices::cast(pLinker->loadApp(OdString(L"RxRasterServices"), false).get());
    if (pServices.isNull())
        throw OdError(eNotApplicable, OdString(L"RxRasterServices offers no raster services"));
    return pServices->createRasterImage();
}

OdSmartPtr<CTqVectorizeDevice> CTqSystemServicesImpl::GetTqGDIDevice()
{
    return OdRxObjectImpl<CTqBitmapDeviceImpl>::createObject();
}

OdArray<CTqString> CTqSystemServicesImpl::GetAvailableFonts(_FontType type)
{
    OdArray<CTqString> names;
    if (type == kAllFonts || type == kShxFonts) {
        CTqProfileManager* pProfiles = GetTqProfileManager();
        CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
        CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
        if (pFiles) {
            for (const CTqString& folder : pFiles->GetFontsPath()) {
                const QStringList files =
                    QDir(folder.toQString())
                        .entryList({QStringLiteral("*.shx")}, QDir::Files, QDir::Name);
                for (const QString& file : files)
                    names.append(CTqString(file));
            }
        }
    }
    if (type == kAllFonts || type == kTrueTypeFonts) {
        for (const QString& family : CTqTTFDatabase::instance().getFamilyNames())
            names.append(CTqString(family));
    }
    return names;
}
