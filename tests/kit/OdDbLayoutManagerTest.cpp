#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbLayoutManager.h>
#include <kit/OdError.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes "<tag>:<notification>:<layout name>" for every notification it hears;
// a test may act from inside one.
class RecordingLayoutReactor : public OdDbLayoutManagerReactor
{
public:
    RecordingLayoutReactor(std::vector<std::string>* pLog, std::string tag)
        : m_pLog(pLog), m_tag(std::move(tag)) {}

    void layoutCreated(const OdString& name, const OdDbObjectId&) override
    {
        record("created", name);
    }
    void layoutToBeRemoved(const OdString& name, const OdDbObjectId&) override
    {
        record("toBeRemoved", name);
    }
    void layoutRemoved(const OdString& name, const OdDbObjectId&) override
    {
        record("removed", name);
    }
    void layoutToBeDeactivated(const OdString& name, const OdDbObjectId&) override
    {
        record("toBeDeactivated", name);
    }
    void layoutSwitched(const OdString& name, const OdDbObjectId&) override
    {
        record("switched", name);
    }

    std::function<void()> m_onNotification;

private:
    void record(const char* what, const OdString& name)
    {
        m_pLog->push_back(m_tag + ":" + what + ":" + name.toUtf8());
        if (m_onNotification)
            m_onNotification();
    }

    std::vector<std::string>* m_pLog;
    std::string m_tag;
};

using Reactor = OdStaticRxObject<RecordingLayoutReactor>;
using Log = std::vector<std::string>;

class LayoutManagerTest : public KitWithDrawing<>
{
protected:
    OdDbLayoutManager* manager() { return m_host.layoutManager(); }
    Log m_log;
};

} // namespace

TEST_F(LayoutManagerTest, AddingAndSwitchingLayoutsTellsEveryReactorOnceInOrder)
{
    Reactor first(&m_log, "a");
    Reactor second(&m_log, "b");
    manager()->addReactor(&first);
    manager()->addReactor(&second);
    manager()->addReactor(&first);   // twice is once

    const std::string before = m_pDb->layoutName(m_pDb->currentLayoutId()).toUtf8();
    const OdDbObjectId plan = m_pDb->addLayout(L"Plan");
    m_pDb->setCurrentLayout(plan);
    m_pDb->setCurrentLayout(plan);   // already current: nothing happens

    EXPECT_EQ(m_log, (Log{"a:created:Plan", "b:created:Plan",
                          "a:toBeDeactivated:" + before, "b:toBeDeactivated:" + before,
                          "a:switched:Plan", "b:switched:Plan"}));

    manager()->removeReactor(&first);
    manager()->removeReactor(&second);
}

TEST_F(LayoutManagerTest, RefusedCallsAndRemovedReactorsHearNothing)
{
    Reactor reactor(&m_log, "a");
    manager()->addReactor(&reactor);
    EXPECT_THROW(m_pDb->addLayout(L"Model"), OdError) << "a name already used";
    EXPECT_THROW(m_pDb->setCurrentLayout(m_pDb->getLayerTableId()), OdError) << "not a layout";
    EXPECT_TRUE(m_log.empty());

    manager()->removeReactor(&reactor);
    manager()->removeReactor(&reactor);   // not there any more: nothing
    EXPECT_FALSE(manager()->hasReactor(&reactor));
    m_pDb->addLayout(L"Plan");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(LayoutManagerTest, ReactorsAddedOrRemovedDuringANotification)
{
    Reactor first(&m_log, "a");
    Reactor second(&m_log, "b");
    Reactor late(&m_log, "late");
    manager()->addReactor(&first);
    manager()->addReactor(&second);
    // The first takes the second out and brings the late one in, once.
    first.m_onNotification = [&] {
        manager()->removeReactor(&second);
        manager()->addReactor(&late);
        first.m_onNotification = nullptr;
    };

    m_pDb->addLayout(L"Plan");
    EXPECT_EQ(m_log, (Log{"a:created:Plan"})) << "removed: not told; added: from the next one";

    m_log.clear();
    m_pDb->addLayout(L"Section");
    EXPECT_EQ(m_log, (Log{"a:created:Section", "late:created:Section"}));

    manager()->removeReactor(&first);
    manager()->removeReactor(&late);
}
