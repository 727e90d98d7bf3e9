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

// What a crash report lists of a command run: its name as typed, its
// arguments as the command line shows them, and what ran inside it.
TEST(CTqHistoryObject, ARecordIsOneLineOfItsNameArgumentsAndNestedCommands)
{
    std::unique_ptr<CTqHistoryCommand> pLine(CTqHistoryCommand::Create(L"LINIE", L"_LINE", 0));
    OdResBufPtr pPoint = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pPoint->setPoint3d(OdGePoint3d(0, 0.5, 0));
    pLine->AddChild(CTqHistoryArg::Create(pPoint));
    CTqHistoryCommand* pZoom = CTqHistoryCommand::Create(CTqString(), L"_ZOOM", 0);
    OdResBufPtr pKeyword = OdResBuf::newRb(OdResBuf::kRtString);
    pKeyword->setString(L"E");
    pZoom->AddChild(CTqHistoryArg::Create(pKeyword));
    pLine->AddChild(pZoom);
    pLine->AddChild(CTqHistoryArg::Create(OdResBufPtr()));
    EXPECT_EQ(pLine->ConvertToString(nullptr).toUtf8(), "LINIE 0,0.5,0 (_ZOOM E) nil");

    // A text the user typed is kept as the argument of a nameless record.
    std::unique_ptr<CTqHistoryCommand> pText(CTqHistoryCommand::Create(CTqString(), CTqString(), -1));
    OdResBufPtr pExpression = OdResBuf::newRb(5005);
    pExpression->setString(L"(setq a 1)");
    pText->AddChild(CTqHistoryArg::Create(pExpression));
    EXPECT_EQ(pText->ConvertToString(nullptr).toUtf8(), "(setq a 1)");
}
