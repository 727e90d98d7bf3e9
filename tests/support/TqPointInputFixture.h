#pragma once

#include "support/TqDocumentManagerFixture.h"
#include "support/TqTestInputAnswers.h"
#include "support/TqProgramContext.h"

#include <commands/TqSendCommand.h>
#include <documents/TqDocumentImpl.h>
#include <input/TqUserIOImpl.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqEdInputTracker.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kernel/TqDatabaseReactor.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QStringList>
#include <QTest>

#include <cmath>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

// Points in failure messages.
inline void PrintTo(const OdGePoint3d& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

inline bool IsNear(const OdGePoint3d& a, const OdGePoint3d& b)
{
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9
        && std::fabs(a.z - b.z) < 1e-9;
}

// One drawing open and active, and a command PT whose body the test gives:
// it asks for points through the engine, answered by typed text queued for
// each wait.
class TqPointInputFixture : public TqDocumentManagerFixture
{
protected:
    class CTqBodyCommand : public OdEdCommand
    {
    public:
        void Init(std::function<void()> body) { m_body = std::move(body); }
        const OdString groupName() const override { return L"TQ_POINT_INPUT_TESTS"; }
        const OdString globalName() const override { return L"_PT"; }
        const OdString localName() const override { return L"PT"; }
        void execute(OdEdCommandContext*) override { m_body(); }

    private:
        std::function<void()> m_body;
    };

    // Counts every announced change of LASTPOINT.
    class CTqLastPointReactor : public CTqDatabaseReactor
    {
    public:
        void headerSysVar_LASTPOINT_WillChange(const OdDbDatabase*) override { ++m_nAnnounced; }
        int m_nAnnounced = 0;
    };

    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pContext = std::make_unique<TqProgramContext>();
        m_pDocument = Open();
        m_pUserIO = m_pDocument->GetTqUserIOImpl();
        m_pDb = dynamic_cast<CTqDatabase*>(m_pDocument->baseDatabase());
        m_pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
        odedRegCmds()->addCommand(m_pCommand);
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(L"TQ_POINT_INPUT_TESTS");
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    // Shows the drawing's view in m_pView, 300 x 200 pixels, looking at
    // target with field drawing units from top to bottom.
    void ShowView(const OdGePoint3d& target, double field)
    {
        CTqDisplayDeviceImpl* pDevice = m_pDocument->GetTqDisplayDevice();
        ASSERT_NE(pDevice, nullptr);
        m_pView = pDevice->GetViewWidget();
        ASSERT_NE(m_pView, nullptr);
        // The view sits in its document's window: the window is shown first,
        // so that its arrangement does not size the view after the device.
        m_pView->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pView->window()));
        pDevice->Resize(300, 200, false);
        m_pView->GetView()->setView(target, field);
        m_pView->window()->raise();
    }

    // Runs PT with body; its answers must be queued first.
    void Run(std::function<void()> body)
    {
        m_pCommand->Init(std::move(body));
        m_hub.m_exactOutput.clear();
        m_hub.m_output.clear();
        TqSendCommand(true, m_pDocument, nullptr, 1000, L"PT\n", 5000);
        CTqTestInputAnswers::ExpectAllAnswersUsed();
    }

    static void AnswerTyping(const QString& typed, std::function<void()> before = nullptr)
    {
        CTqTestInputAnswers::Answer("typing " + typed, [typed, before](CTqDocument* pDocument) {
            if (before)
                before();
            TqSendCommand(true, pDocument, nullptr, 1000,
                          (typed + QLatin1Char('\n')).toStdWString().c_str(), 5000);
        });
    }
    static void AnswerEsc(std::function<void()> before = nullptr)
    {
        CTqTestInputAnswers::Answer("Esc", [before](CTqDocument* pDocument) {
            if (before)
                before();
            TqSendCommand(true, pDocument, nullptr, -5002, 5000);
        });
    }
    // Each answer typed at its own wait.
    static void AnswerAll(const QStringList& answers)
    {
        for (const QString& typed : answers) {
            if (typed == QLatin1String("<Esc>"))
                AnswerEsc();
            else
                AnswerTyping(typed);
        }
    }

    // The refusal messages written: exact output beginning with a line feed
    // that says something and is no prompt of a wait.
    QStringList Refusals() const
    {
        const QStringList& prompts = CTqTestInputAnswers::Prompts();
        QStringList lines;
        for (const auto& output : m_hub.m_exactOutput) {
            if (output.first.startsWith(QLatin1Char('\n')) && output.first.trimmed().size() > 0
                && !prompts.contains(output.first))
                lines << output.first;
        }
        return lines;
    }
    QStringList Lines() const
    {
        return m_hub.Texts();
    }

    void SetLimits(bool bOn)
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
        pValue->setInt16(bOn ? 1 : 0);
        m_pDb->setHeaderValue(L"LIMCHECK", pValue.get());
    }

    std::unique_ptr<TqProgramContext> m_pContext;
    CTqDocumentImpl* m_pDocument = nullptr;
    CTqUserIOImpl* m_pUserIO = nullptr;
    CTqDatabase* m_pDb = nullptr;
    OdSmartPtr<CTqBodyCommand> m_pCommand;
    CTqViewWidget* m_pView = nullptr;   // set by ShowView
};
