#include "support/TqBodyCommand.h"
#include "support/TqCommandWindowFixture.h"
#include "support/TqDocumentParts.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqScopedTestCustomization.h"

#include <commands/TqCommandWindow.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqPredefinedShortcut.h>

#include <commandsbase/NoteEditorCommandSettings.h>
#include <commandsbase/TqTableEditor.h>

#include <kernel/TqDocument.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqUI.h>
#include <kernel/TqUtils.h>

#include <renderbase/TqDisplayDeviceImpl.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTest>

#include <functional>

namespace {

constexpr const OdChar* kCaughtGroup = L"TQ_FIXED_KEYS_CAUGHT";

// What one key press did.
struct Outcome
{
    QStringList sent;    // caught commands that ran, with what they read
    QStringList texts;   // command-line output
    int updates = 0;     // view updates of the active drawing
};

} // namespace

// The main window, shown and active, over one open drawing; help and the
// drafting options are caught as commands: help writes down whether its
// output, its name and the history were off ("HELP 1 1 1"), the drafting
// options the page they were asked for.
class TqPredefinedShortcutTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_hub.m_pMainFrame = m_pMainWindow.get();
        Catch(L"_HELP", [] {
            const CTqExecutionContext* pContext =
                CTqExecutionContext::GetActiveTqExecutionContext();
            const CTqExpressionParser* pParser =
                pContext ? pContext->GetTqExpressionParser() : nullptr;
            if (!pParser)
                return QStringLiteral("HELP without parser");
            return QStringLiteral("HELP %1 %2 %3")
                .arg(int(pParser->IsCommandOutputSuppressed()))
                .arg(int(pParser->IsCommandNamesSuppressed()))
                .arg(int(pParser->IsHistoryDisabled()));
        });
        Catch(L"_+DRAFTINGOPTIONS", [] {
            int page = -1;
            TqGetInt(ACTIVE_DOCUMENT(), L"Page", &page);
            return QStringLiteral("+DRAFTINGOPTIONS %1").arg(page);
        });
        m_pMainWindow->show();
        QApplication::setActiveWindow(m_pMainWindow.get());
    }

    void TearDown() override
    {
        NOTE_EDITOR_COMMAND_SETTINGS_CLS::SetEditorTrackerObject(m_pDocument, nullptr);
        CTqTableEditor::InstallEditor(nullptr, {});
        odedRegCmds()->removeGroup(kCaughtGroup);
        m_hub.m_pMainFrame = nullptr;
        TqCommandWindowFixture::TearDown();
    }

    void Catch(const OdString& global, std::function<QString()> read)
    {
        OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
        pCommand->Init(kCaughtGroup, global, [this, read] { m_sent << read(); });
        odedRegCmds()->addCommand(pCommand);
    }

    int Updates() const { return m_pDocument->GetTqDisplayDevice()->GetUpdateRequestCount(); }

    Outcome Press(int key, QWidget* pTarget = nullptr)
    {
        m_sent.clear();
        m_hub.TakeTexts();
        const int before = Updates();
        QTest::keyClick(pTarget ? pTarget : m_pMainWindow.get(), Qt::Key(key));
        return {m_sent, m_hub.TakeTexts(), Updates() - before};
    }

    int Drawing(const OdChar* name) const
    {
        const OdResBufPtr pValue = static_cast<CTqDocument*>(m_pDocument)->baseDatabase()->getSysVar(name);
        return pValue->restype() == OdResBuf::kRtInt16 ? pValue->getInt16()
                                                       : (pValue->getBool() ? 1 : 0);
    }
    void SetDrawing(const OdChar* name, int value)
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
        pValue->setInt16(OdInt16(value));
        static_cast<CTqDocument*>(m_pDocument)->baseDatabase()->setSysVar(name, pValue.get());
    }

    QStringList m_sent;
};

TEST_F(TqPredefinedShortcutTest, EachFunctionKeyDoesItsJob)
{
    const int off = CTqUtils::ConvertToOSMODE(15);
    CTqHostAppServicesImpl* pHost = m_pHost.get();
    using Read = std::function<int()>;
    struct Row
    {
        const char* why;
        int key;
        std::function<void()> before;
        Read read;   // the variable the key changes
        int expected;
        QStringList sent;
        QStringList texts;
        int updates;
    };
    const Read osmode = [pHost] { return pHost->getOSMODE(); };
    const Read tabmode = [pHost] { return pHost->getTABMODE(); };
    const Read ucsdetect = [pHost] { return pHost->getUCSDETECT(); };
    const Read dynasnap = [pHost] { return pHost->getDYNASNAP(); };
    const Read dynmode = [pHost] { return pHost->getDYNMODE(); };
    const auto text = [](const char* message) {
        return QStringList{QStringLiteral(" &lt;%1&gt;\r").arg(QLatin1String(message))};
    };
    const Row rows[] = {
        {"F1 asks for help, quietly", Qt::Key_F1, [] {}, osmode, 37, {"HELP 1 1 1"}, {}, 1},
        {"F3 without snap modes opens the options", Qt::Key_F3, [pHost] { pHost->setOSMODE(0); },
         osmode, 0, {"+DRAFTINGOPTIONS 0"}, {}, 0},
        {"F3 switches running snaps off", Qt::Key_F3, [pHost] { pHost->setOSMODE(37); }, osmode,
         37 | off, {}, text("ESnaps Off"), 1},
        {"F3 switches them on again", Qt::Key_F3,
         [pHost, off] { pHost->setOSMODE(short(37 | off)); }, osmode, 37, {}, text("ESnaps On"),
         1},
        {"F4 from 0", Qt::Key_F4, [pHost] { pHost->setTABMODE(0); }, tabmode, 1, {}, {}, 1},
        {"F4 from 1", Qt::Key_F4, [pHost] { pHost->setTABMODE(1); }, tabmode, 0, {}, {}, 1},
        {"F6 off", Qt::Key_F6, [pHost] { pHost->setUCSDETECT(1); }, ucsdetect, 0, {},
         text("Dynamic CCS Off"), 1},
        {"F6 on", Qt::Key_F6, [pHost] { pHost->setUCSDETECT(0); }, ucsdetect, 1, {},
         text("Dynamic CCS On"), 1},
        {"F7 grid on", Qt::Key_F7, [this] { SetDrawing(L"GRIDMODE", 0); },
         [this] { return Drawing(L"GRIDMODE"); }, 1, {}, text("Grid On"), 1},
        {"F7 grid off", Qt::Key_F7, [this] { SetDrawing(L"GRIDMODE", 1); },
         [this] { return Drawing(L"GRIDMODE"); }, 0, {}, text("Grid Off"), 1},
        {"F8 ortho on", Qt::Key_F8, [this] { SetDrawing(L"ORTHOMODE", 0); },
         [this] { return Drawing(L"ORTHOMODE"); }, 1, {}, text("Ortho On"), 1},
        {"F9 snap on", Qt::Key_F9, [this] { SetDrawing(L"SNAPMODE", 0); },
         [this] { return Drawing(L"SNAPMODE"); }, 1, {}, text("Snap On"), 1},
        {"F9 snap off", Qt::Key_F9, [this] { SetDrawing(L"SNAPMODE", 1); },
         [this] { return Drawing(L"SNAPMODE"); }, 0, {}, text("Snap Off"), 1},
        {"F10 polar off", Qt::Key_F10, [pHost] { pHost->setDYNASNAP(63); }, dynasnap, 63 & ~8,
         {}, text("Polar Off"), 1},
        {"F10 polar on", Qt::Key_F10, [pHost] { pHost->setDYNASNAP(16); }, dynasnap, 24, {},
         text("Polar On"), 1},
        {"F11 tracking off", Qt::Key_F11, [pHost] { pHost->setDYNASNAP(63); }, dynasnap,
         63 & ~16, {}, text("ETrack Off"), 1},
        {"F11 tracking on", Qt::Key_F11, [pHost] { pHost->setDYNASNAP(8); }, dynasnap, 24, {},
         text("ETrack On"), 1},
        {"F12 from 0: 1, silently", Qt::Key_F12, [pHost] { pHost->setDYNMODE(0); }, dynmode, 1,
         {}, {}, 1},
        {"F12 from 3: off", Qt::Key_F12, [pHost] { pHost->setDYNMODE(3); }, dynmode, -3, {},
         text("QInput Off"), 1},
        {"F12 from -3: on", Qt::Key_F12, [pHost] { pHost->setDYNMODE(-3); }, dynmode, 3, {},
         text("QInput On"), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        pHost->setOSMODE(37);
        row.before();
        const Outcome outcome = Press(row.key);
        EXPECT_EQ(row.read(), row.expected);
        EXPECT_EQ(outcome.sent, row.sent);
        EXPECT_EQ(outcome.texts, row.texts);
        EXPECT_EQ(outcome.updates, row.updates);
    }
}

// F2 shows the floating text window, and hides it again while the user
// works in it.
TEST_F(TqPredefinedShortcutTest, F2TogglesTheTextWindow)
{
    EXPECT_EQ(Press(Qt::Key_F2).updates, 1);
    CTqCommandWindow* pFloating = m_pWindow->GetSecondCommandWindow();
    ASSERT_NE(pFloating, nullptr);
    EXPECT_TRUE(pFloating->isVisible());

    QApplication::setActiveWindow(pFloating->window());
    pFloating->setFocus();
    ASSERT_TRUE(m_pMainWindow->IsTextWindowVisible());
    auto* pF2 = m_pMainWindow->findChild<CTqPredefinedShortcut*>(QStringLiteral("F2"));
    ASSERT_NE(pF2, nullptr);
    emit pF2->activated();
    EXPECT_FALSE(pFloating->isVisible());
}

TEST_F(TqPredefinedShortcutTest, F5WalksTheIsometricPlanesRoundToTop)
{
    SetDrawing(L"SNAPISOPAIR", 0);
    QStringList texts;
    int updates = 0;
    for (int press = 0; press < 3; ++press) {
        const Outcome outcome = Press(Qt::Key_F5);
        texts << outcome.texts;
        updates += outcome.updates;
    }
    EXPECT_EQ(texts, QStringList({" &lt;IsometricPlane Top&gt;\r",
                                  " &lt;IsometricPlane Right&gt;\r",
                                  " &lt;IsometricPlane Left&gt;\r"}));
    EXPECT_EQ(Drawing(L"SNAPISOPAIR"), 0);
    EXPECT_EQ(updates, 3);
}

// While text is edited in place every key but F1 belongs to the editor; a
// table editor that uses a key keeps it from its fixed job.
TEST_F(TqPredefinedShortcutTest, EditorsInPlaceKeepTheKeys)
{
    QObject tracker;
    NOTE_EDITOR_COMMAND_SETTINGS_CLS::SetEditorTrackerObject(m_pDocument, &tracker);
    SetDrawing(L"GRIDMODE", 0);
    for (int key = Qt::Key_F2; key <= Qt::Key_F12; ++key) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const Outcome outcome = Press(key);
        EXPECT_TRUE(outcome.sent.isEmpty());
        EXPECT_TRUE(outcome.texts.isEmpty());
        EXPECT_EQ(outcome.updates, 0);
    }
    EXPECT_EQ(Drawing(L"GRIDMODE"), 0);
    const Outcome help = Press(Qt::Key_F1);
    EXPECT_EQ(help.sent, QStringList({"HELP 1 1 1"}));
    EXPECT_EQ(help.updates, 1);
    NOTE_EDITOR_COMMAND_SETTINGS_CLS::SetEditorTrackerObject(m_pDocument, nullptr);

    QStringList offered;
    CTqTableEditor::InstallEditor(m_pDocument, [&offered](const QKeySequence& key) {
        offered << key.toString();
        return key == QKeySequence(Qt::Key_F7);
    });
    const Outcome taken = Press(Qt::Key_F7);
    EXPECT_EQ(Drawing(L"GRIDMODE"), 0);
    EXPECT_TRUE(taken.texts.isEmpty());
    EXPECT_EQ(taken.updates, 0);
    const Outcome passed = Press(Qt::Key_F8);
    EXPECT_EQ(passed.texts, QStringList({" &lt;Ortho On&gt;\r"}));
    EXPECT_EQ(offered, QStringList({"F7", "F8"}));
}

// Help goes out before anything looks at the open drawings; with none
// open nothing else happens. The manager lists no drawing but still names
// the active one, so that help has a drawing to reach.
TEST_F(TqPredefinedShortcutTest, WithoutDrawingOnlyHelpIsSent)
{
    struct CTqNoDrawings : CTqFakeDocumentManager
    {
        OdUInt16 GetDocumentCount() const override { return 0; }
    } none;
    none.m_pActiveDocument = m_pDocument;
    m_hub.m_pDocumentManager = &none;
    SetDrawing(L"GRIDMODE", 0);
    const Outcome help = Press(Qt::Key_F1);
    const Outcome grid = Press(Qt::Key_F7);
    m_hub.m_pDocumentManager = m_pManager.get();
    EXPECT_EQ(help.sent, QStringList({"HELP 1 1 1"}));
    EXPECT_EQ(help.updates + grid.updates, 0);
    EXPECT_TRUE(grid.texts.isEmpty());
    EXPECT_EQ(Drawing(L"GRIDMODE"), 0);
}

TEST_F(TqPredefinedShortcutTest, WidgetsGetTheFixedKeysTheyLack)
{
    QStringList names;
    for (const CTqPredefinedShortcut* pShortcut :
         m_pMainWindow->findChildren<CTqPredefinedShortcut*>(QString(),
                                                             Qt::FindDirectChildrenOnly))
        names << pShortcut->objectName();
    EXPECT_EQ(names, QStringList({"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
                                  "F11", "F12"}));

    TqScopedTestCustomization customization;
    // The floating command window asks for its shortcuts as it is made.
    m_pWindow->ShowSecondWindow(true);
    CTqCommandWindow* pFloating = m_pWindow->GetSecondCommandWindow();
    ASSERT_NE(pFloating, nullptr);
    ASSERT_NE(pFloating->findChild<CTqPredefinedShortcut*>(QStringLiteral("F7")), nullptr);
    SetDrawing(L"GRIDMODE", 0);
    QApplication::setActiveWindow(pFloating->window());
    const Outcome outcome = Press(Qt::Key_F7, pFloating);
    EXPECT_EQ(Drawing(L"GRIDMODE"), 1);
    EXPECT_EQ(outcome.texts, QStringList({" &lt;Grid On&gt;\r"}));

    QWidget customised;
    new QShortcut(QKeySequence(Qt::Key_F7), &customised);
    customised.findChild<QShortcut*>()->setObjectName(QStringLiteral("F7"));
    customization.UI()->CreateShortcutsForWidget(&customised);
    EXPECT_EQ(customised.findChildren<CTqPredefinedShortcut*>().size(), 11);
    EXPECT_EQ(customised.findChild<CTqPredefinedShortcut*>(QStringLiteral("F7")), nullptr);
}
