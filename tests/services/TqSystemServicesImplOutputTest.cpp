#include "support/TqFakeDocument.h"
#include "support/TqPrinters.h"

#include "services/TqSystemServicesImpl.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqOutputDevice.h>
#include <kit/OdStaticRxObject.h>

#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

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

class HubOutput : public ::testing::Test
{
protected:
    CTqSystemServicesImpl m_hub;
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

TEST_F(HubOutput, CallsFromAWorkerThreadAreDropped)
{
    m_hub.AddOutputDevice(&m_first);

    std::unique_ptr<QThread> pWorker(QThread::create([this] {
        m_hub.Write(CTqString(L"from worker"));
        m_hub.WriteLine(CTqString(L"from worker"));
        m_hub.ExactWrite(CTqString(L"from worker"), nullptr);
    }));
    pWorker->start();
    ASSERT_TRUE(pWorker->wait());

    EXPECT_TRUE(m_log.isEmpty());
    m_hub.Write(CTqString(L"from gui"));
    EXPECT_EQ(m_log, QStringList({"first write from gui"}));
}

} // namespace
