#include "support/TqDocumentManagerFixture.h"
#include "support/TqPrinters.h"

#include <input/TqUserIOImpl.h>

#include <kernel/TqInputContextReactorExtended.h>

#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace {

// Writes "<tag>:<notification>" to a log it shares with other reactors; a
// test can act from inside EndGetPoint.
template <typename Base>
class CTqLoggingReactor : public Base
{
public:
    CTqLoggingReactor(QStringList* pLog, QString tag) : m_pLog(pLog), m_tag(std::move(tag)) {}

    void BeginQuiescentState() override { Log("BeginQuiescentState"); }
    void BeginGetPoint(CTqUserIO*) override { Log("BeginGetPoint"); }
    void EndGetPoint(int result, CTqUserIO*, const OdGePoint3d& point) override
    {
        Log(QStringLiteral("EndGetPoint %1 %2").arg(result).arg(point.x));
        if (m_onEndGetPoint)
            m_onEndGetPoint();
    }
    void BeginGetColor(const int* pDefault, CTqUserIO*) override
    {
        Log(QStringLiteral("BeginGetColor %1").arg(pDefault ? *pDefault : -1));
    }

    std::function<void()> m_onEndGetPoint;

protected:
    void Log(const QString& what) { *m_pLog << m_tag + QLatin1Char(':') + what; }

private:
    QStringList* m_pLog;
    QString m_tag;
};

class CTqLoggingExtendedReactor : public CTqLoggingReactor<CTqInputContextReactorExtended>
{
public:
    using CTqLoggingReactor::CTqLoggingReactor;
    void BeginModifier(CTqUserIO*) override { Log("BeginModifier"); }
    void EndModifier(CTqUserIO*, const CTqString& modifier) override
    {
        Log("EndModifier " + modifier.toQString());
    }
};

using CTqPlainReactor = OdStaticRxObject<CTqLoggingReactor<CTqInputContextReactor>>;
using CTqExtendedReactor = OdStaticRxObject<CTqLoggingExtendedReactor>;

class InputNotifications : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pUserIO = Open()->GetTqUserIOImpl();
    }

    QStringList m_events;
    CTqUserIOImpl* m_pUserIO = nullptr;
};

} // namespace

TEST_F(InputNotifications, ReactorsHearEachNotificationInRegistrationOrder)
{
    CTqPlainReactor second(&m_events, "B");
    CTqExtendedReactor first(&m_events, "A");
    m_pUserIO->AddInputContextReactor(&first);
    m_pUserIO->AddInputContextReactor(&second);

    const int defaultColor = 7;
    m_pUserIO->Fire_BeginGetPoint();
    m_pUserIO->Fire_EndGetPoint(5100, OdGePoint3d(3.0, 0.0, 0.0));
    m_pUserIO->Fire_BeginGetColor(&defaultColor);
    m_pUserIO->Fire_BeginGetColor(nullptr);

    EXPECT_EQ(m_events, (QStringList{"A:BeginGetPoint", "B:BeginGetPoint", "A:EndGetPoint 5100 3",
                                     "B:EndGetPoint 5100 3", "A:BeginGetColor 7",
                                     "B:BeginGetColor 7", "A:BeginGetColor -1",
                                     "B:BeginGetColor -1"}));
    m_pUserIO->RemoveInputContextReactor(&first);
    m_pUserIO->RemoveInputContextReactor(&second);
}

TEST_F(InputNotifications, AReactorRemovingItselfLetsTheRoundFinishAndHearsNoMore)
{
    CTqPlainReactor first(&m_events, "A");
    CTqPlainReactor second(&m_events, "B");
    CTqPlainReactor latecomer(&m_events, "C");
    m_pUserIO->AddInputContextReactor(&first);
    m_pUserIO->AddInputContextReactor(&second);
    first.m_onEndGetPoint = [&] {
        m_pUserIO->RemoveInputContextReactor(&first);
        m_pUserIO->AddInputContextReactor(&latecomer);
    };

    m_pUserIO->Fire_EndGetPoint(-5002, OdGePoint3d());
    m_pUserIO->Fire_BeginGetPoint();

    // The round under way keeps its list: B still hears, C not yet.
    EXPECT_EQ(m_events, (QStringList{"A:EndGetPoint -5002 0", "B:EndGetPoint -5002 0",
                                     "B:BeginGetPoint", "C:BeginGetPoint"}));
    m_pUserIO->RemoveInputContextReactor(&second);
    m_pUserIO->RemoveInputContextReactor(&latecomer);
}

TEST_F(InputNotifications, OnlyExtendedReactorsHearOfPointModifiers)
{
    CTqPlainReactor plain(&m_events, "plain");
    CTqExtendedReactor extended(&m_events, "extended");
    m_pUserIO->AddInputContextReactor(&plain);
    m_pUserIO->AddInputContextReactor(&extended);

    m_pUserIO->Fire_BeginModifier();
    m_pUserIO->Fire_EndModifier(L"mid");

    EXPECT_EQ(m_events, (QStringList{"extended:BeginModifier", "extended:EndModifier mid"}));
    m_pUserIO->RemoveInputContextReactor(&plain);
    m_pUserIO->RemoveInputContextReactor(&extended);
}

TEST_F(InputNotifications, BeginQuiescentStateClearsTheUserBreakBeforeReactorsHear)
{
    CTqPlainReactor reactor(&m_events, "A");
    bool bBreakWhenHeard = true;
    m_pUserIO->AddInputContextReactor(&reactor);
    m_hub.SetUserBreak(true);

    struct CTqBreakProbe : CTqInputContextReactor
    {
        CTqFakeSystemServices* pHub = nullptr;
        bool* pHeard = nullptr;
        void BeginQuiescentState() override { *pHeard = pHub->m_bUserBreak; }
    };
    OdStaticRxObject<CTqBreakProbe> probe;
    probe.pHub = &m_hub;
    probe.pHeard = &bBreakWhenHeard;
    m_pUserIO->AddInputContextReactor(&probe);

    m_pUserIO->Fire_BeginQuiescentState();

    EXPECT_FALSE(bBreakWhenHeard);
    EXPECT_EQ(m_events, QStringList{"A:BeginQuiescentState"});
    m_pUserIO->RemoveInputContextReactor(&reactor);
    m_pUserIO->RemoveInputContextReactor(&probe);
}
