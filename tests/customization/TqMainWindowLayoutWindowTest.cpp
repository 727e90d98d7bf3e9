#include "support/TqScopedTestCustomization.h"

#include <customization/TqMainWindowLayout.h>
#include <customization/TqUIImpl.h>

#include <kernel/TqMainFrame.h>
#include <kernel/TqUIGroup.h>
#include <kernel/TqUIToolbarItem.h>

#include <QMainWindow>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The layout against a live window: a fake main frame whose toolbar set and
// docks write down what the layout asks of them.

namespace {

// The toolbar set as the layout drives it; FindItem answers from the items
// it was given, by object name with the letter case ignored.
class CTqRecordingToolBars : public CTqMainFrame::CTqToolBars
{
public:
    explicit CTqRecordingToolBars(QStringList& log) : m_log(log) {}

    bool IsVisible(CTqUIToolbarItem*) override { return false; }
    void SetVisible(CTqUIToolbarItem*, bool) override {}
    void SetVisible(CTqUIToolbarItemCollection*, bool) override {}
    void SaveState(CTqUIToolbarItem*) override {}
    void RestoreState(int slot, int mode) override
    {
        m_log << QStringLiteral("toolbars restore %1 %2").arg(slot).arg(mode);
    }
    void RecordState(bool bFromWorkspace, int slot, bool bClear) override
    {
        m_log << QStringLiteral("toolbars record %1 %2 %3").arg(bFromWorkspace).arg(slot).arg(bClear);
    }
    CTqUIToolbarItem* FindItem(const CTqString& objectName) const override
    {
        for (CTqUIToolbarItem* pItem : m_items) {
            if (pItem->GetObjectName().toQString().compare(objectName.toQString(),
                                                           Qt::CaseInsensitive)
                == 0)
                return pItem;
        }
        return nullptr;
    }
    void SetDisabled(bool) override {}

    std::vector<CTqUIToolbarItem*> m_items;

private:
    QStringList& m_log;
};

// A dock that is its own widget, as the program's palettes are; it writes
// down each restore and answers SaveState with m_saved.
class CTqRecordingDock : public QWidget, public CTqMainFrame::CTqDock
{
public:
    CTqRecordingDock(QStringList& log, const QString& name, QWidget* pParent)
        : QWidget(pParent), m_log(log), m_name(name.toLower())
    {
        setObjectName(name);
    }

    const CTqString& GetObjectName() const override { return m_name; }
    void RestoreState(const DockWidgetData& data) override
    {
        m_log << QStringLiteral("restore %1 tab %2").arg(m_name.toQString()).arg(data.docktabindex);
    }
    DockWidgetData SaveState() override { return m_saved; }
    bool GetForceVisibleRestart() const override { return m_bForced; }
    bool GetVisibleOnNoDocument() const override { return m_bNoDocument; }
    QWidget* GetQWidget() override { return this; }

    bool m_bForced = false;
    bool m_bNoDocument = false;
    DockWidgetData m_saved;

private:
    QStringList& m_log;
    CTqString m_name;
};

// The main window as the kernel sees it, registered while it lives.
class CTqFakeMainFrame : public QWidget, public CTqMainFrame
{
public:
    explicit CTqFakeMainFrame(QStringList& log) : m_toolBars(log) { SetTqMainWindow(this); }
    ~CTqFakeMainFrame() override { SetTqMainWindow(nullptr); }

    CTqStatusBar* GetStatusBar() override { return nullptr; }
    QWidget* GetQWidget() override { return this; }
    CTqToolBars* GetToolBars() override { return &m_toolBars; }
    std::vector<CTqDock*> GetDocks() const override { return m_docks; }

    CTqRecordingToolBars m_toolBars;
    std::vector<CTqDock*> m_docks;
};

DockWidgetData Entry(int dockpos, int tabIndex, bool bOnTop)
{
    DockWidgetData data;
    data.dockpos = dockpos;
    data.docktabindex = tabIndex;
    data.ontop = bOnTop;
    data.visible = true;
    return data;
}

} // namespace

class TqMainWindowLayoutWindowTest : public ::testing::Test
{
protected:
    // A dock of the frame, in list order; its widget sits in the common
    // stack, where raising moves it to the end.
    CTqRecordingDock* AddDock(const QString& name)
    {
        auto* pDock = new CTqRecordingDock(m_log, name, &m_stack);
        m_frame.m_docks.push_back(pDock);
        return pDock;
    }

    // The docks raised, in the order they were raised: the widgets moved
    // behind the marker made after every dock.
    QStringList Raised() const
    {
        QStringList names;
        bool bAfterMarker = false;
        for (QObject* pChild : m_stack.children()) {
            if (pChild == m_pMarker) {
                bAfterMarker = true;
                continue;
            }
            if (bAfterMarker)
                names << pChild->objectName();
        }
        return names;
    }

    void MakeMarker() { m_pMarker = new QWidget(&m_stack); }

    QStringList m_log;
    CTqFakeMainFrame m_frame{m_log};
    QWidget m_stack;
    QWidget* m_pMarker = nullptr;
};

TEST_F(TqMainWindowLayoutWindowTest, ApplyRestoresByTabIndexAndRaisesOnePalettePerArea)
{
    const struct
    {
        const char* what;
        // name, dockpos, tab index, on top, forced; in list order
        struct Dock
        {
            const char* name;
            int dockpos, tab;
            bool bOnTop, bForced;
        };
        std::vector<Dock> docks;
        QStringList restored;
        QStringList raised;
    } cases[] = {
        {"two on top in one area: the later in tab order",
         {{"B", 2, 1, true, false}, {"A", 2, 0, true, false}},
         {"restore a tab 0", "restore b tab 1"},
         {"B"}},
        {"forced beats on top in the same area",
         {{"OnTop", 1, 0, true, false}, {"Forced", 1, 1, false, true}},
         {"restore ontop tab 0", "restore forced tab 1"},
         {"Forced"}},
        {"forced first, then on top, each by area",
         {{"LeftTop", 1, -1, true, false},
          {"RightForced", 2, -1, false, true},
          {"BottomTop", 8, -1, true, false},
          {"LeftForced", 1, -1, false, true}},
         {"restore lefttop tab -1", "restore rightforced tab -1", "restore bottomtop tab -1",
          "restore leftforced tab -1"},
         {"LeftForced", "RightForced", "BottomTop"}},
        {"untabbed after the tabbed, list order kept",
         {{"Free1", 1, -1, false, false},
          {"Tab2", 1, 2, false, false},
          {"Free2", 1, -1, false, false},
          {"Tab0", 1, 0, false, false}},
         {"restore tab0 tab 0", "restore tab2 tab 2", "restore free1 tab -1",
          "restore free2 tab -1"},
         {}},
    };
    for (const auto& c : cases) {
        m_log.clear();
        qDeleteAll(m_stack.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        m_frame.m_docks.clear();
        CTqMainWindowLayout layout;
        for (const auto& dock : c.docks) {
            CTqRecordingDock* pDock = AddDock(QString::fromLatin1(dock.name));
            pDock->m_bForced = dock.bForced;
            layout.setDockWidgetData(QString::fromLatin1(dock.name),
                                     Entry(dock.dockpos, dock.tab, dock.bOnTop));
        }
        // A dock the layout does not know is neither restored nor raised.
        CTqRecordingDock* pUnknown = AddDock(QStringLiteral("Unknown"));
        pUnknown->m_bForced = true;
        MakeMarker();

        EXPECT_TRUE(layout.applyTo(nullptr, CTqMainWindowLayout::kDocks));
        EXPECT_EQ(m_log, c.restored) << c.what;
        EXPECT_EQ(Raised(), c.raised) << c.what;
    }
}

TEST_F(TqMainWindowLayoutWindowTest, ApplyToOnePaletteStillRaisesEveryArea)
{
    CTqMainWindowLayout layout;
    CTqRecordingDock* pLeft = AddDock(QStringLiteral("Left"));
    CTqRecordingDock* pRight = AddDock(QStringLiteral("Right"));
    pRight->m_bForced = true;
    layout.setDockWidgetData(L"Left", Entry(1, -1, true));
    layout.setDockWidgetData(L"Right", Entry(2, -1, false));
    MakeMarker();

    layout.applyTo(nullptr, CTqMainWindowLayout::kDocks, pLeft);
    EXPECT_EQ(m_log, QStringList({"restore left tab -1"}));
    EXPECT_EQ(Raised(), QStringList({"Right", "Left"}));
}

TEST_F(TqMainWindowLayoutWindowTest, ApplyHidesToolbarsBeforeTheDocksAndPlacesThemAfter)
{
    CTqMainWindowLayout layout(CTqMainWindowLayout::kNoDocument);
    AddDock(QStringLiteral("Palette"));
    layout.setDockWidgetData(L"Palette", Entry(1, -1, false));

    const struct
    {
        int mode;
        QStringList expected;
    } cases[] = {
        {CTqMainWindowLayout::kAll,
         {"toolbars restore 0 16", "restore palette tab -1", "toolbars restore 0 0"}},
        {CTqMainWindowLayout::kToolBars, {"toolbars restore 0 16", "toolbars restore 0 0"}},
        {CTqMainWindowLayout::kDocks, {"restore palette tab -1"}},
        {CTqMainWindowLayout::kGeometry, {}},
    };
    for (const auto& c : cases) {
        m_log.clear();
        layout.applyTo(nullptr, c.mode);
        EXPECT_EQ(m_log, c.expected) << c.mode;
    }
}

TEST_F(TqMainWindowLayoutWindowTest, GeometryGoesFromOneWindowToAnother)
{
    QMainWindow source;
    source.resize(333, 222);
    CTqMainWindowLayout layout;
    // Without drawings the window's geometry is not the layout's to keep.
    layout.getFrom(&source, CTqMainWindowLayout::kGeometry, CTqMainWindowLayout::kNoDocument);
    EXPECT_TRUE(layout.isGeometryEmpty());
    layout.getFrom(&source, CTqMainWindowLayout::kGeometry, CTqMainWindowLayout::kWithDocuments);
    ASSERT_FALSE(layout.isGeometryEmpty());

    QMainWindow target;
    target.resize(100, 100);
    layout.applyTo(&target, CTqMainWindowLayout::kGeometry);
    EXPECT_EQ(target.size(), QSize(333, 222));

    // Nothing stored leaves the window as it is.
    CTqMainWindowLayout empty;
    empty.applyTo(&target, CTqMainWindowLayout::kGeometry);
    EXPECT_EQ(target.size(), QSize(333, 222));
}

TEST_F(TqMainWindowLayoutWindowTest, GetFromRecordsByTheStateOfTheCapture)
{
    CTqRecordingDock* pShown = AddDock(QStringLiteral("Shown"));
    pShown->m_bNoDocument = true;
    pShown->m_saved = Entry(2, 3, true);
    CTqRecordingDock* pDrawingOnly = AddDock(QStringLiteral("DrawingOnly"));
    pDrawingOnly->m_saved = Entry(1, -1, false);
    AddDock(QString());   // no name: never recorded

    CTqMainWindowLayout withoutDrawings(CTqMainWindowLayout::kNoDocument);
    withoutDrawings.setDockWidgetData(L"Gone", Entry(4, -1, false));
    withoutDrawings.getFrom(nullptr, CTqMainWindowLayout::kAll, CTqMainWindowLayout::kNoDocument);
    EXPECT_TRUE(m_log.isEmpty()) << m_log.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(withoutDrawings.dockWidgetsState().size(), 2u);
    ASSERT_NE(withoutDrawings.dockWidgetData(L"shown"), nullptr);
    EXPECT_EQ(withoutDrawings.dockWidgetData(L"shown")->docktabindex, 3);
    EXPECT_EQ(withoutDrawings.dockWidgetData(L"drawingonly"), nullptr);
    // A palette the window no longer has keeps its entry.
    EXPECT_NE(withoutDrawings.dockWidgetData(L"gone"), nullptr);

    CTqMainWindowLayout withDrawings;
    withDrawings.getFrom(nullptr, CTqMainWindowLayout::kAll, CTqMainWindowLayout::kWithDocuments);
    EXPECT_EQ(m_log, QStringList({"toolbars record 0 1 0"}));
    EXPECT_EQ(withDrawings.dockWidgetsState().size(), 2u);
    ASSERT_NE(withDrawings.dockWidgetData(L"drawingonly"), nullptr);
    EXPECT_EQ(withDrawings.dockWidgetData(L"drawingonly")->dockpos, 1);
}

TEST_F(TqMainWindowLayoutWindowTest, SaveDockWidgetStateTakesOnlyNamedPalettes)
{
    CTqMainWindowLayout layout;
    CTqRecordingDock* pPalette = AddDock(QStringLiteral("Palette"));
    pPalette->m_saved = Entry(8, 1, true);
    CTqRecordingDock* pUnnamed = AddDock(QString());
    QWidget plain;
    plain.setObjectName(QStringLiteral("Plain"));

    layout.saveDockWidgetState(pPalette);
    layout.saveDockWidgetState(pUnnamed);
    layout.saveDockWidgetState(&plain);
    layout.saveDockWidgetState(nullptr);
    EXPECT_EQ(layout.dockWidgetsState().size(), 1u);
    ASSERT_NE(layout.dockWidgetData(L"PALETTE"), nullptr);
    EXPECT_EQ(layout.dockWidgetData(L"palette")->dockpos, 8);
}

TEST_F(TqMainWindowLayoutWindowTest, ToolBarDataMakesEntriesOnlyWhenAsked)
{
    TqScopedTestCustomization customization;
    CTqUIGroup* pGroup = customization.AddGroup(L"Main");
    CTqUIToolbarItem* pDraw =
        customization.AddToolbar(pGroup, L"Draw", L"Draw", CTqUIToolbarItem::kLeft, 3, 4);
    m_frame.m_toolBars.m_items.push_back(pDraw);
    const QString drawName = pDraw->GetObjectName().toQString();
    ASSERT_FALSE(drawName.isEmpty());

    CTqMainWindowLayout layout;
    EXPECT_EQ(layout.toolBarData(drawName.toUpper(), false), nullptr);
    EXPECT_TRUE(layout.toolBarsState().empty()) << "asking without create makes nothing";

    // The toolbar set knows the toolbar: its own default placement.
    ToolBarData* pData = layout.toolBarData(drawName.toUpper(), true);
    ASSERT_NE(pData, nullptr);
    EXPECT_TRUE(pData->recorded);
    EXPECT_EQ(pData->area, Qt::LeftToolBarArea);
    EXPECT_EQ(pData->row, 3);
    EXPECT_EQ(pData->column, 4);
    EXPECT_EQ(layout.toolBarData(drawName, false), pData);

    // A recorded entry is the answer, even with create.
    pData->row = 9;
    EXPECT_EQ(layout.toolBarData(drawName, true)->row, 9);

    // Unknown to the set: a default, unrecorded entry, which is no answer
    // without create, and which the next create replaces.
    ToolBarData* pUnknown = layout.toolBarData(L"Main_Nothing", true);
    ASSERT_NE(pUnknown, nullptr);
    EXPECT_FALSE(pUnknown->recorded);
    EXPECT_EQ(pUnknown->row, -1);
    EXPECT_TRUE(pUnknown->floating);
    EXPECT_EQ(layout.toolBarsState().count(QStringLiteral("main_nothing")), 1u);
    EXPECT_EQ(layout.toolBarData(L"main_nothing", false), nullptr);
    pUnknown->row = 5;
    EXPECT_EQ(layout.toolBarData(L"main_nothing", true)->row, -1);
}

TEST_F(TqMainWindowLayoutWindowTest, TheWorkspaceGivesToolbarsAndForgetsTheManagersDocks)
{
    TqScopedTestCustomization customization;
    CTqUIImpl* pUI = customization.UIImpl();
    CTqMainWindowLayout* pWithout = pUI->GetMainWindowLayout(CTqMainWindowLayout::kNoDocument);
    CTqMainWindowLayout* pWith = pUI->GetMainWindowLayout(CTqMainWindowLayout::kWithDocuments);
    pWithout->setDockWidgetData(L"Palette", DockWidgetData());
    pWith->setDockWidgetData(L"Palette", DockWidgetData());

    pWithout->getFromWorkspace(CTqMainWindowLayout::kAll, true);
    EXPECT_EQ(m_log, QStringList({"toolbars record 1 0 1"}));
    EXPECT_TRUE(pWithout->dockWidgetsState().empty());
    EXPECT_FALSE(pWith->dockWidgetsState().empty());

    // The manager takes the layout in force from the workspace: toolbars
    // afresh, docks forgotten.
    m_log.clear();
    pUI->SetLayoutState(CTqMainWindowLayout::kWithDocuments);
    pUI->TakeLayoutFromWorkspace();
    EXPECT_EQ(m_log, QStringList({"toolbars record 1 1 1"}));
    EXPECT_TRUE(pWith->dockWidgetsState().empty());
}
