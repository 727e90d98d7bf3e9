#include "support/TestFolder.h"
#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"

#include "app/TqApplication.h"
#include "app/TqATFBomb.h"
#include "app/TqGraphicsStartup.h"
#include "app/TqStartup.h"

#include <crashrpt/TqCrashHandler.h>
#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>
#include <renderbase/TqGLDriverInfo.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

// A document manager that records what the start-up asks of it.
class RecordingDocumentManager : public CTqFakeDocumentManager
{
public:
    CTqDocumentImpl* NewDocument(const CTqString& templatePath, unsigned long, const OdString&,
                                 const CTqString&) override
    {
        m_news.push_back(templatePath.toQString());
        return nullptr;
    }
    CTqDocument* OpenDocument(const CTqString& path, OdCodePageId*, unsigned long,
                              const OdString&) override
    {
        m_opens.push_back(path.toQString());
        return m_pOpened;
    }

    std::vector<QString> m_news;
    std::vector<QString> m_opens;
    CTqDocument* m_pOpened = nullptr;   // what an open answers
};

class TqApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hub.m_pDocumentManager = &m_documents;
        SetTqSystemServices(&m_hub);
    }
    void TearDown() override
    {
        SetTqSystemServices(nullptr);
        CTqApplication::TakeOpenFileOnStartUp();
    }

    bool Deliver(QObject* pReceiver, QEvent* pEvent,
                 const std::function<bool(QObject*, QEvent*)>& deliver)
    {
        return CTqApplication::Deliver(pReceiver, pEvent, deliver);
    }

    CTqFakeSystemServices m_hub;
    RecordingDocumentManager m_documents;
};

std::function<bool(QObject*, QEvent*)> delivered(int& count)
{
    return [&count](QObject*, QEvent*) {
        ++count;
        return true;
    };
}

} // namespace

// Closing the application runs the exit command (cancelling whatever runs)
// and the close still reaches Qt; a close of anything else sends nothing.
TEST_F(TqApplicationTest, CloseOfTheApplicationSendsTheExitCommandOnceAndIsDelivered)
{
    int nDelivered = 0;
    QCloseEvent close;
    QObject other;
    EXPECT_TRUE(Deliver(&other, &close, delivered(nDelivered)));
    EXPECT_TRUE(m_hub.m_sends.empty());

    EXPECT_TRUE(Deliver(QCoreApplication::instance(), &close, delivered(nDelivered)));
    ASSERT_EQ(m_hub.m_sends.size(), 1u);
    EXPECT_EQ(m_hub.m_sends[0].pChain->getString(), OdString(L"^C^C_EXIT"));
    EXPECT_EQ(nDelivered, 2);
}

// No error leaves the delivery into Qt's event dispatch: with no command
// waiting, a kit error or a cancel is written to the command line, makes
// no crash report and the event counts as not handled; any other error is
// reported as a crash; an object of another thread gets nothing.
TEST_F(TqApplicationTest, ErrorsStopAtTheDeliveryAndOtherThreadsAreRefused)
{
    QObject receiver;
    QEvent event(QEvent::User);
    const int reports = CTqCrashHandler::instance()->reportCount();
    bool bDelivered = true;
    EXPECT_NO_THROW(bDelivered = Deliver(&receiver, &event, [](QObject*, QEvent*) -> bool {
        throw OdError(eInvalidInput, OdString(L"the layer is locked"));
    }));
    EXPECT_FALSE(bDelivered);
    EXPECT_NO_THROW(bDelivered = Deliver(&receiver, &event,
                                         [](QObject*, QEvent*) -> bool { throw OdEdCancel(); }));
    EXPECT_FALSE(bDelivered);
    const QStringList lines = m_hub.TakeTexts();
    ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
    EXPECT_TRUE(lines[0].contains("the layer is locked")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("Cancel")) << lines[1].toStdString();
    EXPECT_EQ(CTqCrashHandler::instance()->reportCount(), reports);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Deliver(&receiver, &event, [](QObject*, QEvent*) -> bool {
        throw std::runtime_error("index out of range");
    }));
    EXPECT_FALSE(Deliver(&receiver, &event, [](QObject*, QEvent*) -> bool { throw 42; }));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CTqCrashHandler::instance()->reportCount(), reports + 2);
    EXPECT_NE(said.find("index out of range"), std::string::npos) << said;

    QThread other;
    QObject elsewhere;
    elsewhere.moveToThread(&other);
    int nDelivered = 0;
    EXPECT_FALSE(Deliver(&elsewhere, &event, delivered(nDelivered)));
    EXPECT_EQ(nDelivered, 0);
}

// The start-up drawings: the found path opens, a missing name is reported
// and the others still open, an empty name is skipped; a new drawing only
// when none opened and the desktop asked for no file.
TEST_F(TqApplicationTest, StartupOpensWhatTheSearchFoundAndMakesANewDrawingOnlyWhenNoneOpened)
{
    TestFolder folder;
    const QString found = folder.filePath("plan.dxf");
    m_hub.m_files["plan.dxf"] = found;
    OdStaticRxObject<CTqFakeDocument> opened;
    m_documents.m_pOpened = &opened;

    CTqApplication::Startup({"missing.dxf", QString(), "plan.dxf"});
    ASSERT_EQ(m_hub.m_boxes.size(), 1u);
    EXPECT_EQ(m_hub.m_boxes[0], "Error|Cannot find drawing missing.dxf.|0");
    EXPECT_EQ(m_documents.m_opens, std::vector<QString>{found})
        << "the path the search found, not the name as given";
    EXPECT_TRUE(m_documents.m_news.empty());

    m_documents.m_pOpened = nullptr;
    CTqApplication::Startup({"plan.dxf"});
    EXPECT_EQ(m_documents.m_news, std::vector<QString>{QString()})
        << "nothing opened: a new drawing, without a template while AUTONEW is off";

    CTqApplication::SetOpenFileOnStartUp(true);
    CTqApplication::Startup({});
    EXPECT_EQ(m_documents.m_news.size(), 1u) << "the desktop's open request comes instead";
    EXPECT_FALSE(CTqApplication::TakeOpenFileOnStartUp()) << "the request is taken once";
}

// The watchdog ends a run that does not stop it in time, and only such a
// run; a stop at any time before the end lets the run go on.
TEST(CTqATFBomb, EndsOnlyARunThatDoesNotStopIt)
{
    std::atomic<int> expired{0};
    auto* pUnstopped = new CTqATFBomb(20, [&expired] { ++expired; });
    pUnstopped->start();
    ASSERT_TRUE(pUnstopped->wait(5000));
    EXPECT_EQ(expired.load(), 1);

    auto* pStopped = new CTqATFBomb(60000, [&expired] { ++expired; });
    pStopped->Stop();   // before it even waits
    pStopped->start();
    ASSERT_TRUE(pStopped->wait(5000)) << "a stop before the wait is not lost";
    auto* pStoppedLater = new CTqATFBomb(60000, [&expired] { ++expired; });
    pStoppedLater->start();
    pStoppedLater->Stop();
    ASSERT_TRUE(pStoppedLater->wait(5000));
    EXPECT_EQ(expired.load(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(TqGraphicsStartup, TheProfileFollowsTheSwitchAndTheDriver)
{
    struct Case
    {
        int options;
        const char* glProfile;
        bool bCoreDriver;
        int expected;
    };
    const Case cases[] = {
        {0x00, "", true, 0x00},       {0x80, "", true, 0x80},
        {0x80, "CORE", true, 0x00},   {0x81, "core", true, 0x01},
        {0x00, "x", true, 0x80},      {0x00, "compat", true, 0x80},
        {0x00, "", false, 0x80},      {0x00, "core", false, 0x80},
    };
    for (const Case& c : cases) {
        CTqGLDriverInfo::Answers answers;
        answers.bCoreProfile = c.bCoreDriver;
        CTqGLDriverInfo::SetAnswers(answers);
        EXPECT_EQ(TqChooseGLProfile(c.options, c.glProfile), c.expected)
            << c.options << " \"" << c.glProfile << "\" core driver " << c.bCoreDriver;
    }

    CTqGLDriverInfo::Answers answers;
    answers.major = 4;
    answers.minor = 1;
    CTqGLDriverInfo::SetAnswers(answers);
    EXPECT_EQ(TqDefaultSurfaceFormat(0).version(), qMakePair(4, 1));
    EXPECT_EQ(TqDefaultSurfaceFormat(0).profile(), QSurfaceFormat::CoreProfile);
    answers.minor = 0;
    CTqGLDriverInfo::SetAnswers(answers);
    EXPECT_EQ(TqDefaultSurfaceFormat(0).version(), qMakePair(3, 3));
    EXPECT_EQ(TqDefaultSurfaceFormat(0x80).version(), qMakePair(2, 0));
    EXPECT_EQ(TqDefaultSurfaceFormat(0x80).profile(), QSurfaceFormat::CompatibilityProfile);
    CTqGLDriverInfo::ResetAnswers();
}

// The configuration check walks the user data root down to depth 10; "."
// and ".." count at every level it visits. (A root it cannot use is shown
// through the program itself: the user data root is fixed at start.) A
// protected entry is made by the probe: a test run as root may write
// anything the file system holds.
TEST(TqStartupConfigurationCheck, WalksEveryLevelDownToDepthTen)
{
    TestFolder folder;
    const QString root = folder.filePath("appdata");
    QString nine = root;   // its entries are looked at from depth 9
    for (int i = 0; i < 9; ++i)
        nine += "/d" + QString::number(i);
    const QString ten = nine + "/d9";   // its entries would be at depth 10
    ASSERT_TRUE(QDir().mkpath(ten));
    for (const QString& path : {nine + "/deep.txt", ten + "/deeper.txt"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(WriteProtected(QDir(root), 0), QString());
    EXPECT_EQ(WriteProtected(QDir(folder.path()), 10), QString()) << "depth 10 looks no further";

    const struct
    {
        const char* why;
        QString protectedEntry;
        QString found;
    } cases[] = {
        {"the root's parent, at depth 0", root + "/..", root + "/.."},
        {"a file at depth 9", nine + "/deep.txt", nine + "/deep.txt"},
        {"a folder at depth 9", ten, ten},
        {"the folder itself at depth 9", nine + "/.", nine + "/."},
        {"a file at depth 10", ten + "/deeper.txt", QString()},
        {"the folder itself at depth 10", ten + "/.", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const TqWritableProbe previous =
            TqSetWritableProbe([&c](const QFileInfo& entry) {
                return QDir::fromNativeSeparators(entry.filePath()) != c.protectedEntry;
            });
        EXPECT_EQ(QDir::fromNativeSeparators(WriteProtected(QDir(root), 0)), c.found);
        TqSetWritableProbe(previous);
    }
}

TEST(TqStartupUpdateCheck, AnExcludedLanguageSkipsTheCheck)
{
    EXPECT_TRUE(TqIsLanguageExcluded("1033,1031", 1031));
    EXPECT_TRUE(TqIsLanguageExcluded("1033,1031", 1033));
    EXPECT_FALSE(TqIsLanguageExcluded("1033,1031", 103));
    EXPECT_FALSE(TqIsLanguageExcluded("", 0));
    EXPECT_TRUE(TqIsLanguageExcluded("1033,,7", 7));
    EXPECT_FALSE(TqIsLanguageExcluded(" 7", 7)) << "parts are compared as they stand";
}
