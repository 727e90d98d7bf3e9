#include <customization/TqUIGroupImpl.h>
#include <customization/TqUIItemDefinitionImpl.h>
#include <customization/TqUIMenuItemImpl.h>
#include <customization/TqUIToolbarItemCollectionImpl.h>
#include <customization/TqUIToolbarItemImpl.h>

#include <kernel/TqMainFrame.h>

#include <QAction>
#include <QComboBox>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

CTqUIToolbarItemImpl* AddToolbar(CTqUIGroupImpl& group, const wchar_t* uid)
{
    return group.AddToolbar(std::make_unique<CTqUIToolbarItemImpl>(CTqString(uid), CTqString(uid)));
}

CTqUIToolbarItemImpl* AddFlyout(CTqUIToolbarItemImpl* pToolbar, const wchar_t* flyoutId)
{
    auto pFlyout = std::make_unique<CTqUIToolbarItemImpl>(CTqString(flyoutId), CTqString(flyoutId),
                                                          CTqUIToolbarItem::kFlyout);
    pFlyout->SetFlyoutID(CTqString(flyoutId));
    return pToolbar->AddChild(std::move(pFlyout));
}

} // namespace

// A toolbar's default placement follows its orientation; a toolbar kept in
// the tool matrix is shown only while the matrix shows it.
TEST(TqUIToolbarItemImplTest, DefaultPlacementFollowsTheOrientation)
{
    struct Case
    {
        const char* what;
        int orientation;
        bool bInMatrix;
        bool bVisibleInMatrix;
        bool bVisible;
        int area;
        bool bFloating;
        QPoint position;
    };
    const std::vector<Case> cases = {
        {"left", 1, false, false, true, 1, false, {}},
        {"right", 2, false, false, true, 2, false, {}},
        {"top", 4, false, false, true, 4, false, {}},
        {"bottom", 8, false, false, true, 8, false, {}},
        {"floating at its default location", 16, false, false, true, 0, true, {40, 70}},
        {"no known orientation floats where it is", 3, false, false, true, 0, true, {}},
        {"in the matrix, hidden there", 4, true, false, false, 4, false, {}},
        {"in the matrix, shown there", 4, true, true, true, 4, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTqUIToolbarItemImpl toolbar(CTqString(L"TB_1"), CTqString(L"One"));
        toolbar.SetOrientation(c.orientation);
        toolbar.SetDefaultLocation(40, 70);
        toolbar.SetDockRowColumn(2, 3);
        toolbar.SetInMatrixToolbar(c.bInMatrix);
        toolbar.SetVisibleInMatrixToolbar(c.bVisibleInMatrix);

        const ToolBarData data = toolbar.GetData();
        EXPECT_TRUE(data.recorded);
        EXPECT_EQ(data.visible, c.bVisible);
        EXPECT_EQ(data.area, c.area);
        EXPECT_EQ(data.floating, c.bFloating);
        EXPECT_EQ(data.position, c.position);
        EXPECT_EQ(data.row, 2);
        EXPECT_EQ(data.column, 3);
    }
}

TEST(TqUIToolbarItemImplTest, TakingAToolbarOutOfTheMatrixHidesItThere)
{
    CTqUIToolbarItemImpl toolbar(CTqString(L"TB_1"), CTqString(L"One"));
    toolbar.SetInMatrixToolbar(true);
    toolbar.SetVisibleInMatrixToolbar(true);
    toolbar.SetInMatrixToolbar(false);
    EXPECT_FALSE(toolbar.IsVisibleInMatrixToolbar());
}

// The object name keys the toolbar in the window and the stored layout:
// the group's id, "_" and the UID, for the toolbar and each of its entries'
// group alike.
TEST(TqUIToolbarItemImplTest, ObjectNameIsTheGroupIdAndTheUID)
{
    CTqUIGroupImpl named(CTqString(L"Main Group"), CTqString(L"MAINGRP"));
    CTqUIGroupImpl plain(CTqString(L"PLAIN"));
    CTqUIToolbarItemImpl* pNamed = AddToolbar(named, L"TB_7");
    EXPECT_EQ(pNamed->GetObjectName().toQString(), QStringLiteral("MAINGRP_TB_7"));
    EXPECT_EQ(AddToolbar(plain, L"TB_8")->GetObjectName().toQString(), QStringLiteral("PLAIN_TB_8"));
    CTqUIToolbarItemImpl* pFlyout = AddFlyout(pNamed, L"TB_8");
    EXPECT_EQ(pFlyout->GetGroup(), &named);
    EXPECT_EQ(CTqUIToolbarItemImpl(CTqString(L"TB_9"), CTqString()).GetObjectName().toQString(),
              QStringLiteral("_TB_9"));
}

TEST(TqUIToolbarItemImplTest, AFlyoutIdNamesAToolbarByAliasOrByUID)
{
    CTqUIGroupImpl group(CTqString(L"GROUP"));
    CTqUIToolbarItemImpl* pDraw = AddToolbar(group, L"TB_DRAW");
    pDraw->SetAliases({CTqString(L"draw"), CTqString(L"TB_Draw")});
    CTqUIToolbarItemImpl* pDotted = AddToolbar(group, L".x");
    CTqUIToolbarItemImpl* pModify = AddToolbar(group, L"TB_MODIFY");

    struct Case
    {
        const wchar_t* id;
        CTqUIToolbarItemImpl* pFound;
    };
    const std::vector<Case> cases = {
        {L"GROUP.draw", pDraw},       {L"GROUP.DRAW", pDraw},     {L"GROUP.TB_MODIFY", pModify},
        {L"TB_MODIFY", pModify},      {L".x", pDotted},           {L"tb_modify", nullptr},
        {L"GROUP.missing", nullptr},  {L"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.id).toStdString());
        EXPECT_EQ(group.FindFlyoutToolbar(CTqString(c.id)), c.pFound);
    }
}

// Destroying a toolbar forgets what showed it, its entries and the
// toolbars its flyouts open, once each even where flyouts open each other.
TEST(TqUIToolbarItemImplTest, DestroyForgetsTheShowersOfFlyoutsThatOpenEachOther)
{
    CTqUIGroupImpl group(CTqString(L"GROUP"));
    CTqUIToolbarItemImpl* pFirst = AddToolbar(group, L"TB_1");
    CTqUIToolbarItemImpl* pSecond = AddToolbar(group, L"TB_2");
    CTqUIToolbarItemImpl* pOther = AddToolbar(group, L"TB_3");
    CTqUIToolbarItemImpl* pToSecond = AddFlyout(pFirst, L"TB_2");
    CTqUIToolbarItemImpl* pToItself = AddFlyout(pFirst, L"TB_1");
    CTqUIToolbarItemImpl* pBack = AddFlyout(pSecond, L"TB_1");

    QWidget owner;
    QAction first(&owner), second(&owner), other(&owner), toSecond(&owner), back(&owner);
    QWidget control(&owner);
    pFirst->SetAction(&first);
    pSecond->SetAction(&second);
    pOther->SetAction(&other);
    pToSecond->SetAction(&toSecond);
    pToItself->SetAction(&control);
    pBack->SetAction(&back);

    pFirst->destroy();

    EXPECT_EQ(pFirst->GetAction(), nullptr);
    EXPECT_EQ(pToSecond->GetAction(), nullptr);
    EXPECT_EQ(pToItself->GetControl(), nullptr);
    EXPECT_EQ(pSecond->GetAction(), nullptr);
    EXPECT_EQ(pBack->GetAction(), nullptr);
    EXPECT_EQ(pOther->GetAction(), &other);
}

TEST(TqUIToolbarItemImplTest, AShowerThatIsDeletedIsForgotten)
{
    CTqUIToolbarItemImpl button(CTqString(L"ID_LINE"), CTqString(L"Line"));
    auto pAction = std::make_unique<QAction>(nullptr);
    button.SetAction(pAction.get());
    EXPECT_EQ(button.GetAction(), pAction.get());
    EXPECT_EQ(button.GetControl(), nullptr);
    pAction.reset();
    EXPECT_EQ(button.GetAction(), nullptr);
}

TEST(TqUIToolbarItemImplTest, AliasesIgnoreLetterCase)
{
    CTqUIToolbarItemCollectionImpl toolbars(nullptr);
    auto pToolbar = std::make_unique<CTqUIToolbarItemImpl>(CTqString(L"TB_1"), CTqString(L"One"));
    pToolbar->SetAliases({CTqString(L"Draw")});
    CTqUIToolbarItemImpl* pAdded = toolbars.Add(std::move(pToolbar));
    EXPECT_EQ(toolbars.FindByAliases(CTqString(L"dRAW")), pAdded);
    EXPECT_EQ(toolbars.FindByAliases(CTqString(L"TB_1")), nullptr);
    EXPECT_EQ(toolbars.GetItem(1), nullptr);
    EXPECT_EQ(toolbars.GetItem(-1), nullptr);
}

TEST(TqUIToolbarItemImplTest, MenuModifiersAreSplitOffTheText)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* rest;
        bool bDisabled;
        bool bChecked;
    };
    const std::vector<Case> cases = {
        {L"Line", L"Line", false, false},       {L"~Line", L"Line", true, false},
        {L"!.Grid", L"Grid", false, true},      {L"~!.Grid", L"Grid", true, true},
        {L"!.~Grid", L"Grid", true, true},      {L"!Grid", L"!Grid", false, false},
        {L"Snap~", L"Snap~", false, false},     {L"", L"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.text).toStdString());
        CTqString rest;
        bool bDisabled = true;
        bool bChecked = true;
        CTqUIMenuItemImpl::SplitMenuModifiers(CTqString(c.text), rest, bDisabled, bChecked);
        EXPECT_EQ(rest.toQString(), QString::fromWCharArray(c.rest));
        EXPECT_EQ(bDisabled, c.bDisabled);
        EXPECT_EQ(bChecked, c.bChecked);
    }
}

TEST(TqUIToolbarItemImplTest, ADefinitionMakesAnActionAndOnlyAControlDefinitionAComboBox)
{
    CTqUIItemDefinitionImpl line(CTqString(L"ID_LINE"), CTqString(L"Line"), CTqString(L"^C^C_LINE"));
    std::unique_ptr<QAction> pAction(line.CreateToolbarAction());
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->text(), QStringLiteral("Line"));

    QWidget parent;
    EXPECT_EQ(line.CreateControl(&parent, false), nullptr);
    CTqUIItemDefinitionImpl layer(CTqString(L"ID_LAYER"), CTqString(L"Layer"), CTqString());
    layer.SetControl(true);
    QWidget* pControl = layer.CreateControl(&parent, false);
    ASSERT_NE(qobject_cast<QComboBox*>(pControl), nullptr);
    EXPECT_EQ(pControl->parent(), &parent);
}

namespace {

// A main frame that owns a tool matrix only as far as the customisation
// reaches it: it records the entries taken away and answers whether the
// matrix takes toolbars.
class TqMatrixFrame : public QWidget, public CTqMainFrame
{
public:
    TqMatrixFrame() { SetTqMainWindow(this); }
    ~TqMatrixFrame() override { SetTqMainWindow(nullptr); }
    CTqStatusBar* GetStatusBar() override { return nullptr; }
    QWidget* GetQWidget() override { return this; }
    void RemoveMatrixToolbarEntry(const CTqString& uid) override
    {
        m_removed.push_back(uid.toQString());
    }
    bool IsMatrixToolbarAcceptingToolbars() const override { return m_bAccepting; }

    QStringList m_removed;
    bool m_bAccepting = true;
};

} // namespace

// A toolbar leaving the matrix takes its entry there with it; one coming in
// leaves the matrix alone. Without a main window only the values change.
TEST(TqUIToolbarItemImplTest, LeavingTheMatrixRemovesTheEntryByUID)
{
    CTqUIToolbarItemImpl toolbar(CTqString(L"TB_Draw"), CTqString(L"Draw"));
    toolbar.SetInMatrixToolbar(true);
    toolbar.SetVisibleInMatrixToolbar(true);
    toolbar.SetInMatrixToolbar(false);
    EXPECT_FALSE(toolbar.IsVisibleInMatrixToolbar());

    TqMatrixFrame frame;
    toolbar.SetInMatrixToolbar(true);
    EXPECT_TRUE(frame.m_removed.isEmpty());
    toolbar.SetVisibleInMatrixToolbar(true);
    toolbar.SetInMatrixToolbar(false);
    EXPECT_EQ(frame.m_removed, QStringList({QStringLiteral("TB_Draw")}));
    EXPECT_FALSE(toolbar.IsInMatrixToolbar());
    EXPECT_FALSE(toolbar.IsVisibleInMatrixToolbar());
}

// A toolbar kept in a matrix that takes no toolbars comes out of it; the
// answer says whether there was anything to check.
TEST(TqUIToolbarItemImplTest, MatrixVisibilityIsValidatedAgainstTheMatrix)
{
    struct Case
    {
        const char* what;
        bool bFrame;
        bool bInMatrix;
        bool bAccepting;
        bool bResult;
        bool bStaysIn;
    };
    const std::vector<Case> cases = {
        {"no main window", false, true, true, false, true},
        {"not in the matrix", true, false, false, false, false},
        {"a matrix that takes toolbars keeps it", true, true, true, true, true},
        {"a matrix that takes none lets it go", true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TqMatrixFrame> pFrame;
        if (c.bFrame)
            pFrame = std::make_unique<TqMatrixFrame>();
        CTqUIToolbarItemImpl toolbar(CTqString(L"TB_Draw"), CTqString(L"Draw"));
        toolbar.SetInMatrixToolbar(c.bInMatrix);
        if (pFrame)
            pFrame->m_bAccepting = c.bAccepting;
        EXPECT_EQ(toolbar.ValidateMatrixToolbarVisibility(), c.bResult);
        EXPECT_EQ(toolbar.IsInMatrixToolbar(), c.bStaysIn);
        if (pFrame && c.bInMatrix && !c.bStaysIn)
            EXPECT_EQ(pFrame->m_removed, QStringList({QStringLiteral("TB_Draw")}));
    }
}
