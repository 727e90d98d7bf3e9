#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqTestDocuments.h"

#include <documents/TqRefEditHistory.h>
#include <services/TqHostAppServicesImpl.h>

#include <renderbase/TqDisplayDeviceImpl.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqActionRecorder.h>
#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqDatabaseHistory.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>

#include <QScopeGuard>
#include <QStringList>

#include <functional>

namespace {

// Writes down every variable notice the editor sends, as "will NAME:<db>"
// and "did NAME:<db>", <db> naming the drawing the notice carries.
class CTqHostNoticeLog : public OdEditorReactor
{
public:
    void sysVarWillChange(OdDbDatabase* pDb, const OdString& name) override
    {
        m_log << QStringLiteral("will ") + name.toQString() + ':' + m_nameOf(pDb);
    }
    void sysVarChanged(OdDbDatabase* pDb, const OdString& name) override
    {
        m_log << QStringLiteral("did ") + name.toQString() + ':' + m_nameOf(pDb);
    }

    std::function<QString(const OdDbDatabase*)> m_nameOf;
    QStringList m_log;
};

// The block editor's module is there; no document has it open.
class CTqPresentBlockEditor : public CTqCustBlockUtils
{
public:
    bool IsBlockEditorActive(const CTqDocument*) const override { return false; }
};

} // namespace

// The kit with the program's document manager and host services, the
// editor's variable notices written down.
class TqHostStateVariables : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_notices.m_nameOf = [this](const OdDbDatabase* pDb) -> QString {
            const CTqDocument* pDocument = pDb ? m_pManager->GetTqDocument(pDb) : nullptr;
            return pDocument ? Tag(pDocument) : QStringLiteral("none");
        };
        odedEditor()->addReactor(&m_notices);
        m_pSideDb = NewDatabase();
    }
    void TearDown() override
    {
        m_pSideDb.release();
        odedEditor()->removeReactor(&m_notices);
        CTqCustBlockUtils::Set(nullptr);
        TqDocumentManagerFixture::TearDown();
    }

    // The name a refused set carries; empty when the set went through.
    template <typename Set>
    static OdString RefusedName(Set set)
    {
        try {
            set();
        } catch (const OdError_InvalidSysvarValue& error) {
            return error.name();
        }
        return OdString();
    }

    // An application-wide variable read by name, as through any drawing.
    OdResBufPtr ByName(const OdChar* name) const { return m_pSideDb->getSysVar(name); }

    static CTqRefEditHistory* History(CTqDocument* pDocument, const wchar_t* name)
    {
        auto* pDb = static_cast<CTqDatabase*>(pDocument->baseDatabase());
        return dynamic_cast<CTqRefEditHistory*>(pDb->GetDatabaseHistory()->Get(CTqString(name)));
    }

    OdStaticRxObject<CTqHostNoticeLog> m_notices;
    CTqDatabasePtr m_pSideDb;   // no document shows it
};

// ACTDB reads the active document's number and, set, activates the
// document of that number, announced with that document's drawing; the
// active document's own number is announced again and switches nothing.
TEST_F(TqHostStateVariables, ActiveDocumentNumberSwitchesDocuments)
{
    EXPECT_EQ(m_pHost->getACTDB(), -1);
    EXPECT_EQ(RefusedName([this] { m_pHost->setACTDB(0); }), OdString(L"ACTDB"));

    CTqDocument* pFirst = Open();
    CTqDocument* pSecond = Open();
    const short first = pFirst->GetTqNumber();
    const short second = pSecond->GetTqNumber();
    ASSERT_NE(first, second);
    EXPECT_EQ(m_pHost->getACTDB(), second);
    EXPECT_EQ(ByName(L"ACTDB")->getInt16(), second);
    CTqRecordingReactor documents(&m_log, QString());
    m_pManager->AddReactor(&documents);
    const auto removeReactor = qScopeGuard([&] { m_pManager->RemoveReactor(&documents); });

    m_pHost->setACTDB(first);
    EXPECT_EQ(m_pManager->GetActiveDocument(), static_cast<CTqDocument*>(pFirst));
    EXPECT_EQ(m_pHost->getACTDB(), first);
    const QString tag = QString::number(first);
    EXPECT_EQ(m_notices.m_log, QStringList({"will ACTDB:" + tag, "did ACTDB:" + tag}));
    EXPECT_TRUE(m_log.contains("DocumentActivated:" + tag)) << m_log.join('|').toStdString();

    m_notices.m_log.clear();
    m_log.clear();
    m_pHost->setACTDB(first);
    EXPECT_EQ(m_notices.m_log, QStringList({"will ACTDB:" + tag, "did ACTDB:" + tag}));
    EXPECT_TRUE(m_log.isEmpty()) << m_log.join('|').toStdString();

    // A number no document has: refused, nothing told, nothing switched.
    m_notices.m_log.clear();
    for (const short number : {short(second + 5), short(-1)}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(RefusedName([this, number] { m_pHost->setACTDB(number); }),
                  OdString(L"ACTDB"));
    }
    EXPECT_TRUE(m_notices.m_log.isEmpty());
    EXPECT_EQ(m_pHost->getACTDB(), first);
}

// ACTRECORDERSTATE: 1 while the active document's recorder records, 2
// while it plays a macro back, 0 otherwise and without a document.
TEST_F(TqHostStateVariables, RecorderStateFollowsTheActiveDocumentsRecorder)
{
    class CTqFakeRecorder : public CTqActionRecorder
    {
    public:
        bool IsRecording() const override { return m_bRecording; }
        bool IsPlaying() const override { return m_bPlaying; }
        bool m_bRecording = false;
        bool m_bPlaying = false;
    };
    class CTqRecordingDocument : public CTqFakeDocument
    {
    public:
        CTqActionRecorder* GetActionRecorder() override { return m_pRecorder; }
        CTqActionRecorder* m_pRecorder = nullptr;
    };

    EXPECT_EQ(m_pHost->getACTRECORDERSTATE(), 0) << "no document";
    Open();
    EXPECT_EQ(m_pHost->getACTRECORDERSTATE(), 0) << "the program's idle recorder";

    CTqFakeRecorder recorder;
    OdStaticRxObject<CTqRecordingDocument> document;
    CTqFakeDocumentManager documents;
    documents.m_pActiveDocument = &document;
    m_hub.m_pDocumentManager = &documents;
    const auto restore = qScopeGuard([this] { m_hub.m_pDocumentManager = m_pManager.get(); });
    EXPECT_EQ(m_pHost->getACTRECORDERSTATE(), 0) << "a document without a recorder";
    document.m_pRecorder = &recorder;
    struct Row
    {
        bool bRecording;
        bool bPlaying;
        short expected;
    };
    const Row rows[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.bRecording << row.bPlaying);
        recorder.m_bRecording = row.bRecording;
        recorder.m_bPlaying = row.bPlaying;
        EXPECT_EQ(m_pHost->getACTRECORDERSTATE(), row.expected);
        EXPECT_EQ(ByName(L"ACTRECORDERSTATE")->getInt16(), row.expected);
    }
}

// DIMFIT is the active drawing's: every value reaches the kit unchecked by
// the program, unannounced, and reads back as the kit keeps it.
TEST_F(TqHostStateVariables, DimensionFitGoesToTheActiveDrawing)
{
    CTqDocument* pDocument = Open();
    OdDbDatabase* pDb = static_cast<CTqDocument*>(pDocument)->baseDatabase();
    for (const short value : {short(9), short(-1), short(2)}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(RefusedName([this, value] { m_pHost->setDIMFIT(value); }), OdString());
        EXPECT_EQ(pDb->dimfit(), value);
        EXPECT_EQ(m_pHost->getDIMFIT(), value);
    }
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(9);
    EXPECT_NO_THROW(pDb->setSysVar(L"DIMFIT", pValue.get()));
    EXPECT_EQ(pDb->getSysVar(L"DIMFIT")->getInt16(), 9);
    EXPECT_TRUE(m_notices.m_log.isEmpty()) << m_notices.m_log.join('|').toStdString();

    // Another drawing keeps its own.
    Open();
    EXPECT_EQ(m_pHost->getDIMFIT(), 3);
    EXPECT_EQ(pDb->dimfit(), 9);
}

// REFEDITNAME announces every write, the same name too; BEDITNAME none.
// Without the block editor both names live in the "REFEDIT" history; with
// it the block-edit name has a history of its own.
TEST_F(TqHostStateVariables, EditNamesLiveInTheActiveDrawingsHistories)
{
    CTqDocument* pDocument = Open();
    const QString tag = Tag(pDocument);
    CTqRefEditHistory* pRefEdit = History(pDocument, L"REFEDIT");
    CTqRefEditHistory* pBEdit = History(pDocument, L"BEDIT");
    ASSERT_NE(pRefEdit, nullptr);
    ASSERT_NE(pBEdit, nullptr);

    for (int i = 0; i < 2; ++i) {
        m_pHost->setREFEDITNAME(L"WINDOW");
        EXPECT_EQ(m_notices.m_log, QStringList({"will REFEDITNAME:" + tag,
                                                "did REFEDITNAME:" + tag}))
            << "write " << i;
        m_notices.m_log.clear();
    }
    EXPECT_EQ(pRefEdit->GetREFEDITNAME(), OdString(L"WINDOW"));
    EXPECT_EQ(ByName(L"REFEDITNAME")->getString(), OdString(L"WINDOW"));

    m_pHost->setBEDITNAME(L"DOOR");
    EXPECT_TRUE(m_notices.m_log.isEmpty());
    EXPECT_EQ(pRefEdit->GetBEDITNAME(), OdString(L"DOOR"));
    EXPECT_EQ(pBEdit->GetBEDITNAME(), OdString());
    EXPECT_EQ(m_pHost->getBEDITNAME(), OdString(L"DOOR"));

    CTqPresentBlockEditor blockEditor;
    CTqCustBlockUtils::Set(&blockEditor);
    EXPECT_EQ(m_pHost->getBEDITNAME(), OdString()) << "the block editor's own history";
    m_pHost->setBEDITNAME(L"TABLE");
    EXPECT_EQ(pBEdit->GetBEDITNAME(), OdString(L"TABLE"));
    EXPECT_EQ(pRefEdit->GetBEDITNAME(), OdString(L"DOOR"));
    EXPECT_EQ(ByName(L"BEDITNAME")->getString(), OdString(L"TABLE"));
    EXPECT_EQ(m_pHost->getREFEDITNAME(), OdString(L"WINDOW"));
    EXPECT_TRUE(m_notices.m_log.isEmpty());
}

// With no drawing open the view and editing variables read 0 and empty,
// and the edit names cannot be set.
TEST_F(TqHostStateVariables, WithoutADrawingTheViewAndEditStateIsEmpty)
{
    EXPECT_EQ(m_pHost->getVPMAXIMIZEDSTATE(), 0);
    EXPECT_EQ(m_pHost->getREFEDITNAME(), OdString());
    EXPECT_EQ(m_pHost->getBEDITNAME(), OdString());
    EXPECT_EQ(RefusedName([this] { m_pHost->setREFEDITNAME(L"WINDOW"); }),
              OdString(L"REFEDITNAME"));
    EXPECT_EQ(RefusedName([this] { m_pHost->setBEDITNAME(L"DOOR"); }), OdString(L"BEDITNAME"));
    EXPECT_TRUE(m_notices.m_log.isEmpty());
    EXPECT_EQ(m_pHost->getREFEDITNAME(), OdString());
}

// VPMAXIMIZEDSTATE asks the active document's display device; SCREENSIZE
// is the size of the view that shows the active viewport.
TEST_F(TqHostStateVariables, ViewStateComesFromTheActiveDocumentsDevice)
{
    CTqDocument* pDocument = Open();
    CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice();
    ASSERT_NE(pDevice, nullptr);
    ASSERT_NE(pDevice->GetActiveView(), nullptr);

    EXPECT_EQ(m_pHost->getVPMAXIMIZEDSTATE(), 0);
    ASSERT_TRUE(pDevice->SetMaximizedView(pDevice->GetActiveView()));
    EXPECT_EQ(m_pHost->getVPMAXIMIZEDSTATE(), 1);
    EXPECT_EQ(ByName(L"VPMAXIMIZEDSTATE")->getInt16(), 1);
    ASSERT_TRUE(pDevice->SetMaximizedView(nullptr));
    EXPECT_EQ(m_pHost->getVPMAXIMIZEDSTATE(), 0);

    pDevice->Resize(640, 480, false);
    EXPECT_EQ(m_pHost->getSCREENSIZE(), OdGePoint2d(640.0, 480.0));
    EXPECT_EQ(ByName(L"SCREENSIZE")->getPoint2d(), OdGePoint2d(640.0, 480.0));
}

// The device's maximised view is one of its own views, and goes with them.
TEST_F(TqHostStateVariables, OnlyADevicesOwnViewIsMaximised)
{
    CTqDocument* pDocument = Open();
    CTqDocument* pOther = Open();
    CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice();
    OdGsView* pOwn = pDevice->GetActiveView();
    EXPECT_FALSE(pDevice->SetMaximizedView(pOther->GetTqDisplayDevice()->GetActiveView()));
    EXPECT_EQ(pDevice->GetMaximizedView(), nullptr);
    ASSERT_TRUE(pDevice->SetMaximizedView(pOwn));
    pDevice->ReleaseViews();
    EXPECT_EQ(pDevice->GetMaximizedView(), nullptr);
}
