#include "support/TestFolder.h"
#include "support/TqFakeFileLocationsProfiles.h"
#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include "app/TqSystemServicesAssembly.h"
#include "services/CODASystemServices.h"
#include "services/TqHostAppServicesImpl.h"
#include "services/TqSystemServicesImpl.h"

#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqRasterImage.h>
#include <kernel/TqTTFDatabase.h>
#include <kernel/TqViewDrawInfo.h>
#include <renderbase/TqBitmapDeviceImpl.h>

#include <kit/OdCmPalette.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdError.h>
#include <kit/OdGsModule.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxModuleRegistry.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxStandardModules.h>
#include <kit/OdStaticRxObject.h>

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A hub whose current profile is the test's: its font folders and display
// colours.
class ProfileHub : public CTqSystemServicesImpl
{
public:
    explicit ProfileHub(CTqProfileManager* pProfiles)
        : CTqSystemServicesImpl(TqMakeSystemServicesParts())
        , m_pProfiles(pProfiles)
    {
    }
    CTqProfileManager* GetTqProfileManager() override { return m_pProfiles; }

private:
    CTqProfileManager* m_pProfiles;
};

QRgb rgbOf(ODCOLORREF colour)
{
    return qRgb(ODGETRED(colour), ODGETGREEN(colour), ODGETBLUE(colour));
}

constexpr ODCOLORREF kModelBackground = ODRGB(10, 20, 30);      // dark
constexpr ODCOLORREF kLayoutBackground = ODRGB(230, 220, 210);  // light

// A drawing in the kit, and a hub whose profile has a dark model and a
// light sheet background.
class DrawablePreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_kitServices);
        m_pDb = m_host.createDatabase();
        CTqPreferencesDisplay* pDisplay = m_profiles.m_profile.GetPreferences()->Display();
        pDisplay->SetGraphicsWinModelBackgrndColor(kModelBackground);
        pDisplay->SetGraphicsWinLayoutBackgrndColor(kLayoutBackground);
    }
    void TearDown() override
    {
        m_pDb.release();
        m_kit.Stop();
    }

    OdDbEntityPtr Square(double size, int colorIndex) const
    {
        OdDbPolylinePtr pSquare = OdDbPolyline::createObject();
        pSquare->addVertexAt(0, OdGePoint2d(0, 0));
        pSquare->addVertexAt(1, OdGePoint2d(size, 0));
        pSquare->addVertexAt(2, OdGePoint2d(size, size));
        pSquare->addVertexAt(3, OdGePoint2d(0, size));
        pSquare->setClosed(true);
        return Add(pSquare.get(), colorIndex);
    }
    OdDbEntityPtr Line(const OdGePoint3d& start, const OdGePoint3d& end, int colorIndex) const
    {
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(start);
        pLine->setEndPoint(end);
        return Add(pLine.get(), colorIndex);
    }
    // Added to the model; the colour after, as adding gives the drawing's.
    OdDbEntityPtr Add(OdDbEntity* pEntity, int colorIndex) const
    {
        OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get())
            ->appendOdDbEntity(pEntity);
        pEntity->setColorIndex(static_cast<OdInt16>(colorIndex));
        return OdDbEntityPtr(pEntity);
    }

    QImage Preview(unsigned int width, unsigned int height, const OdGiDrawablePtrArray& drawables,
                   const CTqViewDrawInfo* pSetup = nullptr)
    {
        const OdSmartPtr<CTqRasterImage> pImage =
            m_hub.CreateDrawablePreview(width, height, m_pDb.get(), drawables, pSetup);
        EXPECT_FALSE(pImage.isNull()) << "a preview always gives a raster image";
        return pImage.isNull() ? QImage() : pImage->GetImage();
    }

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    CTqFakeOneProfileManager m_profiles;
    ProfileHub m_hub{&m_profiles};
};

// The first and last column of a row (or row of a column) whose pixel is
// not the background; -1 when there is none.
std::pair<int, int> paintedSpan(const QImage& image, QRgb background, int fixed, bool bRow)
{
    int first = -1;
    int last = -1;
    const int length = bRow ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QRgb pixel = bRow ? image.pixel(i, fixed) : image.pixel(fixed, i);
        if (pixel != background) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    return {first, last};
}

TEST_F(DrawablePreview, ASquareIsCentredInAWidePictureWithBackgroundOnBothSides)
{
    // A square of 10 with a mark from its centre up to its top edge, so a
    // picture upside down shows.
    const OdGiDrawablePtrArray drawables{
        OdGiDrawablePtr(Square(10.0, 1)),
        OdGiDrawablePtr(Line(OdGePoint3d(5, 5, 0), OdGePoint3d(5, 10, 0), 3))};
    const QImage image = Preview(200, 100, drawables);
    ASSERT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    const QRgb background = rgbOf(kModelBackground);

    // The square with its margin (12) fills the height: 100 pixels for 12
    // units, so 10 units are about 83 pixels, centred at x 100 and y 50.
    const auto [left, right] = paintedSpan(image, background, 30, true);
    EXPECT_NEAR(left, 58, 2);
    EXPECT_NEAR(right, 141, 2);
    const auto [top, bottom] = paintedSpan(image, background, 70, false);
    EXPECT_NEAR(top, 8, 2);
    EXPECT_NEAR(bottom, 91, 2);
    EXPECT_EQ(image.pixel(left, 30), rgbOf(odcmAcadPalette(kModelBackground)[1]));

    for (int y = 0; y < 100; y += 11) {
        SCOPED_TRACE(y);
        EXPECT_EQ(paintedSpan(image.copy(0, 0, 50, 100), background, y, true).first, -1)
            << "left of the fitted view";
        EXPECT_EQ(paintedSpan(image.copy(150, 0, 50, 100), background, y, true).first, -1)
            << "right of the fitted view";
    }
    // The mark runs from the middle up: drawing y grows up, pixels down.
    const QRgb green = rgbOf(odcmAcadPalette(kModelBackground)[3]);
    int markTop = -1;
    int markBottom = -1;
    for (int x = 98; x <= 102; ++x) {
        for (int y = 0; y < 100; ++y) {
            if (image.pixel(x, y) == green) {
                markTop = markTop < 0 ? y : std::min(markTop, y);
                markBottom = std::max(markBottom, y);
            }
        }
    }
    EXPECT_NEAR(markTop, 8, 2);
    EXPECT_NEAR(markBottom, 50, 2);
}

TEST_F(DrawablePreview, TheBackgroundFollowsTheActiveLayoutAndColourSevenContrastsWithIt)
{
    struct Row
    {
        const char* why;
        bool bModel;
        ODCOLORREF background;
        QRgb foreground;
    };
    const Row rows[] = {
        {"model: the model background, white lines", true, kModelBackground, qRgb(255, 255, 255)},
        {"sheet: the sheet background, black lines", false, kLayoutBackground, qRgb(0, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_pDb->setTILEMODE(row.bModel);
        const QImage empty = Preview(40, 30, {});
        ASSERT_EQ(empty.size(), QSize(40, 30));
        EXPECT_EQ(paintedSpan(empty, rgbOf(row.background), 15, true).first, -1)
            << "no drawable: the background only";
        EXPECT_EQ(empty.pixel(0, 0), rgbOf(row.background));

        const QImage square = Preview(40, 30, {OdGiDrawablePtr(Square(1.0, 7))});
        const int left = paintedSpan(square, rgbOf(row.background), 15, true).first;
        ASSERT_GE(left, 0);
        EXPECT_EQ(square.pixel(left, 15), row.foreground);
    }
}

TEST_F(DrawablePreview, AGivenSetUpIsUsedAsItIs)
{
    // A view far from the square on a background of the caller's: nothing
    // of the square shows, and the profile's colours do not matter.
    CTqViewDrawInfo setup;
    setup.InitializePalette(odcmAcadPalette(ODRGB(0, 0, 255)));
    setup.InitializeViewByExtents(
        OdGeExtents3d(OdGePoint3d(100, 100, 0), OdGePoint3d(110, 110, 0)));
    const QImage image = Preview(50, 50, {OdGiDrawablePtr(Square(10.0, 1))}, &setup);
    ASSERT_EQ(image.size(), QSize(50, 50));
    for (int y = 0; y < 50; y += 7)
        EXPECT_EQ(paintedSpan(image, qRgb(0, 0, 255), y, true).first, -1) << y;

    // The same set-up over the square shows it.
    setup.InitializeViewByExtents(OdGeExtents3d(OdGePoint3d(-1, -1, 0), OdGePoint3d(11, 11, 0)));
    const QImage shown = Preview(50, 50, {OdGiDrawablePtr(Square(10.0, 1))}, &setup);
    EXPECT_NE(paintedSpan(shown, qRgb(0, 0, 255), 25, true).first, -1);
}

// An entity whose measuring fails the way the kit fails.
class UnmeasurableLine : public OdDbLine
{
protected:
    OdResult subGetGeomExtents(OdGeExtents3d&) const override
    {
        throw OdError(eInvalidExtents, OdString(L"cannot measure"));
    }
};

TEST_F(DrawablePreview, APictureWithoutPixelsOrWithAFailingDrawableIsStillAnImage)
{
    const OdGiDrawablePtrArray square{OdGiDrawablePtr(Square(10.0, 1))};
    struct Row
    {
        unsigned int width;
        unsigned int height;
    };
    for (const Row& row : {Row{0, 100}, Row{200, 0}, Row{0, 0}}) {
        SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
        const OdSmartPtr<CTqRasterImage> pImage =
            m_hub.CreateDrawablePreview(row.width, row.height, m_pDb.get(), square, nullptr);
        ASSERT_FALSE(pImage.isNull());
        EXPECT_TRUE(pImage->GetImage().isNull());
        EXPECT_EQ(pImage->pixelWidth(), 0u);
        EXPECT_EQ(pImage->pixelHeight(), 0u);
    }

    const OdSmartPtr<UnmeasurableLine> pBroken = OdRxObjectImpl<UnmeasurableLine>::createObject();
    const QImage image = Preview(20, 10, {OdGiDrawablePtr(pBroken.get())});
    EXPECT_EQ(image.size(), QSize(20, 10)) << "the kit's error stays inside the preview";
}

// ---------------------------------------------------------------------------
// Raster images and the off-screen devices

class KitDevices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        odrxRegisterStandardModules();
        m_kit.Start(&m_kitServices);
        SetTqSystemServices(&m_hub);
    }
    void TearDown() override
    {
        SetTqSystemServices(nullptr);
        m_kit.Stop();
        odrxModuleRegistry().clearAbsent();
    }

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    CTqSystemServicesImpl m_hub{TqMakeSystemServicesParts()};
};

TEST_F(KitDevices, ARasterImageComesEmptyFromTheRasterServices)
{
    const OdGiRasterImagePtr pImage = m_hub.CreateRasterImage();
    ASSERT_FALSE(pImage.isNull());
    EXPECT_EQ(pImage->pixelWidth(), 0u);
    EXPECT_EQ(pImage->pixelHeight(), 0u);
    EXPECT_NE(pImage.get(), m_hub.CreateRasterImage().get()) << "a new image each time";

    odrxModuleRegistry().setAbsent(L"RxRasterServices");
    odrxDynamicLinker()->unloadModule(L"RxRasterServices");
    odrxDynamicLinker()->unloadModule(L"RxRasterServices");
    EXPECT_THROW(m_hub.CreateRasterImage(), OdError) << "loaded not silently";
}

// A device that says which module made it.
class NamedDevice : public OdGsDevice
{
public:
    OdString m_madeBy;
};

class NamedGsModule : public OdGsModule
{
public:
    OdGsDevicePtr createDevice() override { return Make(L"window"); }
    OdGsDevicePtr createBitmapDevice() override { return Make(L"bitmap"); }

private:
    OdGsDevicePtr Make(const wchar_t* kind) const
    {
        OdSmartPtr<NamedDevice> pDevice = OdRxObjectImpl<NamedDevice>::createObject();
        pDevice->m_madeBy = moduleName() + L" " + kind;
        return pDevice;
    }
};

TEST_F(KitDevices, TheOffScreenDeviceComesFromTheFirstGraphicsModuleThatLoads)
{
    using Host = OdDbBaseHostAppServices;
    struct Row
    {
        const char* why;
        std::vector<const wchar_t*> modules;
        OdUInt32 flags;
        const wchar_t* madeBy;   // null: no module's device
        bool bHubDevice;
    };
    const wchar_t* gl = L"WinOpenGL.txv";
    const wchar_t* qtGl = L"OdQtOpenGL.txv";
    const wchar_t* bitmap = L"WinBitmap.txv";
    const Row rows[] = {
        {"accelerated but declined: none", {gl, qtGl, bitmap},
         Host::kGsAcceleratedDevice | Host::kGsNoDevice, nullptr, false},
        {"declined with no module either: still none", {},
         Host::kGsAcceleratedDevice | Host::kGsNoDevice, nullptr, false},
        {"accelerated: the first OpenGL module", {gl, qtGl, bitmap}, Host::kGsAcceleratedDevice,
         L"WinOpenGL.txv window", false},
        {"accelerated: the second OpenGL module", {qtGl, bitmap}, Host::kGsAcceleratedDevice,
         L"OdQtOpenGL.txv window", false},
        {"accelerated without OpenGL: the bitmap module", {bitmap}, Host::kGsAcceleratedDevice,
         L"WinBitmap.txv bitmap", false},
        {"not accelerated: the bitmap module, OpenGL or not", {gl, bitmap}, 0,
         L"WinBitmap.txv bitmap", false},
        {"no module: the hub's own device", {gl}, 0, nullptr, true},
        {"no module at all, accelerated: the hub's own device", {}, Host::kGsAcceleratedDevice,
         nullptr, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        for (const wchar_t* name : row.modules) {
            odrxRegisterBuiltInModule(name, [] {
                return OdRxModulePtr(OdRxObjectImpl<NamedGsModule>::createObject());
            });
        }
        OdSmartPtr<CTqHostAppServicesImpl> pHost =
            OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
        OdGsDevicePtr pDevice = pHost->gsBitmapDevice(nullptr, nullptr, row.flags);

        const auto* pNamed = dynamic_cast<const NamedDevice*>(pDevice.get());
        EXPECT_EQ(pNamed ? pNamed->m_madeBy : OdString(), OdString(row.madeBy ? row.madeBy : L""));
        EXPECT_EQ(dynamic_cast<const CTqBitmapDeviceImpl*>(pDevice.get()) != nullptr,
                  row.bHubDevice);
        if (!row.madeBy && !row.bHubDevice)
            EXPECT_TRUE(pDevice.isNull());

        pDevice.release();
        pHost.release();
        for (const wchar_t* name : row.modules) {
            while (odrxDynamicLinker()->unloadModule(name)) {
            }
            odrxUnregisterBuiltInModule(name);
        }
    }
}

// ---------------------------------------------------------------------------
// Font lists

class FontLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_first.isValid());
        ASSERT_TRUE(m_second.isValid());
        // The same SHX name in both folders; other files and a folder that
        // only look like fonts.
        m_first.WriteFile(QStringLiteral("txt.shx"), "x");
        m_first.WriteFile(QStringLiteral("simplex.shx"), "x");
        m_first.WriteFile(QStringLiteral("arial.ttf"), "x");
        QDir(m_first.path()).mkdir(QStringLiteral("folder.shx"));
        m_second.WriteFile(QStringLiteral("txt.shx"), "x");
        m_second.WriteFile(QStringLiteral("gothic.shx"), "x");
        m_profiles.Files().SetFontsPath({CTqString(m_first.path()), CTqString(m_second.path())});
        CTqTTFDatabase::instance().SetFamilySource([] {
            return QStringList{QStringLiteral("Test Serif"), QStringLiteral("Test Sans")};
        });
        CTqTTFDatabase::instance().loadFontConfig();
    }
    void TearDown() override
    {
        CTqTTFDatabase::instance().SetFamilySource({});
        CTqTTFDatabase::instance().loadFontConfig();
    }

    QStringList Fonts(CTqSystemServices::_FontType type)
    {
        QStringList names;
        for (const CTqString& name : m_hub.GetAvailableFonts(type))
            names << name.toQString();
        return names;
    }

    TestFolder m_first;
    TestFolder m_second;
    CTqFakeFileLocationsProfiles m_profiles;
    ProfileHub m_hub{&m_profiles};
};

TEST_F(FontLists, ShxFilesFolderByFolderThenTrueTypeFamilies)
{
    // Sorted within a folder, folders in path order, a name in two folders
    // twice; the families sorted as the font database keeps them.
    const QStringList shx{"simplex.shx", "txt.shx", "gothic.shx", "txt.shx"};
    const QStringList trueType{"Test Sans", "Test Serif"};
    EXPECT_EQ(Fonts(CTqSystemServices::kShxFonts), shx);
    EXPECT_EQ(Fonts(CTqSystemServices::kTrueTypeFonts), trueType);
    EXPECT_EQ(Fonts(CTqSystemServices::kAllFonts), shx + trueType);
}

} // namespace
