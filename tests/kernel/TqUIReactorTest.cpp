#include <kernel/TqUI.h>
#include <kernel/TqUIGroup.h>
#include <kernel/TqUIReactor.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A manager with no customisation of its own but two groups.
class TwoGroupsUI : public CTqUI
{
public:
    class Group : public CTqUIGroup
    {
    public:
        explicit Group(const wchar_t* name) : m_name(name) {}
        CTqString GetId() const override { return m_name; }
        CTqString GetName() const override { return m_name; }
        CTqUIToolbarItemCollection* GetToolbars() const override { return nullptr; }
        CTqUIItemDefinition* FindDefinition(const CTqString&) const override { return nullptr; }

    private:
        CTqString m_name;
    };

    std::vector<CTqUIGroup*> GetUIGroups() const override
    {
        return {const_cast<Group*>(&m_first), const_cast<Group*>(&m_second)};
    }
    bool HasWorkspace(const CTqString&) const override { return false; }
    bool HasCurrentWorkspace() const override { return false; }
    CTqString GetCurrentWorkspaceName() const override { return CTqString(); }
    void ResetWorkspace(const CTqString&) override {}
    void Load(CTqSettings*) override {}
    void Save(CTqSettings*) override {}
    void LoadToolBarLayout(CTqSettings*, const CTqString&) override {}
    void SaveToolBarLayout(CTqSettings*, const CTqString&) override {}
    void RestoreState() override {}
    void SaveState(CTqSettings*) override {}
    void TakeLayoutFromWorkspace() override {}
    void Update(bool) override {}
    void SetCleanScreenState(bool) override {}
    void CreateShortcutsForWidget(QWidget*) override {}
    CTqUIMenuItem* GetMenuSectionItem(int) const override { return nullptr; }
    void SetMenuSectionItem(int, CTqUIMenuItem*) override {}
    CTqUIMenuItem* FindMenuByAlias(const CTqString&) const override { return nullptr; }
    void PopupMenu(CTqUIMenuItem*, QWidget*, const QPoint&) override {}

    Group m_first{L"First"};
    Group m_second{L"Second"};
};

class LoggingReactor : public CTqUIReactor
{
public:
    LoggingReactor(const char* name, QStringList& log) : m_name(name), m_log(log) {}
    void OnToolbarVisibilityChanged(CTqUIToolbarItem*, bool bVisible) override
    {
        m_log << QStringLiteral("%1 %2").arg(m_name).arg(bVisible);
        if (m_pUIToLeave)
            m_pUIToLeave->RemoveReactor(this);
    }
    void OnToolbarWidgetCreated(CTqUIToolbarItem*, QToolBar*) override
    {
        m_log << QStringLiteral("%1 created").arg(m_name);
    }

    CTqUI* m_pUIToLeave = nullptr;

private:
    QString m_name;
    QStringList& m_log;
};

} // namespace

TEST(TqUIReactorTest, AGroupIsFoundByItsExactName)
{
    TwoGroupsUI ui;
    EXPECT_EQ(ui.GetGroup(CTqString(L"Second")), &ui.m_second);
    EXPECT_EQ(ui.GetGroup(CTqString(L"second")), nullptr);
    EXPECT_EQ(ui.GetGroup(CTqString(L"")), nullptr);
}

// Observers hear in the order they came, once each however often they
// were added; one may leave while it is told without the others missing
// their turn.
TEST(TqUIReactorTest, ObserversAreToldInOrderAndMayLeaveWhileTold)
{
    TwoGroupsUI ui;
    QStringList log;
    LoggingReactor first("first", log);
    LoggingReactor second("second", log);
    ui.AddReactor(&first);
    ui.AddReactor(&second);
    ui.AddReactor(&first);
    first.m_pUIToLeave = &ui;

    ui.Fire_OnToolbarVisibilityChnaged(nullptr, true);
    ui.Fire_OnToolbarWidgetCreated(nullptr, nullptr);
    ui.Fire_OnToolbarVisibilityChnaged(nullptr, false);

    EXPECT_EQ(log, QStringList({"first 1", "second 1", "second created", "second 0"}));
}
