#include "support/TqDocumentManagerFixture.h"

#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>

#include <kernel/TqCommand.h>

#include <kit/OdDbLayoutManager.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

namespace {

// A command of a LISP group that does nothing when run.
class LispTestCommand : public CTqCommand
{
public:
    void Set(const OdString& group, const OdString& name)
    {
        m_group = group;
        m_name = name;
    }
    const OdString groupName() const override { return m_group; }
    const OdString globalName() const override { return m_name; }
    void execute(OdEdCommandContext*) override {}

private:
    OdString m_group;
    OdString m_name;
};

OdEdCommandPtr newLispCommand(const CTqDocument* pDocument, const OdChar* name)
{
    OdSmartPtr<LispTestCommand> pCommand = OdRxObjectImpl<LispTestCommand>::createObject();
    pCommand->Set(CTqCommand::GetLISPGroupName(pDocument), name);
    return OdEdCommandPtr(pCommand.get());
}

OdDbLayoutManagerReactor* asLayoutReactor(CTqDocumentImpl* pDocument)
{
    return pDocument;
}

} // namespace

TEST_F(TqDocumentManagerFixture, DocumentsObserveTheLayoutManagerWhileOpen)
{
    OdDbLayoutManager* pLayouts = m_pHost->layoutManager();
    CTqDocumentImpl* pFirst = Open();
    CTqDocumentImpl* pSecond = Open();
    EXPECT_TRUE(pLayouts->hasReactor(asLayoutReactor(pFirst)));
    EXPECT_TRUE(pLayouts->hasReactor(asLayoutReactor(pSecond)));

    // The documents hear of layouts of any drawing; this must reach them
    // without harm.
    OdDbDatabase* pDb = static_cast<const CTqDocumentImpl*>(pFirst)->baseDatabase();
    pDb->setCurrentLayout(pDb->addLayout(L"Plan"));

    OdDbLayoutManagerReactor* pFirstReactor = asLayoutReactor(pFirst);
    m_pManager->CloseDocument(pFirst);
    EXPECT_FALSE(pLayouts->hasReactor(pFirstReactor));
    EXPECT_TRUE(pLayouts->hasReactor(asLayoutReactor(pSecond)));

    // The manager's own end lets the open documents go without OnDestroy:
    // none may stay in the layout manager's list.
    OdDbLayoutManagerReactor* pSecondReactor = asLayoutReactor(pSecond);
    m_hub.m_pDocumentManager = nullptr;
    m_pManager.reset();
    EXPECT_FALSE(pLayouts->hasReactor(pSecondReactor));
    const CTqDatabasePtr pOther = NewDatabase();
    EXPECT_NO_THROW(pOther->addLayout(L"After"));
}

TEST_F(TqDocumentManagerFixture, EachDocumentHasItsOwnLispGroupRemovedWhenItCloses)
{
    CTqDocumentImpl* pFirst = Open();
    CTqDocumentImpl* pSecond = Open();
    const OdString firstGroup = CTqCommand::GetLISPGroupName(pFirst);
    const OdString secondGroup = CTqCommand::GetLISPGroupName(pSecond);
    EXPECT_GE(firstGroup.find(L"LISP"), 0);
    EXPECT_NE(firstGroup, secondGroup);
    EXPECT_EQ(CTqCommand::GetLISPGroupName(pFirst), firstGroup) << "the same while it lives";
    EXPECT_TRUE(CTqCommand::GetLISPGroupName(nullptr).isEmpty());
    EXPECT_LT(CTqCommand::GetBuiltInGroupName().find(L"LISP"), 0);

    OdEdCommandStack* pCommands = odedRegCmds();
    ASSERT_NE(pCommands, nullptr);
    pCommands->addCommand(newLispCommand(pFirst, L"C:FIRST").get());
    pCommands->addCommand(newLispCommand(pSecond, L"C:SECOND").get());

    m_pManager->CloseDocument(pFirst);
    EXPECT_TRUE(pCommands->lookupCmd(L"C:FIRST").isNull());
    EXPECT_FALSE(pCommands->lookupCmd(L"C:SECOND").isNull()) << "another drawing's stay";

    m_pManager->CloseDocument(pSecond);
    EXPECT_TRUE(pCommands->lookupCmd(L"C:SECOND").isNull());
}
