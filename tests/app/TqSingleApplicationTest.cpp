#include "support/TqCommandWindowFixture.h"
#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <app/TqSingleApplication.h>
#include <app/TqSingleInstanceChannel.h>

#include <macos/TqLocalMessagePort.h>

#include <kit/OdError.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <atomic>
#include <thread>

namespace {

constexpr const char* kChannel = "CAD Application";

// Runs a send on another thread, as a second start would, while this
// thread's loop lets the running instance receive.
bool SendFromOtherThread(CTqSingleInstanceChannel& sender, const QString& message)
{
    QEventLoop loop;
    std::atomic<bool> bSent{false};
    std::thread thread([&] {
        bSent = sender.sendMessage(message, 5000);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);   // guards against a hang only
    loop.exec();
    thread.join();
    return bSent;
}

} // namespace

TEST(TqSingleApplicationMessage, EveryArgumentQuotedAndFollowedByABlank)
{
    struct Row { const char* why; QStringList arguments; QString message; };
    const Row rows[] = {
        {"a second start naming one drawing", {"/opt/p/Plandrel", "/home/a/plan.dxf"},
         "\"/opt/p/Plandrel\" \"/home/a/plan.dxf\" "},
        {"blanks stay inside their quotes", {"/opt/p/Plandrel", "/a b/c d.dxf", "-nologo"},
         "\"/opt/p/Plandrel\" \"/a b/c d.dxf\" \"-nologo\" "},
        {"an empty argument still counts", {"/opt/p/Plandrel", ""}, "\"/opt/p/Plandrel\" \"\" "},
        {"no arguments, no text", {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(CTqSingleApplication::BuildMessage(row.arguments), row.message);
    }
    EXPECT_EQ(CTqSingleApplication::BuildFileOpenMessage("/a b/c.dxf"),
              "\"" + QCoreApplication::applicationFilePath() + "\" \"/a b/c.dxf\"");
}

// Channels of a test listen and send in the test's own folder.
class TqSingleInstanceChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        CTqLocalMessagePort::SetRuntimeFolder(m_folder.path());
        CTqSingleApplication::TakeOpenFileOnStartUp();
    }
    void TearDown() override { CTqLocalMessagePort::SetRuntimeFolder(QString()); }

    void Record(CTqSingleInstanceChannel& channel)
    {
        QObject::connect(&channel, &CTqSingleInstanceChannel::messageReceived, &channel,
                         [this](const QString& message, bool& bHandled) {
                             EXPECT_FALSE(bHandled);
                             m_received << message;
                         });
    }

    TestFolder m_folder;
    QStringList m_received;
};

TEST_F(TqSingleInstanceChannelTest, SecondStartHandsItsCommandLineToTheRunningInstance)
{
    auto pRunning = std::make_unique<CTqSingleInstanceChannel>(kChannel);
    Record(*pRunning);
    ASSERT_TRUE(pRunning->initialize(false));

    CTqSingleInstanceChannel second(kChannel);
    EXPECT_FALSE(second.initialize(false)) << "the running instance keeps the channel";
    const QString message = CTqSingleApplication::BuildMessage(
        {"/opt/p/Plandrel", QString::fromUtf8("/home/ø/Grundriß.dxf")});
    EXPECT_TRUE(SendFromOtherThread(second, message));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_received.isEmpty()) << "a message waits until a window can take it";
    QWidget window;
    pRunning->setActivationWindow(&window);
    pRunning->SendMessage();
    EXPECT_EQ(m_received, QStringList({message}));

    // Once the running instance is gone, a start goes on by itself.
    pRunning.reset();
    EXPECT_FALSE(second.sendMessage(message, 5000));
    EXPECT_TRUE(second.initialize(false));
}

// A process numbers what it sends 1, 2, 3 ...: the count starts at 0 and
// each message carries the count after it.
TEST_F(TqSingleInstanceChannelTest, MessagesAreNumberedInSequence)
{
    CTqLocalMessagePort running;
    std::vector<quint32> ids;
    QObject::connect(&running, &CTqLocalMessagePort::messageReceived, &running,
                     [&ids](quint32 id, const QString&) { ids.push_back(id); });
    ASSERT_TRUE(running.Listen(kChannel));

    CTqSingleInstanceChannel sender(kChannel);
    const quint32 before = CTqSingleInstanceChannel::MessageCount();
    EXPECT_TRUE(SendFromOtherThread(sender, "one"));
    EXPECT_TRUE(SendFromOtherThread(sender, "two"));
    EXPECT_EQ(ids, std::vector<quint32>({before + 1, before + 2}));
    EXPECT_EQ(CTqSingleInstanceChannel::MessageCount(), before + 2);
}

TEST_F(TqSingleInstanceChannelTest, FileRequestsWaitForTheActivationWindowAndKeepTheirOrder)
{
    CTqSingleInstanceChannel channel(kChannel);
    Record(channel);
    CTqSingleApplication::HandleFileOpen(channel, "/d/one.dxf");
    CTqSingleApplication::HandleFileOpen(channel, "/d/two.dxf");
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_received.isEmpty());
    EXPECT_EQ(channel.PendingCount(), 2);
    EXPECT_TRUE(CTqSingleApplication::TakeOpenFileOnStartUp());
    EXPECT_FALSE(CTqSingleApplication::TakeOpenFileOnStartUp()) << "read once";

    QWidget window;
    channel.setActivationWindow(&window);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_received.size() == 2; }, 10000));
    EXPECT_EQ(m_received, QStringList({CTqSingleApplication::BuildFileOpenMessage("/d/one.dxf"),
                                       CTqSingleApplication::BuildFileOpenMessage("/d/two.dxf")}));
    EXPECT_EQ(channel.PendingCount(), 0);
}

TEST_F(TqSingleInstanceChannelTest, ReceivedMessageRestoresTheWindowWhenAskedTo)
{
    CTqSingleInstanceChannel running(kChannel);
    ASSERT_TRUE(running.initialize(true));
    QWidget window;
    window.showMinimized();
    ASSERT_TRUE(window.windowState() & Qt::WindowMinimized);
    running.setActivationWindow(&window);

    CTqSingleInstanceChannel second(kChannel);
    EXPECT_TRUE(SendFromOtherThread(second, "\"/opt/p/Plandrel\" "));
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
}

// A close addressed to the application runs the exit command in the active
// drawing; the application stays when the desktop's quit item is disabled
// or the exit is cancelled.
class TqSingleApplicationCloseTest : public TqCommandWindowFixture
{
};

TEST_F(TqSingleApplicationCloseTest, CloseGoesOnOnlyWhenTheExitRuns)
{
    CTqLoggedCommand* pExit = AddProgramCommand(L"_EXIT", L"EXIT");
    struct Row { const char* why; bool bQuitItemEnabled; bool bExitCancels; bool bAccepted;
                 QStringList runs; };
    const Row rows[] = {
        {"quit item disabled: nothing runs", false, false, false, {}},
        {"the exit is cancelled", true, true, false, {"EXIT"}},
        {"the exit runs", true, false, true, {"EXIT"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_runs.clear();
        pExit->m_onRun = [&row] {
            if (row.bExitCancels)
                throw OdEdCancel();
        };
        EXPECT_EQ(CTqSingleApplication::AcceptClose(row.bQuitItemEnabled), row.bAccepted);
        EXPECT_EQ(m_runs, row.runs);
    }
}
