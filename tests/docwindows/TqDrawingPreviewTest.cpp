#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TqListRows.h"

#include <docwindows/TqDrawingPreview.h>
#include <docwindows/TqLayoutListWidget.h>
#include <docwindows/TqLayoutPreviewInterface.h>
#include <docwindows/TqScreenGeometry.h>

#include <commands/TqCommandDocument.h>

#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqRasterImage.h>
#include <kernel/TqUtils.h>

#include <kit/OdCmPalette.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLayoutEdits.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace {

// The drawing tab bar's side of a click on a thumbnail: each request, and
// whether the active drawing's window was already maximized when it came.
class CTqRecordingLayoutInterface : public CTqLayoutPreviewInterface
{
public:
    struct Request
    {
        CTqDocument* pDocument;
        QString layoutName;
        bool bActiveWindowMaximized;
    };

    void ActivateLayout(CTqDocument* pDocument, OdString layoutName) override
    {
        const CTqCommandDocument* pActive = CTqCommandDocument::Of(ACTIVE_DOCUMENT());
        const QWidget* pWindow = pActive ? pActive->GetDocumentWindow() : nullptr;
        const bool bMaximized = pWindow && pWindow->isMaximized();
        m_requests.push_back({pDocument, layoutName.toQString(), bMaximized});
    }

    std::vector<Request> m_requests;
};

// A block editor open in one drawing.
class CTqBlockEditorIn : public CTqCustBlockUtils
{
public:
    bool IsBlockEditorActive(const CTqDocument* pDocument) const override
    {
        return pDocument && pDocument == m_pEditing;
    }
    const CTqDocument* m_pEditing = nullptr;
};

// Counts the paints a widget gets.
class CTqPaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }
    int m_nPaints = 0;
};

const QColor kArrowColour(0, 162, 232);

// Whether the arrow colour shows in the 45 columns at that end.
bool HasArrow(const QImage& image, bool bLeft)
{
    const int from = bLeft ? 0 : image.width() - 45;
    for (int x = from; x < from + 45; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) == kArrowColour)
                return true;
        }
    }
    return false;
}

} // namespace

// Real drawings in a real document manager, a 1920 by 1080 screen, the
// pointer far from every window, and the popup as the tab bar makes it
// (margin 10, tiles 160 by 180) with a recording bar behind it.
class TqDrawingPreviewTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        CTqScreenGeometry::SetForTest({QRect(0, 0, 1920, 1080)});
        QCursor::setPos(kAway);
        m_pBar = std::make_unique<QWidget>();
        m_pPopup = new CTqDrawingPreview(m_pBar.get(), &m_interface, 10, 160, 180);
        CTqDrawingPreview::m_Instance = m_pPopup;
    }
    void TearDown() override
    {
        m_pBar.reset();
        CTqCustBlockUtils::Set(nullptr);
        CTqScreenGeometry::SetForTest({});
        m_hub.m_pProfileManager = nullptr;
        TqDocumentManagerFixture::TearDown();
    }

    static OdDbDatabase* Db(CTqDocument* pDocument) { return pDocument->baseDatabase(); }

    // A drawing, not activated, with the model layout and the sheets named,
    // in that tab order.
    CTqDocument* Drawing(const QStringList& sheets)
    {
        CTqDocument* pDocument = Open(false);
        OdDbDatabase* pDb = Db(pDocument);
        oddbDeleteLayout(pDb, OdString(L"Layout1"));
        oddbDeleteLayout(pDb, OdString(L"Layout2"));
        for (const QString& name : sheets)
            pDb->addLayout(OdString(name));
        return pDocument;
    }
    CTqDocument* Drawing(int nSheets)
    {
        QStringList sheets;
        for (int i = 1; i <= nSheets; ++i)
            sheets << QStringLiteral("Sheet%1").arg(i);
        return Drawing(sheets);
    }
    static void Activate(CTqDocument* pDocument, const QString& layout)
    {
        Db(pDocument)->setCurrentLayout(Db(pDocument)->findLayoutNamed(OdString(layout)));
    }

    // What the tab bar does when the pointer comes onto the tab of the
    // drawing whose bottom centre is anchor.
    void Hover(CTqDocument* pDocument, QPoint anchor = QPoint(960, 30), int listWidth = 120)
    {
        m_pPopup->UpdateCurrentDesktopScreenIndex(anchor.x());
        m_pPopup->m_pDocument = pDocument;
        m_pPopup->UpdateGeometryData();
        m_pPopup->m_ptAnchor = anchor;
        m_pPopup->m_nAnchorMode = CTqDrawingPreview::kBelow;
        m_pPopup->CalculateGeometry(0);
        m_pPopup->m_previews =
            m_pPopup->FetchLayoutPreviews(dynamic_cast<CTqDatabase*>(Db(pDocument)));
        m_pPopup->Show(anchor, anchor, CTqDrawingPreview::kBelow, true, listWidth);
    }
    // Hover, then the show delay runs out.
    void HoverAndShow(CTqDocument* pDocument, QPoint anchor = QPoint(960, 30))
    {
        Hover(pDocument, anchor);
        ASSERT_TRUE(m_pPopup->m_pTimer->isActive());
        EXPECT_EQ(m_pPopup->m_pTimer->interval(), 1000);
        m_pPopup->Show();
    }

    void Wheel(int delta)
    {
        QWheelEvent wheel(QPointF(50, 50), QPointF(m_pPopup->mapToGlobal(QPoint(50, 50))),
                          QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_pPopup, &wheel);
    }
    // Pointer events as the window system hands them to the popup; the
    // system's pointer stays where it is.
    void Mouse(QEvent::Type type, QPoint local)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, m_pPopup->mapToGlobal(local), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(m_pPopup, &event);
    }
    void MoveTo(QPoint local) { Mouse(QEvent::MouseMove, local); }
    void Press(QPoint local) { Mouse(QEvent::MouseButtonPress, local); }
    // The centre of tile t, in the popup's coordinates.
    static QPoint TileCentre(int t) { return QPoint(10 + t * 170 + 80, 10 + 90); }

    QImage Grab() { return m_pPopup->grab().toImage(); }

    static constexpr QPoint kAway{-30000, -30000};
    CTqRecordingLayoutInterface m_interface;
    std::unique_ptr<QWidget> m_pBar;   // the tab bar's place: the popup's parent
    CTqDrawingPreview* m_pPopup = nullptr;
};

constexpr QPoint TqDrawingPreviewTest::kAway;

// The window holds as many tiles as there are layouts while they fit on
// the screen (1920 / 170 = 11), one margin round and between them; arrows
// show only for layouts that do not fit, the right one while nothing is
// scrolled.
TEST_F(TqDrawingPreviewTest, TheWindowFitsTheLayoutsAndShowsArrowsOnlyForThoseBeyond)
{
    struct Row
    {
        int nSheets;
        QSize size;
        int nTiles;
        bool bRightArrow;
    };
    const Row rows[] = {
        {0, QSize(180, 200), 1, false},
        {2, QSize(520, 200), 3, false},
        {10, QSize(11 * 160 + 12 * 10, 200), 11, false},
        {11, QSize(11 * 160 + 12 * 10, 200), 11, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nSheets);
        HoverAndShow(Drawing(row.nSheets));
        ASSERT_TRUE(m_pPopup->isVisible());
        EXPECT_EQ(m_pPopup->size(), row.size);
        EXPECT_EQ(m_pPopup->m_nSlotCount, 11);
        EXPECT_EQ(m_pPopup->m_nLayoutCount, row.nSheets + 1);
        EXPECT_EQ(m_pPopup->m_nFirstLayout, 0);
        const QImage image = Grab();
        EXPECT_FALSE(HasArrow(image, true));
        EXPECT_EQ(HasArrow(image, false), row.bRightArrow);
        m_pPopup->SetHideMode(true, true);
    }
}

// Each wheel event moves one layout, toward the first for a positive delta
// and toward the last otherwise; at either end nothing moves and nothing
// repaints. The arrows follow: left once scrolled, right while more follow.
TEST_F(TqDrawingPreviewTest, TheWheelStepsOneLayoutAndStopsAtTheEnds)
{
    HoverAndShow(Drawing(11));
    // The window system exposes the shown window: only then does it paint.
    QCoreApplication::processEvents();
    CTqPaintCounter paints;
    m_pPopup->installEventFilter(&paints);

    Wheel(-120);
    EXPECT_EQ(m_pPopup->m_nFirstLayout, 1);
    EXPECT_EQ(m_pPopup->m_pSlots, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_GT(paints.m_nPaints, 0) << "a step repaints at once";
    EXPECT_FALSE(m_pPopup->m_bLeftArrowHot || m_pPopup->m_bRightArrowHot);
    QImage image = Grab();
    EXPECT_TRUE(HasArrow(image, true));
    EXPECT_FALSE(HasArrow(image, false));

    struct Step
    {
        int delta;
        int first;
        bool bMoves;
    };
    const Step steps[] = {{-120, 1, false}, {0, 1, false}, {120, 0, true}, {120, 0, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.delta);
        paints.m_nPaints = 0;
        Wheel(step.delta);
        EXPECT_EQ(m_pPopup->m_nFirstLayout, step.first);
        EXPECT_EQ(m_pPopup->m_pSlots.front(), step.first);
        EXPECT_EQ(paints.m_nPaints > 0, step.bMoves);
    }
    image = Grab();
    EXPECT_FALSE(HasArrow(image, true));
    EXPECT_TRUE(HasArrow(image, false));
}

// The pointer on an arrow starts the slide timer (each move restarts it)
// and a press on it steps at once; the tile under the pointer is the
// hovered one.
TEST_F(TqDrawingPreviewTest, ThePointerOnAnArrowSlidesTheTiles)
{
    HoverAndShow(Drawing(12));
    const QPoint rightArrow(m_pPopup->width() - 30, 100);
    MoveTo(rightArrow);
    EXPECT_TRUE(m_pPopup->m_bRightArrowHot);
    EXPECT_TRUE(m_pPopup->m_pSlideTimer->isActive());
    EXPECT_EQ(m_pPopup->m_pSlideTimer->interval(), 500);
    EXPECT_EQ(m_pPopup->m_nFirstLayout, 0) << "moving over the arrow only arms the timer";

    Press(rightArrow);
    EXPECT_EQ(m_pPopup->m_nFirstLayout, 1);
    EXPECT_TRUE(m_interface.m_requests.empty());
    MoveTo(QPoint(20, 100));
    Press(QPoint(20, 100));
    EXPECT_EQ(m_pPopup->m_nFirstLayout, 0) << "the left arrow steps back";

    MoveTo(TileCentre(3));
    EXPECT_FALSE(m_pPopup->m_bLeftArrowHot || m_pPopup->m_bRightArrowHot);
    EXPECT_EQ(m_pPopup->m_nHoveredTile, 3);
    EXPECT_EQ(Grab().pixelColor(TileCentre(3).x(), 15), QColor(218, 238, 242));
}

// When the window shows, the active layout becomes the first tile, unless
// fewer layouts follow it than there are tiles.
TEST_F(TqDrawingPreviewTest, ShowingScrollsTheActiveLayoutToTheFirstTile)
{
    struct Row
    {
        int nSheets;
        const char* active;
        int first;
    };
    const Row rows[] = {{11, "Model", 0}, {11, "Sheet9", 1}, {11, "Sheet11", 1},
                        {14, "Sheet2", 2}, {14, "Sheet13", 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.active);
        CTqDocument* pDocument = Drawing(row.nSheets);
        Activate(pDocument, QString::fromLatin1(row.active));
        HoverAndShow(pDocument);
        EXPECT_EQ(m_pPopup->m_nFirstLayout, row.first);
        EXPECT_EQ(m_pPopup->m_pSlots.front(), row.first);
        EXPECT_FALSE(m_pPopup->m_bRightArrowHot);
        EXPECT_FALSE(m_pPopup->m_pTimer->isActive());
        m_pPopup->SetHideMode(true, true);
    }
}

// The placeholders of layouts never set up: a sheet is a white band on a
// transparent ground with a black frame and the blue axis mark; the model
// is dark with a band of the model background colour across its middle
// half. The tile of a never set-up model layout shows it on the dark tile.
TEST_F(TqDrawingPreviewTest, LayoutsNeverSetUpShowPlaceholders)
{
    CTqFakeOneProfileManager profiles;
    profiles.m_profile.GetPreferences()->Display()->SetGraphicsWinModelBackgrndColor(
        ODRGB(10, 20, 200));
    m_hub.m_pProfileManager = &profiles;
    const QColor background(10, 20, 200);
    const QColor dark(46, 48, 50);

    const QImage model = m_pPopup->CreateUnInitializedModelLayoutImage(OdDbObjectId(), 140, 140);
    ASSERT_EQ(model.size(), QSize(140, 140));
    EXPECT_EQ(model.format(), QImage::Format_ARGB32);
    EXPECT_EQ(model.pixelColor(0, 0), dark);
    EXPECT_EQ(model.pixelColor(70, 34), dark);
    EXPECT_EQ(model.pixelColor(70, 35), background);
    EXPECT_EQ(model.pixelColor(139, 104), background);
    EXPECT_EQ(model.pixelColor(70, 105), dark);

    const QImage sheet = m_pPopup->CreateUnInitializedPaperLayoutImage(OdDbObjectId(), 140, 140);
    ASSERT_EQ(sheet.size(), QSize(140, 140));
    EXPECT_EQ(sheet.format(), QImage::Format_ARGB32);
    for (QPoint corner : {QPoint(0, 0), QPoint(139, 0), QPoint(0, 139), QPoint(139, 139)})
        EXPECT_EQ(qAlpha(sheet.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(sheet.pixelColor(5, 23), QColor(Qt::white)) << "the band starts at a sixth";
    EXPECT_EQ(qAlpha(sheet.pixel(5, 22)), 0);
    EXPECT_EQ(sheet.pixelColor(5, 115), QColor(Qt::white));
    EXPECT_EQ(qAlpha(sheet.pixel(5, 116)), 0);
    EXPECT_EQ(sheet.pixelColor(70, 38), QColor(Qt::black)) << "the frame's top";
    EXPECT_EQ(sheet.pixelColor(120, 60), QColor(Qt::black)) << "the frame's right";
    EXPECT_EQ(sheet.pixelColor(70, 60), QColor(Qt::white));
    int blue = 0;
    for (int y = 40; y < 110; ++y)
        for (int x = 20; x < 60; ++x)
            blue += sheet.pixelColor(x, y) == QColor(Qt::blue) ? 1 : 0;
    EXPECT_GT(blue, 40) << "the axis mark in the lower left corner";

    HoverAndShow(Drawing(1));
    const QImage tiles = Grab();
    EXPECT_EQ(tiles.pixelColor(15, 15), dark) << "the model tile";
    EXPECT_EQ(tiles.pixelColor(90, 90), background) << "its placeholder";
    EXPECT_EQ(tiles.pixelColor(170 + 90, 90), QColor(Qt::white)) << "the sheet's placeholder";
}

// A set-up layout shows the picture stored in it, scaled into the tile
// with its proportions; one set up without a picture, or never set up,
// gets its placeholder. Pictures are keyed by the layout's block.
TEST_F(TqDrawingPreviewTest, ThumbnailsAreTheLayoutsStoredPictures)
{
    CTqDocument* pDocument = Drawing(2);
    OdDbDatabase* pDb = Db(pDocument);
    const auto setUp = [pDb](const char* name, const QImage& picture) {
        OdDbLayoutPtr pLayout = OdDbLayout::cast(
            pDb->findLayoutNamed(OdString(QString::fromLatin1(name)))
                .openObject(OdDb::kForWrite)
                .get());
        pLayout->setEXTMIN(OdGePoint3d(0, 0, 0));
        pLayout->setEXTMAX(OdGePoint3d(10, 10, 0));
        if (!picture.isNull()) {
            OdSmartPtr<CTqRasterImage> pImage = OdRxObjectImpl<CTqRasterImage>::createObject();
            pImage->SetImage(picture);
            pLayout->setPreviewImage(pImage.get());
        }
        return pLayout->getBlockTableRecordId();
    };
    QImage red(256, 128, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const OdDbObjectId stored = setUp("Sheet1", red);
    const OdDbObjectId without = setUp("Sheet2", QImage());

    m_pPopup->m_pDocument = pDocument;
    const QMap<OdDbObjectId, QImage> previews =
        m_pPopup->FetchLayoutPreviews(dynamic_cast<CTqDatabase*>(pDb));
    m_pPopup->m_previews = previews;
    ASSERT_EQ(previews.size(), 3);
    EXPECT_EQ(previews.value(stored).size(), QSize(140, 70));
    EXPECT_EQ(previews.value(stored).pixelColor(70, 35), QColor(Qt::red));
    EXPECT_EQ(previews.value(without).size(), QSize(140, 140));
    EXPECT_EQ(qAlpha(previews.value(without).pixel(0, 0)), 0) << "the sheet placeholder";
    EXPECT_EQ(previews.value(pDb->getModelSpaceId()).pixelColor(0, 0), QColor(46, 48, 50));
    EXPECT_TRUE(m_pPopup->IsLayOutInitialized(0)) << "a new drawing's model is set up";
    EXPECT_TRUE(m_pPopup->IsLayOutInitialized(1));
    EXPECT_TRUE(m_pPopup->IsLayOutInitialized(2));
    EXPECT_FALSE(m_pPopup->IsLayOutInitialized(3));

    // A landscape picture sits in the middle of the tile's height.
    m_pPopup->Show(QPoint(960, 30), QPoint(960, 30), CTqDrawingPreview::kBelow, false, 0);
    m_pPopup->Show();
    const QImage tiles = Grab();
    EXPECT_EQ(tiles.pixelColor(170 + 90, 10 + 10 + 35 + 1), QColor(Qt::red));
    EXPECT_NE(tiles.pixelColor(170 + 90, 10 + 10 + 35 - 2), QColor(Qt::red));
}

// The layouts by tab position: the model first, then the sheets by tab
// order, a repeated order taking the next free place.
TEST_F(TqDrawingPreviewTest, LayoutsAreOrderedModelFirstThenByTabOrder)
{
    CTqDocument* pDocument = Drawing(3);
    OdDbDatabase* pDb = Db(pDocument);
    for (const char* name : {"Sheet3", "Sheet1"}) {
        OdDbLayoutPtr pLayout = OdDbLayout::cast(
            pDb->findLayoutNamed(OdString(QString::fromLatin1(name)))
                .openObject(OdDb::kForWrite)
                .get());
        pLayout->setTabOrder(name[5] == '3' ? 0 : 2);
    }
    m_pPopup->m_pDocument = pDocument;
    QStringList names;
    for (const auto& entry : m_pPopup->GetLayoutTabs())
        names << QString::number(entry.first) + ":"
                     + m_pPopup->GetLayoutName(entry.second).toQString();
    // Sheet1 takes 2 first, so Sheet2's 2 moves on; Sheet3's 0 counts as 1.
    EXPECT_EQ(names.join(' '), "0:Model 1:Sheet3 2:Sheet1 3:Sheet2");
}

// With FILETABPREVIEW 0 a tab shows the list of layout names under it, as
// wide as the tab (200 pixels when the tab has no width), names over 20
// characters shortened in the middle, and an item click activates its
// layout; requests from the strip still show tiles.
TEST_F(TqDrawingPreviewTest, FileTabPreviewZeroListsTheNamesUnderTheTab)
{
    m_pHost->setFILETABPREVIEW(0);
    CTqDocument* pDocument = Drawing(QStringList{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSTU"});
    Activate(pDocument, "ABCDEFGHIJKLMNOPQRSTU");
    HoverAndShow(pDocument, QPoint(500, 30));
    CTqLayoutListWidget* pList = m_pPopup->m_pListWidget;
    ASSERT_TRUE(pList->isVisible());
    EXPECT_FALSE(m_pPopup->isVisible());
    EXPECT_FALSE(m_pPopup->m_pTimer->isActive());
    EXPECT_EQ(TqListRows(pList), QStringList({"Model", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHI...NOPQRSTU"}));
    EXPECT_EQ(pList->item(2)->data(Qt::UserRole + 1).toInt(), 2);
    const int row = pList->item(0)->sizeHint().height();
    EXPECT_EQ(pList->geometry(), QRect(500 - 60, 30, 120, 3 * row + 5));
    EXPECT_EQ(pList->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    pList->hide();
    Hover(pDocument, QPoint(500, 30), 0);
    m_pPopup->Show();
    EXPECT_EQ(pList->width(), static_cast<int>(CTqUtils::dpiScaled(200.0)));

    emit pList->itemClicked(pList->item(1));
    EXPECT_FALSE(pList->isVisible());
    ASSERT_EQ(m_interface.m_requests.size(), 1u);
    EXPECT_EQ(m_interface.m_requests[0].pDocument, pDocument);
    EXPECT_EQ(m_interface.m_requests[0].layoutName, "ABCDEFGHIJKLMNOPQRST");

    // The strip's request: no list, tiles.
    m_pPopup->m_bShowListPreview = false;
    m_pPopup->m_nAnchorMode = CTqDrawingPreview::kLeft;
    m_pPopup->Show(QPoint(800, 300), 225);
    m_pPopup->Show();
    EXPECT_TRUE(m_pPopup->isVisible());
    EXPECT_FALSE(pList->isVisible());
    EXPECT_EQ(m_pPopup->geometry(), QRect(800 - 520, 300 - 100, 520, 200));
}

// The layout list may take half of what is left below its anchor on its
// own screen: on a screen below another that is measured from the screen's
// top, not the desktop's. A list longer than that gets that height, a
// scroll bar and the active layout scrolled into view.
TEST_F(TqDrawingPreviewTest, TheLayoutListRoomIsMeasuredOnItsScreen)
{
    struct Room
    {
        QRect screen;
        int y;
        int room;
    };
    const Room rooms[] = {
        {QRect(0, 0, 1920, 1080), 30, 525},
        {QRect(0, 0, 1920, 1080), 1079, 0},
        {QRect(0, 1080, 1920, 1080), 1110, 525},
        {QRect(1920, -200, 1280, 1024), 0, 412},
    };
    for (const Room& row : rooms)
        EXPECT_EQ(CTqDrawingPreview::LayoutListRoom(row.screen, row.y), row.room)
            << row.screen.y() << " " << row.y;

    m_pHost->setFILETABPREVIEW(0);
    CTqScreenGeometry::SetForTest({QRect(0, 0, 1920, 1080), QRect(1920, 1080, 1920, 1080)});
    HoverAndShow(Drawing(3), QPoint(2880, 1110));
    CTqLayoutListWidget* pList = m_pPopup->m_pListWidget;
    ASSERT_EQ(m_pPopup->m_nScreen, 1);
    ASSERT_TRUE(pList->isVisible());
    EXPECT_EQ(pList->geometry(),
              QRect(2880 - 60, 1110, 120, 4 * pList->item(0)->sizeHint().height() + 5));
    EXPECT_EQ(pList->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    CTqDocument* pLong = Drawing(59);
    Activate(pLong, "Sheet59");
    HoverAndShow(pLong, QPoint(2880, 1110));
    EXPECT_EQ(pList->geometry(), QRect(2880 - 60, 1110, 120, 525));
    EXPECT_EQ(pList->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(pList->viewport()->rect().intersects(pList->visualItemRect(pList->item(59))))
        << "the active layout scrolled into view";
}

// The window keeps to the left and top of its screen, to the right edge
// when it shows, and above the desktop's bottom, also on a screen below
// another; the anchor mode and the room pick the number of tiles.
TEST_F(TqDrawingPreviewTest, TheWindowKeepsToItsScreen)
{
    // The second screen reaches above the first, so the desktop does not
    // start at the top.
    CTqScreenGeometry::SetForTest({QRect(0, 0, 1920, 1080), QRect(1920, -300, 1280, 1024),
                                   QRect(0, 1080, 1920, 1080)});
    CTqDocument* pDocument = Drawing(2);   // a window of 520 by 200
    struct Row
    {
        QPoint anchor;
        QPoint position;
    };
    const Row rows[] = {
        {QPoint(960, 30), QPoint(700, 30)},
        {QPoint(100, 30), QPoint(0, 30)},
        {QPoint(1900, 30), QPoint(1400, 30)},
        {QPoint(1930, 30), QPoint(1920, 30)},
        {QPoint(3190, 30), QPoint(2680, 30)},
        {QPoint(960, 2100), QPoint(700, 1960)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.anchor.x() * 10000 + row.anchor.y());
        HoverAndShow(pDocument, row.anchor);
        EXPECT_EQ(m_pPopup->geometry().topLeft(), row.position);
        m_pPopup->SetHideMode(true, true);
    }

    struct Room
    {
        int screen;
        CTqDrawingPreview::DrawingPreviewAnchor mode;
        int anchorX;
        CTqDrawingPreview::DrawingPreviewAnchor newMode;
        int nSlots;
    };
    const Room rooms[] = {
        {0, CTqDrawingPreview::kBelow, 500, CTqDrawingPreview::kBelow, 11},
        {0, CTqDrawingPreview::kLeft, 500, CTqDrawingPreview::kRight, 1420 / 170 - 1},
        {0, CTqDrawingPreview::kRight, 1500, CTqDrawingPreview::kLeft, 1500 / 170},
        {1, CTqDrawingPreview::kLeft, 2420, CTqDrawingPreview::kRight, 780 / 170 - 1},
        {1, CTqDrawingPreview::kBelow, 2420, CTqDrawingPreview::kBelow, 1280 / 170},
    };
    for (const Room& row : rooms) {
        SCOPED_TRACE(row.anchorX);
        m_pPopup->m_nAnchorMode = row.mode;
        m_pPopup->m_ptAnchor = QPoint(row.anchorX, 300);
        m_pPopup->CalculateGeometry(row.screen);
        EXPECT_EQ(m_pPopup->m_nAnchorMode, row.newMode);
        EXPECT_EQ(m_pPopup->m_nSlotCount, row.nSlots);
        EXPECT_EQ(m_pPopup->m_pSlots, std::vector<int>(row.nSlots, -1));
    }
    EXPECT_EQ(m_pPopup->UpdateCurrentDesktopScreenIndex(5000), -1);
    EXPECT_EQ(m_pPopup->m_nScreen, 0) << "kept";
}

// A hide request holds while the pointer is over the window, a forced one
// never does; a hidden window leaves the screen. A request still pending
// when the delay runs out keeps the window hidden and the timer running.
TEST_F(TqDrawingPreviewTest, HideRequestsWaitForThePointerToLeave)
{
    CTqDocument* pDocument = Drawing(2);
    HoverAndShow(pDocument);
    ASSERT_TRUE(m_pPopup->isVisible());
    QCursor::setPos(m_pPopup->mapToGlobal(QPoint(100, 100)));
    m_pPopup->SetHideMode(true, false);
    EXPECT_TRUE(m_pPopup->isVisible());
    EXPECT_TRUE(m_pPopup->m_bHidePending);
    m_pPopup->SetHideMode(true, true);
    EXPECT_FALSE(m_pPopup->isVisible());
    EXPECT_EQ(m_pPopup->geometry(), QRect(-9999, -9999, 0, 0));

    QCursor::setPos(kAway);
    Hover(pDocument);
    m_pPopup->SetHideMode(true, false);
    EXPECT_FALSE(m_pPopup->m_pTimer->isActive()) << "hiding stops the show timer";
    Hover(pDocument);
    m_pPopup->m_bHidePending = true;
    m_pPopup->Show();
    EXPECT_FALSE(m_pPopup->isVisible());
    EXPECT_TRUE(m_pPopup->m_pTimer->isActive());
}

// A click on a tile has the bar activate that layout of the popup's
// drawing, after showing a minimized active window maximized; the popup
// hides. In block editing it writes why and activates nothing, and the
// popup does not show while the block editor is open.
TEST_F(TqDrawingPreviewTest, AClickOnATileActivatesItsLayoutOutsideBlockEditing)
{
    CTqDocument* pActive = Open(true);
    CTqDocument* pDocument = Drawing(2);
    QWidget* pWindow = CTqCommandDocument::Of(pActive)->GetDocumentWindow();
    ASSERT_NE(pWindow, nullptr);
    pWindow->showMinimized();
    ASSERT_TRUE(pWindow->isMinimized());

    HoverAndShow(pDocument);
    Press(TileCentre(2));
    ASSERT_EQ(m_interface.m_requests.size(), 1u);
    EXPECT_EQ(m_interface.m_requests[0].pDocument, pDocument);
    EXPECT_EQ(m_interface.m_requests[0].layoutName, "Sheet2");
    EXPECT_TRUE(m_interface.m_requests[0].bActiveWindowMaximized);
    EXPECT_FALSE(m_pPopup->isVisible());
    pWindow->hide();

    CTqBlockEditorIn blocks;
    CTqCustBlockUtils::Set(&blocks);
    for (CTqDocument* pEditing : {pActive, pDocument}) {
        blocks.m_pEditing = pEditing;
        m_hub.m_output.clear();
        Hover(pDocument);
        m_pPopup->Show();
        EXPECT_FALSE(m_pPopup->isVisible()) << "no showing in block editing";
        EXPECT_TRUE(m_pPopup->m_pTimer->isActive()) << "it shows once the editor closes";
        m_pPopup->ActivateLayout(1);
        EXPECT_EQ(m_hub.Texts(),
                  QStringList({"Sheet switching not allowed during block editing."}));
        EXPECT_EQ(m_interface.m_requests.size(), 1u);
    }
    blocks.m_pEditing = nullptr;
    m_pPopup->Show();
    EXPECT_TRUE(m_pPopup->isVisible());
}

// The popup keeps a plain pointer to its drawing; once that drawing is
// closed, nothing of it is shown, painted or activated, even when the
// strip's list asks again for the row of the closed drawing.
TEST_F(TqDrawingPreviewTest, AClosedDrawingIsNeverShown)
{
    Open(true);
    CTqDocument* pDocument = Drawing(2);
    HoverAndShow(pDocument);
    ASSERT_TRUE(m_pPopup->isVisible());
    m_pManager->CloseDocument(pDocument);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(m_pPopup->IsDocumentOpen());

    Grab();
    EXPECT_FALSE(m_pPopup->isVisible()) << "a paint of a closed drawing hides the window";
    m_pPopup->show();
    m_pPopup->ActivateLayout(1);
    EXPECT_TRUE(m_interface.m_requests.empty());
    EXPECT_TRUE(m_pPopup->GetLayoutTabs().empty());
    EXPECT_EQ(m_pPopup->GetActiveLayoutIndex(), -1);

    // The strip's hovered row of a closed drawing still asks to show.
    m_pPopup->m_bShowListPreview = false;
    m_pPopup->m_nAnchorMode = CTqDrawingPreview::kLeft;
    m_pPopup->Show(QPoint(800, 300), 225);
    m_pPopup->Show();
    EXPECT_FALSE(m_pPopup->isVisible());
    EXPECT_FALSE(m_pPopup->m_pTimer->isActive());

    m_pHost->setFILETABPREVIEW(0);
    m_pPopup->m_bShowListPreview = true;
    m_pPopup->Show();
    EXPECT_FALSE(m_pPopup->m_pListWidget->isVisible());
}

// The popup is the program's one: going, it leaves no instance and takes
// its list with it.
TEST_F(TqDrawingPreviewTest, ThePopupTakesItsListAndInstanceWithIt)
{
    QPointer<CTqLayoutListWidget> pList = m_pPopup->m_pListWidget;
    ASSERT_FALSE(pList.isNull());
    EXPECT_EQ(pList->parentWidget(), nullptr);
    EXPECT_TRUE(pList->windowFlags() & Qt::ToolTip);
    EXPECT_FALSE(m_pPopup->isVisible());
    EXPECT_EQ(m_pPopup->m_nLayoutCount, -1);
    m_pBar.reset();
    EXPECT_EQ(CTqDrawingPreview::m_Instance, nullptr);
    EXPECT_TRUE(pList.isNull());
}
