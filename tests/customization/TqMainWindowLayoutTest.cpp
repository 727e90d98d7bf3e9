#include "support/TestFolder.h"
#include "support/TqSettingsFile.h"

#include <customization/TqMainWindowLayout.h>

#include <settings/TqTypedSettings.h>

#include <kernel/TqUtils.h>

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iterator>
#include <memory>

// The "window" group of a settings file: written and read by the layout,
// through the program's own settings store on a file of the test's folder.

// Compared and printed whole, where the test reads an entry back.
static bool operator==(const ToolBarData& a, const ToolBarData& b)
{
    return a.recorded == b.recorded && a.visible == b.visible && a.area == b.area
        && a.row == b.row && a.column == b.column && a.floating == b.floating
        && a.position == b.position;
}

static bool operator==(const DockWidgetData& a, const DockWidgetData& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.widW == b.widW
        && a.widH == b.widH && a.visible == b.visible && a.ontop == b.ontop
        && a.docktabindex == b.docktabindex && a.floating == b.floating
        && a.dockpos == b.dockpos && a.isautohideenabled == b.isautohideenabled;
}

static std::ostream& operator<<(std::ostream& out, const ToolBarData& d)
{
    return out << "{rec " << d.recorded << " vis " << d.visible << " area " << d.area << " row "
               << d.row << " col " << d.column << " float " << d.floating << " pos "
               << d.position.x() << ',' << d.position.y() << '}';
}

static std::ostream& operator<<(std::ostream& out, const DockWidgetData& d)
{
    return out << "{" << d.x << ',' << d.y << ' ' << d.w << 'x' << d.h << " wid " << d.widW << 'x'
               << d.widH << " vis " << d.visible << " top " << d.ontop << " tab "
               << d.docktabindex << " float " << d.floating << " pos " << d.dockpos << " auto "
               << d.isautohideenabled << '}';
}

namespace {

using Settings = std::unique_ptr<CTqTypedSettings>;

const QString kWindow = QStringLiteral("window");

QStringList Names(const std::vector<CTqString>& names)
{
    QStringList result;
    for (const CTqString& name : names)
        result << name.toQString();
    return result;
}

ToolBarData Toolbar(bool bVisible, int area, int row, int column, bool bFloating,
                    QPoint position = QPoint())
{
    ToolBarData data;
    data.recorded = true;
    data.visible = bVisible;
    data.area = area;
    data.row = row;
    data.column = column;
    data.floating = bFloating;
    data.position = position;
    return data;
}

// ---------------------------------------------------------- version-1 streams

// Writes the main-window state stream that version-1 profiles kept.
class OldState
{
public:
    OldState() : m_stream(&m_bytes, QIODevice::WriteOnly) { m_stream << qint32(255) << qint32(0); }

    QDataStream& Stream() { return m_stream; }
    QByteArray Bytes() const { return m_bytes; }

    struct Item
    {
        Item(const QString& itemName, bool bItemShown = true, bool bItemFloating = false,
             QPoint itemPosition = QPoint())
            : name(itemName), bShown(bItemShown), bFloating(bItemFloating), position(itemPosition)
        {
        }
        QString name;
        bool bShown;
        bool bFloating;
        QPoint position;
    };
    struct Line
    {
        qint32 areaIndex;
        std::vector<Item> items;
    };

    // A toolbar section: 0xFE, or 0xFC with the packed floating position.
    OldState& Toolbars(bool bExtended, const std::vector<Line>& lines)
    {
        m_stream << quint8(bExtended ? 0xFC : 0xFE) << qint32(lines.size());
        for (const Line& line : lines) {
            m_stream << line.areaIndex << qint32(line.items.size());
            for (const Item& item : line.items) {
                const quint32 packed0 =
                    (quint32(item.position.x() + 0x7FFF) << 1) | (item.bFloating ? 1u : 0u);
                const quint32 packed1 = quint32(item.position.y() + 0x7FFF);
                m_stream << item.name << quint8(item.bShown ? 1 : 0) << qint32(0) << qint32(20)
                         << qint32(packed0);
                if (bExtended)
                    m_stream << qint32(packed1);
            }
        }
        return *this;
    }

    // Dock trees: the caller writes each area's tree between these.
    OldState& DockAreas(qint32 count)
    {
        m_stream << quint8(0xFD) << count;
        return *this;
    }
    OldState& Area(qint32 index)
    {
        m_stream << index << qint32(200) << qint32(300);
        return *this;
    }
    OldState& Sequence(qint32 count)
    {
        m_stream << quint8(0xFC) << quint8(1) << count;
        return *this;
    }
    OldState& Tabbed(qint32 count)
    {
        m_stream << quint8(0xFA) << qint32(1) << quint8(1) << count;
        return *this;
    }
    OldState& Palette(const QString& name, bool bFloating, qint32 a = 0, qint32 b = 0,
                      qint32 c = 0, qint32 d = 0)
    {
        m_stream << quint8(0xFB) << name << quint8(1 | (bFloating ? 2 : 0)) << a << b << c << d;
        return *this;
    }
    // A nested tree follows this.
    OldState& Nested()
    {
        m_stream << quint8(0xFC) << qint32(0) << qint32(0) << qint32(0) << qint32(0);
        return *this;
    }
    OldState& EndDockAreas()
    {
        m_stream << qint32(800) << qint32(600) << qint32(1) << qint32(2) << qint32(1) << qint32(2);
        return *this;
    }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

// One palette's version-1 entry: visible, floating, x, y, w, h, on top.
QByteArray OldPalette(bool bVisible, bool bFloating, int x, int y, int w, int h, bool bOnTop)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << bVisible << bFloating << qint32(x) << qint32(y) << qint32(w) << qint32(h) << bOnTop;
    return bytes;
}

} // namespace

class TqMainWindowLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_pSettings = TqNewSettingsFile(m_folder.filePath(QStringLiteral("profile.xml")));
        CTqUtils::SetDpiFactor(1.0);
    }

    void TearDown() override
    {
        CTqUtils::SetDpiFactor(0.0);
        TqSetCurrentSettings(nullptr);
    }

    // What the next start reads: the settings written to the file and read
    // back into new settings.
    Settings Reloaded() { return TqReloadedSettings(*m_pSettings); }

    TestFolder m_folder;
    Settings m_pSettings;
};

TEST_F(TqMainWindowLayoutTest, RoundTripKeepsRecordedEntriesUnderLowerCasedNames)
{
    CTqMainWindowLayout layout;
    *layout.toolBarData(L"Main_Draw", true) = Toolbar(true, Qt::TopToolBarArea, 1, 2, false,
                                                      QPoint(-5, 17));
    *layout.toolBarData(L"Main_Float", true) = Toolbar(false, 0, 0, 0, true, QPoint(300, 40));
    // Made and never placed: nothing to keep.
    ASSERT_NE(layout.toolBarData(L"Main_Unplaced", true), nullptr);
    // Names that differ only in case share one entry.
    EXPECT_EQ(layout.toolBarData(L"MAIN_DRAW", false), layout.toolBarData(L"main_draw", false));

    DockWidgetData properties;
    properties.x = 10;
    properties.y = -20;
    properties.w = 300;
    properties.h = 151;
    properties.widW = 290;
    properties.widH = 140;
    properties.visible = true;
    properties.ontop = true;
    properties.docktabindex = 2;
    properties.floating = false;
    properties.dockpos = Qt::RightDockWidgetArea;
    properties.isautohideenabled = true;
    layout.setDockWidgetData(L"PropertyWindow", properties);
    layout.setDockWidgetData(L"CommandWindow", DockWidgetData());
    QMainWindow window;
    window.resize(420, 310);
    layout.getFrom(&window, CTqMainWindowLayout::kGeometry, CTqMainWindowLayout::kWithDocuments);
    ASSERT_FALSE(layout.isGeometryEmpty());

    layout.save(m_pSettings.get(), CTqMainWindowLayout::kAll);
    Settings pLoaded = Reloaded();

    EXPECT_EQ(pLoaded->Read<int>(kWindow, QStringLiteral("version")), 2);
    EXPECT_EQ(Names(pLoaded->GetGroups(QStringLiteral("window/toolbars"))),
              QStringList({"main_draw", "main_float"}));
    EXPECT_EQ(Names(pLoaded->GetGroups(QStringLiteral("window/dockwidgets"))),
              QStringList({"commandwindow", "propertywindow"}));
    EXPECT_EQ(pLoaded->Read<QString>(QStringLiteral("window/toolbars/main_draw"),
                                     QStringLiteral("position")),
              QStringLiteral("-5;17"));

    CTqMainWindowLayout read(CTqMainWindowLayout::kNoDocument);
    read.load(pLoaded.get(), CTqMainWindowLayout::kAll, CTqString());
    EXPECT_EQ(read.toolBarsState().size(), 2u);
    ASSERT_NE(read.toolBarData(L"Main_Draw", false), nullptr);
    EXPECT_EQ(*read.toolBarData(L"Main_Draw", false), *layout.toolBarData(L"main_draw", false));
    EXPECT_EQ(*read.toolBarData(L"Main_Float", false), *layout.toolBarData(L"main_float", false));
    EXPECT_EQ(read.toolBarData(L"Main_Unplaced", false), nullptr);
    ASSERT_NE(read.dockWidgetData(L"PROPERTYWINDOW"), nullptr);
    EXPECT_EQ(*read.dockWidgetData(L"PropertyWindow"), properties);
    ASSERT_NE(read.dockWidgetData(L"commandwindow"), nullptr);
    EXPECT_EQ(*read.dockWidgetData(L"commandwindow"), DockWidgetData());
    EXPECT_EQ(read.geometry(), layout.geometry());

    // An empty toolbar map takes the stored toolbars away, and nothing else.
    read.toolBarsState().clear();
    read.save(pLoaded.get(), CTqMainWindowLayout::kToolBars);
    EXPECT_FALSE(pLoaded->HasGroup(QStringLiteral("window/toolbars")));
    EXPECT_EQ(pLoaded->GetGroups(QStringLiteral("window/dockwidgets")).size(), 2u);
    EXPECT_EQ(pLoaded->Read<QByteArray>(kWindow, QStringLiteral("geometry")), layout.geometry());
}

TEST_F(TqMainWindowLayoutTest, LoadTakesOnlyThePartsOfItsMode)
{
    CTqMainWindowLayout stored;
    *stored.toolBarData(L"G_A", true) = Toolbar(true, Qt::LeftToolBarArea, 0, 0, false);
    stored.setDockWidgetData(L"PropertyWindow", DockWidgetData());
    stored.save(m_pSettings.get(), CTqMainWindowLayout::kAll);

    CTqMainWindowLayout layout;
    *layout.toolBarData(L"G_Kept", true) = Toolbar(true, Qt::TopToolBarArea, 0, 0, false);
    layout.setDockWidgetData(L"Kept", DockWidgetData());
    layout.load(m_pSettings.get(), CTqMainWindowLayout::kToolBars, CTqString());
    EXPECT_NE(layout.toolBarData(L"G_A", false), nullptr);
    EXPECT_EQ(layout.toolBarData(L"G_Kept", false), nullptr);
    EXPECT_NE(layout.dockWidgetData(L"Kept"), nullptr);
    EXPECT_EQ(layout.dockWidgetData(L"PropertyWindow"), nullptr);

    layout.load(m_pSettings.get(), CTqMainWindowLayout::kDocks, CTqString());
    EXPECT_EQ(layout.dockWidgetData(L"Kept"), nullptr);
    EXPECT_NE(layout.dockWidgetData(L"PropertyWindow"), nullptr);
}

TEST_F(TqMainWindowLayoutTest, PositionTextsReadAsTwoNumbers)
{
    const struct
    {
        const char* text;
        QPoint expected;
    } cases[] = {
        {"5", QPoint(0, 0)},          // one number: no position
        {"x;7", QPoint(0, 7)},        // no number reads 0, the other still counts
        {"1;2;3", QPoint(1, 2)},      // a third part is ignored
        {";4", QPoint(0, 4)},         // an empty part is kept, and reads 0
        {"-30;-40", QPoint(-30, -40)},
        {"", QPoint(0, 0)},
    };
    m_pSettings->Write<int>(kWindow, QStringLiteral("version"), 2);
    for (const auto& c : cases) {
        m_pSettings->Write<QString>(QStringLiteral("window/toolbars/G_TB"),
                                    QStringLiteral("position"), QString::fromLatin1(c.text));
        CTqMainWindowLayout layout;
        layout.load(m_pSettings.get(), CTqMainWindowLayout::kToolBars, CTqString());
        const ToolBarData* pData = layout.toolBarData(L"g_tb", false);
        ASSERT_NE(pData, nullptr) << c.text;
        EXPECT_EQ(pData->position, c.expected) << c.text;
    }
}

TEST_F(TqMainWindowLayoutTest, DockSizesFollowTheDisplayScaleUnlessTheProfileSavedIt)
{
    m_pSettings->Write<int>(kWindow, QStringLiteral("version"), 2);
    const QString palette = QStringLiteral("window/dockwidgets/PropertyWindow");
    m_pSettings->Write<int>(palette, QStringLiteral("w"), 300);
    m_pSettings->Write<int>(palette, QStringLiteral("h"), 151);
    m_pSettings->Write<int>(palette, QStringLiteral("widW"), 280);
    m_pSettings->Write<int>(palette, QStringLiteral("widH"), 141);

    Settings pCurrent = TqNewSettingsFile(m_folder.filePath(QStringLiteral("current.xml")));
    const struct
    {
        double factor;
        bool bSaveDpi;
        int w, h;
    } cases[] = {
        {2.0, false, 600, 302},
        {1.5, false, 450, 226},   // truncated toward zero
        {2.0, true, 300, 151},    // the profile stored scaled sizes already
        {1.0, false, 300, 151},
    };
    for (const auto& c : cases) {
        pCurrent->RemoveKey(kWindow, QStringLiteral("SAVEDPI"));
        if (c.bSaveDpi)
            pCurrent->Write<int>(kWindow, QStringLiteral("SAVEDPI"), 0);
        TqSetCurrentSettings(pCurrent.get());
        CTqUtils::SetDpiFactor(c.factor);
        CTqMainWindowLayout layout;
        layout.load(m_pSettings.get(), CTqMainWindowLayout::kDocks, CTqString());
        const DockWidgetData* pData = layout.dockWidgetData(L"propertywindow");
        ASSERT_NE(pData, nullptr);
        EXPECT_EQ(pData->w, c.w) << c.factor << ' ' << c.bSaveDpi;
        EXPECT_EQ(pData->h, c.h) << c.factor << ' ' << c.bSaveDpi;
        EXPECT_EQ(pData->widW, 280) << c.factor;
        EXPECT_EQ(pData->widH, 141) << c.factor;
    }
    // A stored size the scale would carry out of range stays in range.
    m_pSettings->Write<int>(palette, QStringLiteral("w"), 2000000000);
    pCurrent->RemoveKey(kWindow, QStringLiteral("SAVEDPI"));
    CTqUtils::SetDpiFactor(2.0);
    CTqMainWindowLayout layout;
    layout.load(m_pSettings.get(), CTqMainWindowLayout::kDocks, CTqString());
    EXPECT_EQ(layout.dockWidgetData(L"propertywindow")->w, INT_MAX);
}

TEST_F(TqMainWindowLayoutTest, ALaterVersionGivesOnlyTheGeometry)
{
    CTqMainWindowLayout stored;
    *stored.toolBarData(L"G_New", true) = Toolbar(true, Qt::LeftToolBarArea, 0, 0, false);
    stored.setDockWidgetData(L"NewPalette", DockWidgetData());
    stored.save(m_pSettings.get(), CTqMainWindowLayout::kAll);
    m_pSettings->Write<int>(kWindow, QStringLiteral("version"), 3);
    m_pSettings->Write<QByteArray>(kWindow, QStringLiteral("geometry"), "geometry-bytes");

    CTqMainWindowLayout layout;
    *layout.toolBarData(L"G_Old", true) = Toolbar(true, Qt::TopToolBarArea, 0, 0, false);
    layout.setDockWidgetData(L"OldPalette", DockWidgetData());
    layout.load(m_pSettings.get(), CTqMainWindowLayout::kAll, CTqString());

    EXPECT_NE(layout.toolBarData(L"G_Old", false), nullptr);
    EXPECT_EQ(layout.toolBarData(L"G_New", false), nullptr);
    EXPECT_NE(layout.dockWidgetData(L"OldPalette"), nullptr);
    EXPECT_EQ(layout.dockWidgetData(L"NewPalette"), nullptr);
    EXPECT_EQ(layout.geometry(), QByteArray("geometry-bytes"));
    // Nothing is converted or rewritten.
    EXPECT_EQ(m_pSettings->Read<int>(kWindow, QStringLiteral("version")), 3);
}

TEST_F(TqMainWindowLayoutTest, AFileWithoutTheGroupIsWrittenAsVersionTwoFromTheLayout)
{
    CTqMainWindowLayout layout;
    *layout.toolBarData(L"G_A", true) = Toolbar(true, Qt::LeftToolBarArea, 0, 0, false);
    layout.load(m_pSettings.get(), CTqMainWindowLayout::kToolBars, CTqString());

    Settings pLoaded = Reloaded();
    EXPECT_EQ(pLoaded->Read<int>(kWindow, QStringLiteral("version")), 2);
    EXPECT_EQ(Names(pLoaded->GetGroups(QStringLiteral("window/toolbars"))),
              QStringList({"g_a"}));
    EXPECT_NE(layout.toolBarData(L"G_A", false), nullptr);
    EXPECT_FALSE(pLoaded->HasKey(kWindow, QStringLiteral("geometry")));
}

// ---------------------------------------------------------- version 1

TEST_F(TqMainWindowLayoutTest, OldToolbarLinesBecomeRowsAndColumns)
{
    using Item = OldState::Item;
    OldState state;
    state.Toolbars(false, {{2, {Item{"Main_A"}, Item{"Main_B", false}, Item{""}, Item{"Main_C"}}},
                           {3, {Item{"Main_D"}}}});
    // Extended lines carry the floating position; a floating bit before
    // 0xFC does not exist.
    state.Toolbars(true, {{0, {Item{"Main_E", true, true, QPoint(100, -20)},
                               Item{"Main_F", true, false, QPoint(7, 8)}}}});
    m_pSettings->Write<QByteArray>(kWindow, QStringLiteral("layout"), state.Bytes());
    m_pSettings->Write<QByteArray>(kWindow, QStringLiteral("geometry"), "stored-geometry");

    CTqMainWindowLayout layout;
    layout.load(m_pSettings.get(), CTqMainWindowLayout::kToolBars, CTqString());

    const struct
    {
        const wchar_t* name;
        ToolBarData expected;
    } cases[] = {
        {L"main_a", Toolbar(true, Qt::TopToolBarArea, 0, 0, false)},
        {L"main_b", Toolbar(false, Qt::TopToolBarArea, 0, 1, false)},
        // The unnamed item still takes its column.
        {L"main_c", Toolbar(true, Qt::TopToolBarArea, 0, 3, false)},
        {L"main_d", Toolbar(true, Qt::BottomToolBarArea, 1, 0, false)},
        {L"main_e", Toolbar(true, Qt::LeftToolBarArea, 0, 0, true, QPoint(100, -20))},
        {L"main_f", Toolbar(true, Qt::LeftToolBarArea, 0, 1, false)},
    };
    EXPECT_EQ(layout.toolBarsState().size(), std::size(cases));
    for (const auto& c : cases) {
        const ToolBarData* pData = layout.toolBarData(c.name, false);
        ASSERT_NE(pData, nullptr) << CTqString(c.name).toQString().toStdString();
        EXPECT_EQ(*pData, c.expected) << CTqString(c.name).toQString().toStdString();
    }

    // Converted once: the old key is gone, the geometry the toolbar-only
    // load did not read is still there for the geometry load.
    Settings pLoaded = Reloaded();
    EXPECT_EQ(pLoaded->Read<int>(kWindow, QStringLiteral("version")), 2);
    EXPECT_FALSE(pLoaded->HasKey(kWindow, QStringLiteral("layout")));
    EXPECT_EQ(pLoaded->GetGroups(QStringLiteral("window/toolbars")).size(), std::size(cases));
    EXPECT_EQ(pLoaded->Read<QByteArray>(kWindow, QStringLiteral("geometry")),
              QByteArray("stored-geometry"));
    layout.load(pLoaded.get(), CTqMainWindowLayout::kGeometry, CTqString());
    EXPECT_EQ(layout.geometry(), QByteArray("stored-geometry"));
}

TEST_F(TqMainWindowLayoutTest, TheLayoutKeptUnderTheOldNameComesFirst)
{
    using Item = OldState::Item;
    OldState kept;
    kept.Toolbars(false, {{2, {Item{"Main_Kept"}}}});
    OldState plain;
    plain.Toolbars(false, {{2, {Item{"Main_Plain"}}}});
    m_pSettings->Write<QByteArray>(QStringLiteral("window/main.cui"), QStringLiteral("layout"),
                                   kept.Bytes());
    m_pSettings->Write<QByteArray>(kWindow, QStringLiteral("layout"), plain.Bytes());

    CTqMainWindowLayout layout;
    layout.load(m_pSettings.get(), CTqMainWindowLayout::kToolBars, CTqString(L"main.cui"));
    EXPECT_NE(layout.toolBarData(L"main_kept", false), nullptr);
    EXPECT_EQ(layout.toolBarData(L"main_plain", false), nullptr);
    EXPECT_FALSE(m_pSettings->HasKey(kWindow, QStringLiteral("layout")));
}

TEST_F(TqMainWindowLayoutTest, OldDockTreesAndPaletteEntriesBecomeDockEntries)
{
    OldState state;
    state.DockAreas(2);
    // Left: a palette, then a nested tabbed tree of a docked and a floating one.
    state.Area(0).Sequence(2).Palette("PropertyWindow", false, 1, 2, 3, 4).Nested();
    state.Tabbed(2).Palette("LayerPalette", false).Palette("Floater", true, 50, 60, 70, 80);
    // Right: one palette.
    state.Area(1).Sequence(1).Palette("CommandWindow", false);
    state.EndDockAreas();
    m_pSettings->Write<QByteArray>(kWindow, QStringLiteral("layout"), state.Bytes());
    m_pSettings->Write<QString>(kWindow, QStringLiteral("dockwidgets"),
                                QStringLiteral("PropertyWindow||Listed"));
    m_pSettings->Write<QByteArray>(kWindow, QStringLiteral("PropertyWindow"),
                                   OldPalette(true, false, 11, 12, 13, 14, true));
    // Listed without an entry of its own: no dock entry, and no key left.
    m_pSettings->Write<QByteArray>(kWindow, QStringLiteral("Listed"), QByteArray());

    // The first load, of the toolbars alone, converts the whole group; the
    // docks are then read back from what it wrote.
    CTqMainWindowLayout converting;
    converting.load(m_pSettings.get(), CTqMainWindowLayout::kToolBars, CTqString());
    CTqMainWindowLayout layout;
    layout.load(m_pSettings.get(), CTqMainWindowLayout::kDocks, CTqString());

    DockWidgetData property;
    property.dockpos = Qt::LeftDockWidgetArea;
    property.visible = true;
    property.x = 11;
    property.y = 12;
    property.w = 13;
    property.h = 14;
    property.ontop = true;
    DockWidgetData layer;
    layer.dockpos = Qt::LeftDockWidgetArea;
    DockWidgetData floater;
    floater.floating = true;
    floater.x = 50;
    floater.y = 60;
    floater.w = 70;
    floater.h = 80;
    DockWidgetData command;
    command.dockpos = Qt::RightDockWidgetArea;
    const struct
    {
        const wchar_t* name;
        DockWidgetData expected;
    } cases[] = {
        {L"propertywindow", property},
        {L"layerpalette", layer},
        {L"floater", floater},
        {L"commandwindow", command},
    };
    EXPECT_EQ(layout.dockWidgetsState().size(), std::size(cases));
    for (const auto& c : cases) {
        const DockWidgetData* pData = layout.dockWidgetData(c.name);
        ASSERT_NE(pData, nullptr) << CTqString(c.name).toQString().toStdString();
        EXPECT_EQ(*pData, c.expected) << CTqString(c.name).toQString().toStdString();
    }

    Settings pLoaded = Reloaded();
    for (const char* key : {"layout", "dockwidgets", "propertywindow", "listed"})
        EXPECT_FALSE(pLoaded->HasKey(kWindow, QString::fromLatin1(key))) << key;
    EXPECT_EQ(pLoaded->GetGroups(QStringLiteral("window/dockwidgets")).size(), std::size(cases));
}

TEST_F(TqMainWindowLayoutTest, ADamagedOldStreamKeepsWhatCameBefore)
{
    using Item = OldState::Item;
    // Each stream reads Main_A and fails after it.
    const struct
    {
        const char* what;
        std::function<void(OldState&)> write;
    } cases[] = {
        {"area index out of range",
         [](OldState& s) { s.Toolbars(false, {{2, {Item{"Main_A"}}}, {7, {Item{"Main_B"}}}}); }},
        {"unknown section",
         [](OldState& s) {
             s.Toolbars(false, {{2, {Item{"Main_A"}}}});
             s.Stream() << quint8(0x42);
             s.Toolbars(false, {{2, {Item{"Main_B"}}}});
         }},
        {"cut in an item",
         [](OldState& s) {
             s.Toolbars(false, {{2, {Item{"Main_A"}}}});
             s.Stream() << quint8(0xFE) << qint32(1) << qint32(2) << qint32(1)
                        << QStringLiteral("Main_B") << quint8(1);
         }},
        {"more lines than the stream holds",
         [](OldState& s) {
             s.Stream() << quint8(0xFE) << qint32(0x7FFFFFFF) << qint32(2) << qint32(1)
                        << QStringLiteral("Main_A") << quint8(1) << qint32(0) << qint32(0)
                        << qint32(0);
         }},
        {"more items than the stream holds",
         [](OldState& s) {
             s.Stream() << quint8(0xFE) << qint32(1) << qint32(2) << qint32(0x7FFFFFFF)
                        << QStringLiteral("Main_A") << quint8(1) << qint32(0) << qint32(0)
                        << qint32(0);
         }},
        {"unknown dock tree marker",
         [](OldState& s) {
             s.Toolbars(false, {{2, {Item{"Main_A"}}}});
             s.DockAreas(1).Area(0);
             s.Stream() << quint8(0x99);
         }},
        {"dock tree deeper than any window",
         [](OldState& s) {
             s.Toolbars(false, {{2, {Item{"Main_A"}}}});
             s.DockAreas(1).Area(0);
             for (int i = 0; i < 100000; ++i)
                 s.Sequence(1).Nested();
         }},
    };
    for (const auto& c : cases) {
        Settings pSettings = TqNewSettingsFile(m_folder.filePath(QStringLiteral("damaged.xml")));
        OldState state;
        c.write(state);
        pSettings->Write<QByteArray>(kWindow, QStringLiteral("layout"), state.Bytes());
        pSettings->Write<QString>(kWindow, QStringLiteral("dockwidgets"),
                                  QStringLiteral("PropertyWindow"));
        pSettings->Write<QByteArray>(kWindow, QStringLiteral("PropertyWindow"),
                                     OldPalette(true, true, 1, 2, 3, 4, false));

        CTqMainWindowLayout layout;
        layout.load(pSettings.get(), CTqMainWindowLayout::kToolBars | CTqMainWindowLayout::kDocks,
                    CTqString());
        EXPECT_NE(layout.toolBarData(L"main_a", false), nullptr) << c.what;
        EXPECT_EQ(layout.toolBarData(L"main_b", false), nullptr) << c.what;
        // The rest of the conversion still runs.
        const DockWidgetData* pPalette = layout.dockWidgetData(L"propertywindow");
        ASSERT_NE(pPalette, nullptr) << c.what;
        EXPECT_TRUE(pPalette->floating) << c.what;
        EXPECT_EQ(pSettings->Read<int>(kWindow, QStringLiteral("version")), 2) << c.what;
        for (const char* key : {"layout", "dockwidgets", "propertywindow"})
            EXPECT_FALSE(pSettings->HasKey(kWindow, QString::fromLatin1(key))) << c.what << key;
    }
}

TEST_F(TqMainWindowLayoutTest, AShortPaletteEntryGivesTheFieldsItHolds)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << true << true << qint32(5);   // cut inside the position
    m_pSettings->Write<QString>(kWindow, QStringLiteral("dockwidgets"), QStringLiteral("Short"));
    m_pSettings->Write<QByteArray>(kWindow, QStringLiteral("Short"), bytes);

    CTqMainWindowLayout layout;
    layout.load(m_pSettings.get(), CTqMainWindowLayout::kDocks, CTqString());
    const DockWidgetData* pData = layout.dockWidgetData(L"short");
    ASSERT_NE(pData, nullptr);
    EXPECT_TRUE(pData->visible);
    EXPECT_TRUE(pData->floating);
    EXPECT_EQ(pData->x, 0);
    EXPECT_FALSE(m_pSettings->HasKey(kWindow, QStringLiteral("Short")));
}
