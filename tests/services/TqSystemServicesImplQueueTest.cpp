#include <app/TqApplication.h>
#include <app/TqSystemServicesAssembly.h>
#include <services/TqSystemServicesImpl.h>

#include <kit/OdResBuf.h>

#include <gtest/gtest.h>

namespace {

OdResBufPtr CommandChain(const wchar_t* name)
{
    OdResBufPtr pChain = OdResBuf::newRb(5005);
    pChain->setString(name);
    return pChain;
}

// The hub's queue keeps a copy of the caller's chain, and its list form
// builds the chain from (type, value) pairs.
TEST(HubQueueExpr, QueuesACopyAndBuildsChainsFromLists)
{
    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    OdResBufPtr pMine = CommandChain(L"_ONE");
    hub.QueueExpr(pMine.get());
    pMine->setString(L"_CHANGED");
    hub.QueueExpr(5005, L"_TWO", 5000);
    ASSERT_EQ(CTqApplication::GetPostedExprCount(), 2U);
    EXPECT_EQ(CTqApplication::GetPostedExpr()->getString(), OdString(L"_ONE"));
    const OdResBufPtr pBuilt = CTqApplication::GetPostedExpr();
    EXPECT_EQ(pBuilt->restype(), 5005);
    EXPECT_EQ(pBuilt->getString(), OdString(L"_TWO"));
    EXPECT_TRUE(pBuilt->next().isNull());
}

} // namespace
