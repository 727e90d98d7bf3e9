#include "support/TqPrinters.h"

#include <kernel/TqHistoryArg.h>
#include <kernel/TqHistoryCommand.h>

#include <gtest/gtest.h>

#include <memory>

TEST(CTqHistoryObject, TheTreeOwnsItsNodesAndANodeMovesToItsNewParent)
{
    std::unique_ptr<CTqHistoryCommand> pRoot(CTqHistoryCommand::Create(L"LINIE", L"_LINE", 5));
    EXPECT_EQ(pRoot->GetLocalName().toUtf8(), "LINIE");
    EXPECT_EQ(pRoot->GetGlobalName().toUtf8(), "_LINE");
    EXPECT_EQ(pRoot->GetFlags(), 5);
    EXPECT_EQ(pRoot->GetParent(), nullptr);

    CTqHistoryCommand* pZoom = CTqHistoryCommand::Create(L"ZOOM", L"_ZOOM", 0);
    EXPECT_EQ(pRoot->AddChild(pZoom), pZoom);
    EXPECT_EQ(pRoot->AddChild(nullptr), nullptr);
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
    pValue->setString(L"0,0");
    pValue->setNext(OdResBuf::newRb(OdResBuf::kRtInt16));
    CTqHistoryArg* pArg = CTqHistoryArg::Create(pValue);
    pZoom->AddChild(pArg);
    EXPECT_EQ(pArg->GetValue()->getString().toUtf8(), "0,0");
    EXPECT_NE(pArg->GetValue().get(), pValue.get()) << "a copy";
    EXPECT_TRUE(pArg->GetValue()->next().isNull()) << "of the first item only";
    std::unique_ptr<CTqHistoryArg> pEmpty(CTqHistoryArg::Create(OdResBufPtr()));
    EXPECT_TRUE(pEmpty->GetValue().isNull());

    EXPECT_EQ(pZoom->AddChild(pRoot.get()), nullptr) << "a node cannot go under its own child";
    EXPECT_EQ(pArg->GetParent(), pZoom);
    EXPECT_EQ(pRoot->AddChild(pArg), pArg) << "moved up";
    EXPECT_EQ(pZoom->GetChildCount(), 0u);
    EXPECT_EQ(pRoot->GetChildCount(), 2u);
    EXPECT_EQ(pRoot->GetChild(1), pArg);
    EXPECT_EQ(pRoot->GetChild(2), nullptr);
    EXPECT_EQ(pArg->GetParent(), pRoot.get());
    // Freeing the root frees both children (a sanitizer or valgrind run
    // sees a leak or a double free).
}
