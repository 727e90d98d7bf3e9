#include "support/TqFakeDocument.h"
#include "support/TqPrinters.h"

#include "support/TqTestDocuments.h"

#include "app/TqSystemServicesAssembly.h"
#include "services/TqPendingOutput.h"
#include "services/TqSystemServicesImpl.h"

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqOutputDevice.h>
#include <kit/OdStaticRxObject.h>

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Appends "<name> <operation> <text>" to a log shared by several devices,
// so the order in which devices are told shows.
class LoggingDevice : public CTqOutputDevice
{
public:
    LoggingDevice(const QString& name, QStringList& log) : m_name(name), m_log(log) {}

    void WriteLine(const CTqString& text, const CTqDocument* pDocument) override
    {
        m_log << QStringLiteral("%1 line %2").arg(m_name, text.toQString());
        m_pLastDocument = pDocument;
    }
    void Write(const CTqString& text, const CTqDocument* pDocument) override
    {
        m_log << QStringLiteral("%1 write %2").arg(m_name, text.toQString());
        m_pLastDocument = pDocument;
    }

    const CTqDocument* m_pLastDocument = nullptr;

private:
    QString m_name;
    QStringList& m_log;
};

// The input of a command that asks for no command output.
class QuietParser : public CTqExpressionParser
{
public:
    explicit QuietParser(CTqDocument* pDocument) : CTqExpressionParser(pDocument, OdResBufPtr())
    {
        SuppressCommandOutput(true);
    }
    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override { pResult = pToken; }
};

// A command window that logs what it is given, showing the document the
// test chooses.
class PromptLog : public CTqCommandWindowBase
{
public:
    CTqCommandWindowContext* GetContext() override { return &m_line; }
    CTqCommandWindowContext* GetContext(const CTqDocument*) override { return &m_line; }
    CTqDocument* GetTqDocument() const override { return m_pShown; }
    void SwitchDocumentContext(CTqDocument* pDocument) override { m_pShown = pDocument; }
    void AddPrompt(const CTqString& text, const CTqDocument* pDocument) override
    {
        m_prompts << text.toQString();
        m_documents.push_back(pDocument);
    }
    bool HasLiteralInput(const CTqDocument*) override { return false; }
    void UpdateCommandLine(bool) override {}
    void EnablePostponedOutput(bool) override {}

    CTqDocument* m_pShown = nullptr;
    QStringList m_prompts;
    std::vector<const CTqDocument*> m_documents;

private:
    CTqCommandWindowContext m_line;
};

// The window is the program's for the scope; none after it.
class CommandWindowRegistration
{
public:
    explicit CommandWindowRegistration(CTqCommandWindowBase* pWindow) { SetTqCommandWindow(pWindow); }
    ~CommandWindowRegistration() { SetTqCommandWindow(nullptr); }
};

class HubOutput : public ::testing::Test
{
protected:
    CTqSystemServicesImpl m_hub{TqMakeSystemServicesParts()};
    QStringList m_log;
    LoggingDevice m_first{QStringLiteral("first"), m_log};
    LoggingDevice m_second{QStringLiteral("second"), m_log};
};

TEST_F(HubOutput, DevicesHearMessagesInRegistrationOrderOnceEach)
{
    m_hub.AddOutputDevice(&m_first);
    m_hub.AddOutputDevice(&m_second);
    m_hub.AddOutputDevice(&m_first);   // already there: no second call
    m_hub.AddOutputDevice(nullptr);

    m_hub.Write(CTqString(L"a"));
    m_hub.WriteLine(CTqString(L"b"));
    m_hub.AuditPrintReport(nullptr, CTqString(L"check"));

    EXPECT_EQ(m_log, QStringList({"first write a", "second write a", "first line b",
                                  "second line b", "first line check", "second line check"}));

    m_log.clear();
    m_hub.RemoveOutputDevice(&m_first);
    m_hub.RemoveOutputDevice(&m_first);   // not there any more: ignored
    m_hub.Write(CTqString(L"c"));
    EXPECT_EQ(m_log, QStringList({"second write c"}));
}

TEST_F(HubOutput, DevicesGetTheDocumentTheTextBelongsTo)
{
    OdStaticRxObject<CTqFakeDocument> document;
    m_hub.AddOutputDevice(&m_first);

    m_hub.WriteLine(CTqString(L"x"), &document);
    EXPECT_EQ(m_first.m_pLastDocument, &document);
    m_hub.Write(CTqString(L"y"));
    EXPECT_EQ(m_first.m_pLastDocument, nullptr);
}

TEST_F(HubOutput, ExactOutputIsForTheCommandWindowOnly)
{
    m_hub.AddOutputDevice(&m_first);

    // With no command window yet, standard error stands in for it: what a
    // command or the kit reports before the window exists is not lost.
    ::testing::internal::CaptureStderr();
    m_hub.ExactWrite(CTqString(L"prompt: "), nullptr);
    m_hub.ExactWriteLine(CTqString(L"prompt"), nullptr);
    m_hub.WriteLine(CTqString(L"kit error"));
    const std::string written = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(written, "prompt: \nprompt\n\nkit error\n");
    EXPECT_EQ(m_log, QStringList({"first line kit error"}));
}

TEST_F(HubOutput, CallsFromAWorkerThreadAreWrittenOnTheGuiThreadInTheirOrder)
{
    m_hub.AddOutputDevice(&m_first);
    PromptLog window;
    const CommandWindowRegistration registration(&window);
    OdStaticRxObject<CTqFakeDocument> document;

    std::unique_ptr<QThread> pWorker(QThread::create([this, &document] {
        m_hub.Write(CTqString(L"a"), &document);
        m_hub.WriteLine(CTqString(L"b"), &document);
        m_hub.ExactWrite(CTqString(L"c"), &document);
        m_hub.ExactWriteLine(CTqString(L"d"), &document);
    }));
    pWorker->start();
    ASSERT_TRUE(pWorker->wait());

    EXPECT_TRUE(m_log.isEmpty()) << "devices belong to the GUI thread";
    EXPECT_TRUE(window.m_prompts.isEmpty());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_log, QStringList({"first write a", "first line b"}));
    EXPECT_EQ(window.m_prompts, QStringList({"a", "\nb\n", "c", "\nd\n"}));
    EXPECT_EQ(window.m_documents, std::vector<const CTqDocument*>(4, &document));
}

TEST_F(HubOutput, MessagesAreFramedForTheWindowButNotForTheDevices)
{
    m_hub.AddOutputDevice(&m_first);
    PromptLog window;
    const CommandWindowRegistration registration(&window);
    OdStaticRxObject<CTqFakeDocument> shown;
    OdStaticRxObject<CTqFakeDocument> other;
    window.m_pShown = &shown;

    m_hub.WriteLine(CTqString(L"T"), &other);
    m_hub.Write(CTqString(L"U"));
    m_hub.ExactWriteLine(CTqString(L"V"), &other);
    m_hub.ExactWrite(CTqString(L"W"), nullptr);

    EXPECT_EQ(m_log, QStringList({"first line T", "first write U"}));
    EXPECT_EQ(window.m_prompts, QStringList({"\nT\n", "U", "\nV\n", "W"}));
    // A message without a document belongs to the one the window shows; exact
    // output is passed on as given.
    EXPECT_EQ(window.m_documents,
              (std::vector<const CTqDocument*>{&other, &shown, &other, nullptr}));
    EXPECT_EQ(m_first.m_pLastDocument, &shown);
}

// A message without a document goes to the drawing the command window
// shows, else the active one; the input that drawing reads now may silence
// messages (not prompts).
TEST_F(HubOutput, MessagesFollowTheActiveDrawingAndItsEchoSwitch)
{
    m_hub.AddOutputDevice(&m_first);
    CTqDocumentImpl* pActive = TqMakeTestDocument(*m_hub.GetTqDocumentManagerImpl());
    PromptLog window;
    const CommandWindowRegistration registration(&window);

    m_hub.Write(CTqString(L"a"));
    EXPECT_EQ(m_first.m_pLastDocument, pActive) << "the window shows none";

    QuietParser quiet(pActive);
    pActive->GetTqInputPointManager()->SetParameterParser(&quiet);
    m_hub.Write(CTqString(L"b"));
    m_hub.WriteLine(CTqString(L"c"), pActive);
    m_hub.ExactWrite(CTqString(L"prompt"), pActive);
    pActive->GetTqInputPointManager()->SetParameterParser(nullptr);

    EXPECT_EQ(m_log, QStringList({"first write a"}));
    EXPECT_EQ(window.m_prompts, QStringList({"a", "prompt"}));
}

TEST_F(HubOutput, OutputBeforeTheWindowReachesItOnceItIsThere)
{
    OdStaticRxObject<CTqFakeDocument> early;
    OdStaticRxObject<CTqFakeDocument> shown;
    ::testing::internal::CaptureStderr();
    m_hub.WriteLine(CTqString(L"loaded"), &early);
    m_hub.ExactWrite(CTqString(L"no drawing yet"), nullptr);
    m_hub.ExactWrite(CTqString(L"after it"), &early);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nloaded\nno drawing yet" "after it");

    PromptLog window;
    const CommandWindowRegistration registration(&window);
    m_hub.FlushKeptOutput();
    // The text of no drawing waits for one, and so does all that came
    // after it: the order stays.
    EXPECT_EQ(window.m_prompts, QStringList({"\nloaded\n"}));

    window.m_pShown = &shown;
    m_hub.ExactWrite(CTqString(L"now"), &shown);
    EXPECT_EQ(window.m_prompts,
              QStringList({"\nloaded\n", "no drawing yet", "after it", "now"}));
    EXPECT_EQ(window.m_documents,
              (std::vector<const CTqDocument*>{&early, &shown, &early, &shown}));

    window.m_prompts.clear();
    m_hub.FlushKeptOutput();
    EXPECT_TRUE(window.m_prompts.isEmpty()) << "written once";
}

TEST_F(HubOutput, AProgramWithoutAWindowKeepsOnlyTheNewestTexts)
{
    OdStaticRxObject<CTqFakeDocument> document;
    ::testing::internal::CaptureStderr();
    const int count = static_cast<int>(CTqPendingOutput::kMaxKept) + 5;
    for (int i = 0; i < count; ++i)
        m_hub.ExactWrite(CTqString(QString::number(i) + ' '), &document);
    ::testing::internal::GetCapturedStderr();

    PromptLog window;
    const CommandWindowRegistration registration(&window);
    m_hub.FlushKeptOutput();
    ASSERT_EQ(window.m_prompts.size(), static_cast<int>(CTqPendingOutput::kMaxKept));
    EXPECT_EQ(window.m_prompts.front(), "5 ");
    EXPECT_EQ(window.m_prompts.back(), QString::number(count - 1) + ' ');
}

TEST(PendingOutput, ADestroyedDocumentTakesItsTextsAlong)
{
    std::vector<CTqString> written;
    OdStaticRxObject<CTqPendingOutput> pending(
        [&written](const CTqPendingOutput::Entry& entry) { written.push_back(entry.text); });
    OdStaticRxObject<CTqFakeDocument> closed;
    OdStaticRxObject<CTqFakeDocument> open;

    pending.Keep(CTqString(L"1"), &closed);
    pending.Keep(CTqString(L"2"), &open);
    pending.Keep(CTqString(L"3"), nullptr);
    std::unique_ptr<QThread> pWorker(QThread::create([&] {
        pending.Queue({CTqPendingOutput::Kind::kWrite, CTqString(L"4"), &closed});
        pending.Queue({CTqPendingOutput::Kind::kWrite, CTqString(L"5"), &open});
    }));
    pWorker->start();
    ASSERT_TRUE(pWorker->wait());

    pending.DocumentDestroyed(&closed, CTqString());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(written, std::vector<CTqString>({CTqString(L"5")}));
    std::vector<const CTqDocument*> kept;
    for (; pending.HasKept(); pending.DropOldestKept())
        kept.push_back(pending.OldestKept().pDocument);
    EXPECT_EQ(kept, (std::vector<const CTqDocument*>{&open, nullptr}));
}

} // namespace
