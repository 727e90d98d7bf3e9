#include "support/TqDocumentManagerFixture.h"
#include "support/TqDocumentParts.h"

#include "support/TqFakeDocument.h"

#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>
#include <input/TqMainSelectionSet.h>

#include <kernel/TqFileData.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>

#include <QTextDocument>

#include <set>
#include <vector>

namespace {

// The documents' numbers in list order.
std::vector<short> numbersOf(const CTqDocumentManagerImpl& manager)
{
    std::vector<short> numbers;
    for (unsigned short i = 0; i < manager.GetDocumentCount(); ++i)
        numbers.push_back(manager.GetDocumentByIndex(i)->GetTqNumber());
    return numbers;
}

// The drawing through the document interface (the command context's
// overload answers with a plain run-time object).
OdDbDatabase* drawingOf(const CTqDocument* pDocument)
{
    return pDocument->baseDatabase();
}

} // namespace

// A new document takes the smallest number no open document has, so
// numbers freed by a close are used again before new ones.
TEST_F(TqDocumentManagerFixture, NewDocumentTakesTheSmallestFreeNumber)
{
    struct Row
    {
        const char* why;
        int opened;
        std::set<short> closed;
        short expected;
    };
    const Row rows[] = {
        {"the first document", 0, {}, 0},
        {"no gap", 3, {}, 3},
        {"{0,1,3}: the gap", 4, {2}, 2},
        {"{1,2}: zero is free again", 3, {0}, 0},
        {"{0,3}: the first of two gaps", 4, {1, 2}, 1},
        {"everything closed", 2, {0, 1}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        for (int i = 0; i < row.opened; ++i)
            Open();
        for (short number : row.closed)
            m_pManager->CloseDocument(m_pManager->GetDocumentByTqNumber(number));
        EXPECT_EQ(m_pManager->GetFreeTqNumber(), row.expected);
        EXPECT_EQ(Open()->GetTqNumber(), row.expected);
        m_pManager->Destroy();
        ASSERT_EQ(m_pManager->GetDocumentCount(), 0);
    }
}

TEST_F(TqDocumentManagerFixture, TheDocumentClassIsKnownButCreatesNothing)
{
    OdRxClass* pClass = CTqDocumentImpl::desc();
    ASSERT_NE(pClass, nullptr);
    EXPECT_EQ(odrxClassDictionary()->getAt(OD_T("CTqDocumentImpl")).get(), pClass);
    EXPECT_EQ(pClass->name(), OdString(OD_T("CTqDocumentImpl")));
    EXPECT_EQ(pClass->dxfName(), OdString(OD_T("CTqDocumentImpl")));
    EXPECT_EQ(pClass->appName(), OdString(OD_T("TQARX")));
    EXPECT_EQ(pClass->myParent(), OdRxObject::desc());
    int maint = -1;
    EXPECT_EQ(pClass->getClassVersion(&maint), 33);
    EXPECT_EQ(maint, 0);
    EXPECT_EQ(pClass->proxyFlags(), 0);
    EXPECT_EQ(pClass->customFlags(), 0);
    EXPECT_TRUE(pClass->create().isNull());
    EXPECT_TRUE(odrxCreateObject(OD_T("CTqDocumentImpl")).isNull());

    CTqDocument* pDocument = Open();
    EXPECT_EQ(pDocument->isA(), pClass);
    OdRxObject* pSelf = pDocument->queryX(pClass);
    ASSERT_NE(pSelf, nullptr);
    pSelf->release();

    // A second registration is refused and the first stays.
    EXPECT_THROW(CTqDocumentImpl::rxInit(), OdError);
    EXPECT_EQ(CTqDocumentImpl::desc(), pClass);
}

TEST_F(TqDocumentManagerFixture, LooksDocumentsUpByIndexNumberAndDatabase)
{
    CTqDocumentImpl* pFirst = Open();
    CTqDocumentImpl* pSecond = Open();
    CTqDocumentImpl* pThird = Open();
    m_pManager->CloseDocument(pFirst);
    CTqDocumentImpl* pFourth = Open();   // number 0 again, last in the list

    EXPECT_EQ(numbersOf(*m_pManager), (std::vector<short>{1, 2, 0}));
    EXPECT_EQ(m_pManager->GetDocumentByIndex(0), pSecond);
    EXPECT_EQ(m_pManager->GetDocumentByIndex(2), pFourth);
    EXPECT_EQ(m_pManager->GetDocumentByIndex(3), nullptr);
    EXPECT_EQ(m_pManager->GetDocumentByTqNumber(0), pFourth);
    EXPECT_EQ(m_pManager->GetDocumentByTqNumber(2), pThird);
    EXPECT_EQ(m_pManager->GetDocumentByTqNumber(7), nullptr);
    EXPECT_EQ(m_pManager->GetTqDocument(drawingOf(pThird)), pThird);
    const CTqDatabasePtr pStranger = NewDatabase();
    EXPECT_EQ(m_pManager->GetTqDocument(pStranger.get()), nullptr);
    EXPECT_EQ(m_pManager->GetTqDocument(nullptr), nullptr);

    // The iterator walks the list in order and seeks by document.
    CTqDocumentIteratorPtr pIterator = m_pManager->CreateDocumentIterator();
    std::vector<CTqDocument*> walked;
    for (; !pIterator->Done(); pIterator->Step())
        walked.push_back(pIterator->Document());
    EXPECT_EQ(walked, (std::vector<CTqDocument*>{pSecond, pThird, pFourth}));
    pIterator->Seek(pThird);
    EXPECT_EQ(pIterator->Document(), pThird);
    OdStaticRxObject<CTqFakeDocument> stranger;
    pIterator->Seek(&stranger);   // not open: past the end
    EXPECT_TRUE(pIterator->Done());
    EXPECT_EQ(pIterator->Document(), nullptr);
}

// File names compare as this file system does: exactly, so two drawings
// whose names differ only in letter case are two documents.
TEST_F(TqDocumentManagerFixture, FindsADocumentByItsExactFileName)
{
    m_pManager->CreateDocument();   // no drawing: skipped
    CTqDocumentImpl* pNeverSaved = Open();
    CTqDocumentImpl* pUpper = Open();
    CTqDocumentImpl* pLower = Open();
    auto name = [](CTqDocumentImpl* pDocument, const char* path) {
        static_cast<CTqDatabaseImpl*>(drawingOf(pDocument))
            ->SetFileData(CTqFileData(CTqString(QString::fromLatin1(path))));
    };
    name(pUpper, "/drawings/Plan.dwg");
    name(pLower, "/drawings/plan.dwg");

    struct Row
    {
        const char* name;
        CTqDocument* expected;
    };
    const Row rows[] = {
        {"/drawings/Plan.dwg", pUpper},
        {"/drawings/plan.dwg", pLower},
        {"/drawings/PLAN.DWG", nullptr},
        {"/drawings/Plan.dwg ", nullptr},
        {"", nullptr},   // not pNeverSaved
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(m_pManager->GetDocumentByFileName(CTqString(QString::fromLatin1(row.name))),
                  row.expected);
    }
    EXPECT_EQ(CTqDocumentManagerImpl::DocumentFileName(pNeverSaved), CTqString());
}

TEST_F(TqDocumentManagerFixture, ActivationTellsTheReactorsAndIgnoresStrangers)
{
    CTqDocumentImpl* pFirst = Open();
    CTqDocumentImpl* pSecond = Open(false);
    CTqRecordingReactor reactor(&m_log, QString());
    m_pManager->AddReactor(&reactor);

    EXPECT_EQ(m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pSecond)), pFirst);
    EXPECT_EQ(m_pManager->GetActiveDocument(), pSecond);
    EXPECT_EQ(ACTIVE_DOCUMENTIMPL(), pSecond);
    EXPECT_EQ(m_log, QStringList({"DocumentToBeDeactivated:0", "DocumentToBeActivated:1",
                                  "DocumentActivated:1", "DocumentBecameCurrent:1"}));

    // The active one again, or one the manager does not list: nothing.
    m_log.clear();
    OdStaticRxObject<CTqFakeDocument> stranger;
    EXPECT_EQ(m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pSecond)), pSecond);
    EXPECT_EQ(m_pManager->SetActiveDocument(&stranger), pSecond);
    EXPECT_EQ(m_pManager->SetActiveDocument(static_cast<CTqDocument*>(nullptr)), pSecond);
    EXPECT_TRUE(m_log.isEmpty()) << m_log.join(' ').toStdString();

    // By window.
    EXPECT_EQ(m_pManager->SetActiveDocument(pFirst->GetDocumentWindow()), pSecond);
    EXPECT_EQ(m_pManager->GetActiveDocument(), pFirst);
    EXPECT_EQ(m_log.size(), 4);
    m_pManager->RemoveReactor(&reactor);
}

// Reactors hear each notification once, in registration order; one added
// during a notification hears the next one, one removed hears nothing more.
TEST_F(TqDocumentManagerFixture, ReactorsAreToldOnceInOrderThroughChangesDuringANotification)
{
    CTqDocumentImpl* pFirst = Open();
    CTqDocumentImpl* pSecond = Open(false);
    CTqRecordingReactor a(&m_log, "a."), b(&m_log, "b."), c(&m_log, "c."), late(&m_log, "late.");
    m_pManager->AddReactor(&a);
    m_pManager->AddReactor(&b);
    m_pManager->AddReactor(&a);   // twice: still told once
    m_pManager->AddReactor(&c);

    // a removes itself at DocumentActivated and c, which has not been told
    // yet, and adds late.
    a.m_onNotification = [&](const QString& name, CTqDocument*) {
        if (name != "DocumentActivated")
            return;
        m_pManager->RemoveReactor(&a);
        m_pManager->RemoveReactor(&c);
        m_pManager->AddReactor(&late);
    };
    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pSecond));
    EXPECT_EQ(m_log, QStringList({"a.DocumentToBeDeactivated:0", "b.DocumentToBeDeactivated:0",
                                  "c.DocumentToBeDeactivated:0", "a.DocumentToBeActivated:1",
                                  "b.DocumentToBeActivated:1", "c.DocumentToBeActivated:1",
                                  "a.DocumentActivated:1", "b.DocumentActivated:1",
                                  "b.DocumentBecameCurrent:1", "late.DocumentBecameCurrent:1"}));

    m_log.clear();
    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pFirst));
    EXPECT_EQ(m_log, QStringList({"b.DocumentToBeDeactivated:1", "late.DocumentToBeDeactivated:1",
                                  "b.DocumentToBeActivated:0", "late.DocumentToBeActivated:0",
                                  "b.DocumentActivated:0", "late.DocumentActivated:0",
                                  "b.DocumentBecameCurrent:0", "late.DocumentBecameCurrent:0"}));
    m_pManager->RemoveReactor(&b);
    m_pManager->RemoveReactor(&late);
}

// With FILETABSTATE 0 the most recently opened remaining document follows
// the closed active one; IsValid is false once the document is destroyed,
// while the reactors still hear of it.
TEST_F(TqDocumentManagerFixture, ClosingTheActiveDocumentActivatesTheLastOpened)
{
    CTqDocumentImpl* pFirst = Open();
    Open(false);
    Open(false);
    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pFirst));
    CTqRecordingReactor reactor(&m_log, QString());
    QStringList validity;
    reactor.m_onNotification = [&](const QString& name, CTqDocument* pDocument) {
        if (pDocument == pFirst)
            validity << name + (pFirst->IsValid() ? "=valid" : "=invalid");
    };
    m_pManager->AddReactor(&reactor);

    m_pManager->CloseDocument(pFirst);   // alive only through the manager until the end
    EXPECT_EQ(m_log, QStringList({"DocumentToBeDeactivated:0", "DocumentToBeDestroyed:0",
                                  "DatabaseDetached:0", "DocumentDestroyed:0",
                                  "DocumentToBeActivated:2", "DocumentActivated:2",
                                  "DocumentBecameCurrent:2"}));
    EXPECT_EQ(validity, QStringList({"DocumentToBeDeactivated=valid",
                                     "DocumentToBeDestroyed=valid", "DatabaseDetached=valid",
                                     "DocumentDestroyed=invalid"}));
    EXPECT_EQ(numbersOf(*m_pManager), (std::vector<short>{1, 2}));
    EXPECT_EQ(m_pManager->GetActiveDocument()->GetTqNumber(), 2);

    // A document that is not active goes without any activation.
    m_log.clear();
    m_pManager->CloseDocument(m_pManager->GetDocumentByTqNumber(1));
    EXPECT_EQ(m_log, QStringList({"DocumentToBeDestroyed:1", "DatabaseDetached:1",
                                  "DocumentDestroyed:1"}));
    EXPECT_EQ(m_pManager->GetActiveDocument()->GetTqNumber(), 2);

    // The last one leaves none active and activates nothing; null is no document.
    m_log.clear();
    m_pManager->CloseDocument(nullptr);
    EXPECT_TRUE(m_log.isEmpty());
    m_pManager->CloseDocument(m_pManager->GetActiveDocument());
    EXPECT_EQ(m_log, QStringList({"DocumentToBeDeactivated:2", "DocumentToBeDestroyed:2",
                                  "DatabaseDetached:2", "DocumentDestroyed:2"}));
    EXPECT_EQ(m_pManager->GetActiveDocument(), nullptr);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
    m_pManager->RemoveReactor(&reactor);
}

TEST_F(TqDocumentManagerFixture, AVetoedCloseKeepsTheDocumentOpenAndActive)
{
    CTqDocumentImpl* pDocument = Open();
    OdStaticRxObject<CTqTestCloseVetoReactor> veto;
    veto.m_bVeto = true;
    odedEditor()->addReactor(&veto);
    CTqRecordingReactor reactor(&m_log, QString());
    m_pManager->AddReactor(&reactor);

    m_pManager->CloseDocument(pDocument);
    EXPECT_EQ(veto.m_nBeginClose, 1);
    EXPECT_EQ(veto.m_nCloseAborted, 1);
    EXPECT_TRUE(m_log.isEmpty()) << m_log.join(' ').toStdString();
    EXPECT_EQ(m_pManager->GetActiveDocument(), pDocument);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 1);
    EXPECT_TRUE(pDocument->IsValid());

    // Without the veto the same close goes through, and the veto is not
    // remembered from the round before.
    veto.m_bVeto = false;
    m_pManager->CloseDocument(pDocument);
    EXPECT_EQ(veto.m_nBeginClose, 2);
    EXPECT_EQ(veto.m_nCloseAborted, 1);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
    odedEditor()->removeReactor(&veto);
    m_pManager->RemoveReactor(&reactor);
}

TEST_F(TqDocumentManagerFixture, DestroyClosesTheLastOpenedFirst)
{
    Open();
    Open();
    Open();
    CTqRecordingReactor reactor(&m_log, QString());
    m_pManager->AddReactor(&reactor);
    m_pManager->Destroy();
    QStringList destroyed;
    for (const QString& entry : m_log) {
        if (entry.startsWith("DocumentDestroyed"))
            destroyed << entry;
    }
    EXPECT_EQ(destroyed, QStringList({"DocumentDestroyed:2", "DocumentDestroyed:1",
                                      "DocumentDestroyed:0"}));
    EXPECT_EQ(m_pManager->GetActiveDocument(), nullptr);
    m_pManager->RemoveReactor(&reactor);
}

// A second drawing replaces the first: the reactors hear the detach first,
// the selection set is new and the LISP processor is not started again.
TEST_F(TqDocumentManagerFixture, ASecondAttachDetachesTheFirstDrawingFirst)
{
    CTqDocumentImpl* pDocument = m_pManager->CreateDocument();
    EXPECT_EQ(drawingOf(pDocument), nullptr);
    EXPECT_EQ(pDocument->GetTqMainSelectionSet(), nullptr);

    CTqRecordingReactor reactor(&m_log, QString());
    m_pManager->AddReactor(&reactor);
    const CTqDatabasePtr pFirstDb = NewDatabase();
    pDocument->AttachDatabase(pFirstDb);
    const CTqMainSelectionSet* pFirstSet = pDocument->GetTqMainSelectionSet();
    ASSERT_NE(pFirstSet, nullptr);
    EXPECT_EQ(m_log, QStringList({"DatabaseAttached:0"}));

    m_log.clear();
    const CTqDatabasePtr pSecondDb = NewDatabase();
    pDocument->AttachDatabase(pSecondDb);
    EXPECT_EQ(m_log, QStringList({"DatabaseDetached:0", "DatabaseAttached:0"}));
    EXPECT_EQ(drawingOf(pDocument), pSecondDb.get());
    EXPECT_EQ(m_pManager->GetTqDocument(pFirstDb.get()), nullptr);
    EXPECT_NE(pDocument->GetTqMainSelectionSet(), nullptr);
    EXPECT_EQ(TqLispInitializationCount(pDocument), 1);
    // The first drawing no longer holds the document.
    EXPECT_EQ(pFirstDb->numRefs(), 1u);
    m_pManager->RemoveReactor(&reactor);
}

// The output keeps 25 to 4096 lines whatever the preference asks.
TEST_F(TqDocumentManagerFixture, OutputLineLimitIsClamped)
{
    CTqDocumentImpl* pDocument = Open();
    // No profile to ask: the default.
    EXPECT_EQ(pDocument->GetOutputContent()->maximumBlockCount(),
              CTqDocumentImpl::kDefaultOutputLines);

    struct Row
    {
        int preference;
        int expected;
    };
    const Row rows[] = {{-1, 25}, {0, 25}, {24, 25}, {25, 25}, {100, 100},
                        {4096, 4096}, {4097, 4096}, {100000, 4096}};
    CTqDocumentImpl* pOther = Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.preference);
        m_pManager->SetOutputMaxLineCount(row.preference);
        EXPECT_EQ(pDocument->GetOutputContent()->maximumBlockCount(), row.expected);
        EXPECT_EQ(pOther->GetOutputContent()->maximumBlockCount(), row.expected);
    }
}

// Documents made and closed over and over leave nothing behind; run under
// valgrind or ASan to see the leaks, the counts here catch the gross ones.
TEST_F(TqDocumentManagerFixture, CreatingAndClosingAThousandDocumentsKeepsNothing)
{
    const CTqDatabasePtr pDb = NewDatabase();
    for (int i = 0; i < 1000; ++i) {
        CTqDocumentImpl* pDocument = TqMakeTestDocument(*m_pManager, pDb);
        ASSERT_EQ(pDocument->GetTqNumber(), 0);
        m_pManager->CloseDocument(pDocument);
    }
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
    EXPECT_EQ(pDb->numRefs(), 1u);
}
