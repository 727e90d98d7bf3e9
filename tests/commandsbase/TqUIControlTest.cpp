#include "support/TqFakeDocumentManager.h"
#include "support/TqFakeSystemServices.h"

#include <commandsbase/TqUIControl.h>

#include <gtest/gtest.h>

#include <QObject>

#include <algorithm>

namespace {

class CTestControl : public CTqUIControl
{
public:
    QObject* GetQObject() override { return nullptr; }
};

bool Lists(const CTqFakeDocumentManager& manager, const CTqUIControl* pControl)
{
    return std::count(manager.m_reactors.begin(), manager.m_reactors.end(), pControl) == 1;
}

class TqUIControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hub.m_pDocumentManager = &m_manager;
        SetTqSystemServices(&m_hub);
    }
    void TearDown() override { SetTqSystemServices(nullptr); }

    CTqFakeDocumentManager m_manager;
    CTqFakeSystemServices m_hub;
};

} // namespace

// A control hears the document manager once it listens, once only however
// often it asks, and is unregistered when its last reference goes.
TEST_F(TqUIControlTest, ListensUntilItDies)
{
    auto* pControl = new CTestControl;
    EXPECT_TRUE(m_manager.m_reactors.empty());
    pControl->ListenToDocuments();
    pControl->ListenToDocuments();
    EXPECT_TRUE(Lists(m_manager, pControl));
    EXPECT_EQ(m_manager.m_reactors.size(), 1u);
    EXPECT_TRUE(pControl->IsListeningToDocuments());

    pControl->release();
    EXPECT_TRUE(m_manager.m_reactors.empty());
}

TEST_F(TqUIControlTest, StopsListeningOnRequest)
{
    CTestControl control;
    control.ListenToDocuments();
    control.StopListeningToDocuments();
    EXPECT_TRUE(m_manager.m_reactors.empty());
    EXPECT_FALSE(control.IsListeningToDocuments());
    control.ListenToDocuments();
    EXPECT_TRUE(Lists(m_manager, &control));
}

// Without a hub or without a document manager there is nothing to hear and
// nothing to crash on, at listening and at dying.
TEST_F(TqUIControlTest, WithoutHubOrManagerNothingHappens)
{
    {
        m_hub.m_pDocumentManager = nullptr;
        CTestControl control;
        control.ListenToDocuments();
        EXPECT_FALSE(control.IsListeningToDocuments());
    }
    {
        SetTqSystemServices(nullptr);
        CTestControl control;
        control.ListenToDocuments();
        EXPECT_FALSE(control.IsListeningToDocuments());
    }
    EXPECT_TRUE(m_manager.m_reactors.empty());
}

// A manager the hub no longer hands out may be gone already: a dying
// control does not reach into it, nor into the hub's new one.
TEST_F(TqUIControlTest, AReplacedManagerIsNotTouched)
{
    CTqFakeDocumentManager next;
    {
        CTestControl control;
        control.ListenToDocuments();
        m_hub.m_pDocumentManager = &next;
    }
    EXPECT_EQ(m_manager.m_reactors.size(), 1u);
    EXPECT_TRUE(next.m_reactors.empty());
}
