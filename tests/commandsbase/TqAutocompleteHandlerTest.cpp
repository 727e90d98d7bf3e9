#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <commandsbase/TqAutoUpdateManager.h>
#include <commandsbase/TqAutocompleteContainer.h>
#include <commandsbase/TqAutocompleteHandler.h>
#include <kernel/TqCustomEvent.h>
#include <kit/OdEdCommand.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>

#include <QCoreApplication>
#include <QItemSelection>
#include <QListWidget>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class NamedCommand : public OdEdCommand
{
public:
    NamedCommand(OdString group, OdString local) : m_group(std::move(group)), m_local(std::move(local))
    {
    }
    const OdString groupName() const override { return m_group; }
    const OdString globalName() const override { return OdString(L"_") + m_local; }
    const OdString localName() const override { return m_local; }
    void execute(OdEdCommandContext*) override {}

private:
    OdString m_group;
    OdString m_local;
};

// A command line as the list sees it: a widget with the three slots the
// list connects by name, counting what reaches them.
class SlotLine : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    int m_nSelections = 0;
public slots:
    void slot_itemEntered(const QModelIndex&) {}
    void slot_handleSelectionChanged(const QItemSelection&) { ++m_nSelections; }
    void slot_processSearchItem(const QModelIndex&) {}
};

class AutocompleteList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_kitServices);
        // Two groups register LINE; one names its command in lower case.
        for (const auto& [group, name] : {std::pair{L"DRAW", L"LINE"}, {L"DRAW", L"CIRCLE"},
                                          {L"INQUIRY", L"list"}, {L"SETUP", L"LIMITS"},
                                          {L"EXPRESS", L"LINE"}}) {
            odedRegCmds()->addCommand(
                OdRxObjectImpl<NamedCommand>::createObject(OdString(group), OdString(name)));
        }
        m_pWindow = std::make_unique<QWidget>();
        m_pWindow->resize(400, 300);
        m_pLine = new SlotLine(m_pWindow.get());
        m_pLine->setGeometry(0, 270, 400, 30);
        m_pWindow->show();
        CTqAutocompleteHandler::create();
    }
    void TearDown() override
    {
        CTqAutocompleteHandler::destroy();
        m_pWindow.reset();
        m_kit.Stop();
    }

    static QStringList Entries(const CTqAutocompleteContainer* pContainer)
    {
        QStringList entries;
        for (int row = 0; row < pContainer->listWidget()->count(); ++row)
            entries.append(pContainer->listWidget()->item(row)->text());
        return entries;
    }

    OdRxObjectImpl<OdRxSystemServices> m_kitServices;
    TqTestKitSession m_kit;
    std::unique_ptr<QWidget> m_pWindow;
    SlotLine* m_pLine = nullptr;
};

} // namespace

TEST_F(AutocompleteList, OffersTheRegisteredNamesThatBeginWithTheFirstWord)
{
    CTqAutocompleteHandler* pHandler = CTqAutocompleteHandler::getInstance();
    ASSERT_NE(pHandler, nullptr);
    pHandler->pushWidgetInAutocomplete(m_pWindow.get(), m_pLine);
    CTqAutocompleteContainer* pContainer = pHandler->getAutocompleteContainer();
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(pContainer->owner(), m_pWindow.get());

    struct Row
    {
        const char* why;
        QString text;
        bool bShow;
        QStringList entries;
        bool bVisible;
    };
    const QStringList li{"LIMITS", "LINE", "LIST"};
    const Row rows[] = {
        {"case-insensitive, upper-cased, sorted, a name of two groups once", "li", true, li, true},
        {"only the first word counts", "LI 0,0", true, li, true},
        {"leading blanks are not part of the word", "  ci", true, {"CIRCLE"}, true},
        {"a whole name still matches itself", "line", true, {"LINE"}, true},
        {"nothing matches: the list hides", "zz", true, {}, false},
        {"empty text offers nothing", "", true, {}, false},
        {"filled but not shown when not asked to", "li", false, li, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        pHandler->displayList(row.text, row.bShow);
        EXPECT_EQ(Entries(pContainer), row.entries);
        EXPECT_EQ(pContainer->isListVisible(), row.bVisible);
    }

    pHandler->displayList("li", true);
    pHandler->hideAutoCompleteContainer();
    EXPECT_FALSE(pContainer->isListVisible());
}

TEST_F(AutocompleteList, ReachesTheAttachedLineOnlyWhileConnected)
{
    CTqAutocompleteHandler* pHandler = CTqAutocompleteHandler::getInstance();
    pHandler->pushWidgetInAutocomplete(m_pWindow.get(), m_pLine);
    CTqAutocompleteContainer* pContainer = pHandler->getAutocompleteContainer();
    EXPECT_FALSE(pContainer->isConnectionRemoved());
    EXPECT_EQ(pContainer->attachedLine(), m_pLine);

    pHandler->displayList("li", true);
    pContainer->listWidget()->setCurrentRow(1);
    EXPECT_EQ(m_pLine->m_nSelections, 1);

    // Enter on the line: the list goes and stops talking to the line until
    // the line attaches again.
    pContainer->removedAutoCompleteListNotification();
    EXPECT_TRUE(pContainer->isConnectionRemoved());
    EXPECT_FALSE(pContainer->isListVisible());
    pContainer->listWidget()->setCurrentRow(2);
    EXPECT_EQ(m_pLine->m_nSelections, 1);

    pHandler->pushWidgetInAutocomplete(m_pWindow.get(), m_pLine);
    EXPECT_FALSE(pContainer->isConnectionRemoved());
    pContainer->listWidget()->setCurrentRow(0);
    EXPECT_EQ(m_pLine->m_nSelections, 2);

    // Another line takes the list over; the first one hears nothing more.
    SlotLine other(m_pWindow.get());
    pHandler->pushWidgetInAutocomplete(m_pWindow.get(), &other);
    pContainer->listWidget()->setCurrentRow(1);
    EXPECT_EQ(m_pLine->m_nSelections, 2);
    EXPECT_EQ(other.m_nSelections, 1);

    // A widget without the slots is attached but never connected.
    QWidget plain(m_pWindow.get());
    pHandler->pushWidgetInAutocomplete(m_pWindow.get(), &plain);
    EXPECT_TRUE(pContainer->isConnectionRemoved());
}

TEST_F(AutocompleteList, OutlivesTheWindowItWasMadeFor)
{
    CTqAutocompleteHandler* pHandler = CTqAutocompleteHandler::getInstance();
    pHandler->pushWidgetInAutocomplete(m_pWindow.get(), m_pLine);
    pHandler->displayList("li", true);
    CTqAutocompleteContainer* pContainer = pHandler->getAutocompleteContainer();

    m_pWindow.reset();   // takes the list widget and the line along
    EXPECT_EQ(pContainer->owner(), nullptr);
    EXPECT_EQ(pContainer->listWidget(), nullptr);
    EXPECT_TRUE(pContainer->isConnectionRemoved());
    EXPECT_FALSE(pContainer->isListVisible());
    pHandler->displayList("li", true);
    pHandler->removeAutocompleteContainer(true);
    EXPECT_EQ(pHandler->getAutocompleteContainer(), nullptr);
}

TEST(AutoUpdateManager, RecordsEachTimeTheCommandWindowWasShown)
{
    CTqAutoUpdateManager* pManager = GetTqAutoUpdateManager();
    ASSERT_NE(pManager, nullptr);
    EXPECT_EQ(GetTqAutoUpdateManager(), pManager) << "one per program";
    const int before = pManager->shownCount();

    QCoreApplication::postEvent(pManager, new CTqCustomEvent(CTqCustomEvent::kCommandWindowShown,
                                                             nullptr));
    QCoreApplication::postEvent(pManager, new CTqCustomEvent(CTqCustomEvent::kInputToken, nullptr));
    QCoreApplication::postEvent(pManager, new CTqCustomEvent(CTqCustomEvent::kCommandWindowShown,
                                                             nullptr));
    QCoreApplication::sendPostedEvents(pManager);

    EXPECT_EQ(pManager->shownCount(), before + 2);
    EXPECT_TRUE(pManager->lastShown().isValid());
}

#include "TqAutocompleteHandlerTest.moc"
