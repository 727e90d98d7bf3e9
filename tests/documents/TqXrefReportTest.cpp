#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeOneProfileManager.h"

#include "support/TestFolder.h"
#include "support/TqTestModalAnswers.h"
#include "support/TqProgramContext.h"
#include "support/TqScopedMainWindow.h"

#include <kernel/TqCustomEvent.h>
#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>

#include <commands/TqBuiltInCommands.h>

#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbPdfDefinition.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdWrFileBuf.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>

#include <memory>

namespace {

const char* const kReportText = "One or more externally referenced documents could not be loaded.";

// Counts the reports the main window receives; the window handles them as
// the program does.
class CTqReportCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == static_cast<QEvent::Type>(CTqCustomEvent::kMissingReferences))
            ++m_nReports;
        return false;
    }

    int m_nReports = 0;
};

// Drawings with external references and underlays, opened through the
// documents' first command as the program opens them, with a main window
// that shows the report and a profile whose preference a test can switch.
class TqXrefReportTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_pContext = std::make_unique<TqProgramContext>();
        TqRegisterBuiltInCommands();
        m_hub.m_pProfileManager = &m_profiles;
        m_pWindow = std::make_unique<TqScopedMainWindow>();
        m_pWindow->Widget()->installEventFilter(&m_reports);
    }

    void TearDown() override
    {
        QCoreApplication::sendPostedEvents();
        m_pWindow.reset();
        m_pManager->Destroy();
        m_hub.m_pProfileManager = nullptr;
        TqUnregisterBuiltInCommands();
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    void SetReportEnabled(bool bEnabled)
    {
        m_profiles.m_profile.m_preferences.System()->SetReportMissingXRefsEnabled(bEnabled);
    }

    QString PathOf(const QString& name) const { return m_folder.filePath(name); }

    void Save(OdDbDatabase* pDb, const QString& name)
    {
        QDir().mkpath(QFileInfo(PathOf(name)).path());
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(PathOf(name)));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
    }

    // A drawing that refers to nothing, saved as name.
    void SavePart(const QString& name) { Save(NewDatabase().get(), name); }

    void Touch(const QString& name)
    {
        QDir().mkpath(QFileInfo(PathOf(name)).path());
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    static OdDbObjectId AddXref(OdDbDatabase* pDb, const OdChar* name, const OdChar* path)
    {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
        pBlock->setName(name);
        pBlock->setFlags(OdDbBlockTableRecord::kExternalReference);
        pBlock->setPathName(path);
        return OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get())->add(pBlock.get());
    }

    static OdDbObjectId AddLayer(OdDbDatabase* pDb, const OdChar* name, bool bFrozen)
    {
        const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
        pLayer->setName(name);
        pLayer->setIsFrozen(bFrozen);
        return OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get())->add(pLayer.get());
    }

    // An insertion of the block in model space, on the layer.
    static void Insert(OdDbDatabase* pDb, const OdDbObjectId& blockId, const OdDbObjectId& layerId)
    {
        const OdDbBlockReferencePtr pInsert = OdDbBlockReference::createObject();
        pInsert->setBlockTableRecord(blockId);
        const OdDbBlockTableRecordPtr pModel = OdDbBlockTableRecord::cast(
            pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
        pModel->appendOdDbEntity(pInsert.get());
        pInsert->setLayer(layerId);
    }

    static void AddPdfUnderlay(OdDbDatabase* pDb, const OdChar* key, const OdChar* source)
    {
        const OdDbDictionaryPtr pNamed = OdDbDictionary::cast(
            pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite).get());
        OdDbDictionaryPtr pDefinitions =
            OdDbDictionary::cast(pNamed->getAt(L"ACAD_PDFDEFINITIONS", OdDb::kForWrite).get());
        if (pDefinitions.isNull()) {
            pDefinitions = OdDbDictionary::createObject();
            pNamed->setAt(L"ACAD_PDFDEFINITIONS", pDefinitions.get());
        }
        const OdDbPdfDefinitionPtr pDefinition = OdDbPdfDefinition::createObject();
        pDefinition->setSourceFileName(source);
        pDefinition->setItemName(L"1");
        pDefinitions->setAt(key, pDefinition.get());
    }

    // Mode 0 opens for writing, 2 read-only (for a drawing open already).
    CTqDocument* Open(const QString& name, unsigned long mode = 0)
    {
        return m_pManager->OpenDocument(CTqString(PathOf(name)), nullptr, mode, OdString());
    }

    // The report boxes shown so far.
    static int ReportBoxes()
    {
        int count = 0;
        for (const CTqModalScript::CTqBox& box : CTqTestModalAnswers::Shown()) {
            if (box.text.contains(QString::fromUtf8(kReportText)))
                ++count;
        }
        return count;
    }

    static CTqDatabaseImpl* DatabaseOf(CTqDocument* pDocument)
    {
        return pDocument ? static_cast<CTqDatabaseImpl*>(pDocument->baseDatabase()) : nullptr;
    }

    static OdDbBlockTableRecordPtr Block(OdDbDatabase* pDb, const OdChar* name)
    {
        const OdDbSymbolTablePtr pBlocks =
            OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
        return OdDbBlockTableRecord::cast(pBlocks->getAt(name).openObject().get());
    }

    TestFolder m_folder;
    std::unique_ptr<TqProgramContext> m_pContext;
    CTqFakeOneProfileManager m_profiles;
    CTqReportCounter m_reports;
    std::unique_ptr<TqScopedMainWindow> m_pWindow;
};

} // namespace

// A drawing whose shown references are all found opens without a report:
// they were loaded with it.
TEST_F(TqXrefReportTest, ShownReferencesThatAreFoundAreNotReported)
{
    SavePart("parts/walls.dxf");
    const CTqDatabasePtr pHost = NewDatabase();
    Insert(pHost.get(), AddXref(pHost.get(), L"WALLS", L"parts/walls.dxf"),
           AddLayer(pHost.get(), L"Shown", false));
    Save(pHost.get(), "host.dxf");

    CTqDocument* pDocument = Open("host.dxf");
    ASSERT_NE(pDocument, nullptr);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_reports.m_nReports, 0);
    EXPECT_NE(Block(DatabaseOf(pDocument), L"WALLS")->xrefDatabase(), nullptr);
    EXPECT_EQ(DatabaseOf(pDocument)->getDBMOD(), 0);
}

TEST_F(TqXrefReportTest, EverythingMissingInOneOpenGivesOneInformationBox)
{
    const CTqDatabasePtr pHost = NewDatabase();
    const OdDbObjectId shown = AddLayer(pHost.get(), L"Shown", false);
    Insert(pHost.get(), AddXref(pHost.get(), L"WALLS", L"walls.dxf"), shown);
    Insert(pHost.get(), AddXref(pHost.get(), L"ROOF", L"roof.dxf"), shown);
    AddPdfUnderlay(pHost.get(), L"Plan", L"plan.pdf");
    Save(pHost.get(), "host.dxf");
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QString(), QString::fromUtf8(kReportText));

    ASSERT_NE(Open("host.dxf"), nullptr);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(m_reports.m_nReports, 1);
    ASSERT_EQ(ReportBoxes(), 1);
    const CTqModalScript::CTqBox& box = CTqTestModalAnswers::Shown().back();
    EXPECT_EQ(box.title, m_pHost->program().toQString());

    // The next open may report again.
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QString(), QString::fromUtf8(kReportText));
    ASSERT_NE(Open("host.dxf", 2), nullptr);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_reports.m_nReports, 2);
}

TEST_F(TqXrefReportTest, WithTheReportSwitchedOffNothingIsLookedAtOrLoaded)
{
    SavePart("parts/frozen.dxf");
    const CTqDatabasePtr pHost = NewDatabase();
    Insert(pHost.get(), AddXref(pHost.get(), L"FROZEN", L"parts/frozen.dxf"),
           AddLayer(pHost.get(), L"Off", true));
    AddXref(pHost.get(), L"MISSING", L"missing.dxf");
    AddPdfUnderlay(pHost.get(), L"Plan", L"plan.pdf");
    SetReportEnabled(false);

    m_pManager->CheckAndReportXrefFileNotFound(pHost);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(m_reports.m_nReports, 0);
    EXPECT_EQ(Block(pHost.get(), L"FROZEN")->xrefDatabase(true), nullptr) << "nothing loaded";
    EXPECT_EQ(m_hub.m_nLookups, 0) << "no underlay looked for";

    pHost->setDBMOD(3);
    m_pManager->CheckAndReportXrefFileNotFound(pHost);
    EXPECT_EQ(pHost->getDBMOD(), 3);
}

// A reference nothing shows is loaded by the check and then counts as
// present; the references after it are looked at all the same, and the
// check leaves the drawing's change count as it found it.
TEST_F(TqXrefReportTest, AReferenceOnFrozenLayersIsLoadedAndTheRestIsStillChecked)
{
    SavePart("parts/frozen.dxf");

    // One check on its own goes on past the reference it loaded.
    const CTqDatabasePtr pUnsaved = NewDatabase();
    const OdDbObjectId hidden = AddLayer(pUnsaved.get(), L"Hidden", true);
    Insert(pUnsaved.get(),
           AddXref(pUnsaved.get(), L"FROZEN", OdString(PathOf("parts/frozen.dxf")).c_str()),
           hidden);
    Insert(pUnsaved.get(), AddXref(pUnsaved.get(), L"GONE", OdString(PathOf("gone.dxf")).c_str()),
           hidden);
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QString(), QString::fromUtf8(kReportText));
    m_pManager->CheckAndReportXrefFileNotFound(pUnsaved);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_reports.m_nReports, 1);
    EXPECT_NE(Block(pUnsaved.get(), L"FROZEN")->xrefDatabase(), nullptr);

    const CTqDatabasePtr pHost = NewDatabase();
    const OdDbObjectId off = AddLayer(pHost.get(), L"Off", true);
    Insert(pHost.get(), AddXref(pHost.get(), L"FROZEN", L"parts/frozen.dxf"), off);
    Save(pHost.get(), "present.dxf");
    Insert(pHost.get(), AddXref(pHost.get(), L"GONE", L"gone.dxf"), off);
    Save(pHost.get(), "missing-after.dxf");

    struct Row
    {
        const char* why;
        const char* drawing;
        int reports;
    };
    const Row rows[] = {
        {"the one reference loads", "present.dxf", 0},
        {"a reference after the loaded one has no file", "missing-after.dxf", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const int before = m_reports.m_nReports;
        if (row.reports)
            CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QString(),
                                              QString::fromUtf8(kReportText));
        CTqDocument* pDocument = Open(row.drawing);
        ASSERT_NE(pDocument, nullptr);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(m_reports.m_nReports - before, row.reports);
        CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
        ASSERT_NE(pDb, nullptr);
        EXPECT_NE(Block(pDb, L"FROZEN")->xrefDatabase(), nullptr);
        EXPECT_EQ(pDb->getDBMOD(), 0) << "opening alone changes nothing";
    }

    // A drawing changed before the check stays changed.
    CTqDatabaseImpl* pDb = DatabaseOf(Open("present.dxf", 2));
    ASSERT_NE(pDb, nullptr);
    OdDbBlockTableRecordPtr pBlock = Block(pDb, L"FROZEN");
    pBlock->setXrefDatabase(nullptr);
    pBlock->setFlags(OdDbBlockTableRecord::kExternalReference);
    pDb->setDBMOD(7);
    m_pManager->CheckAndReportXrefFileNotFound(CTqDatabasePtr(pDb));
    EXPECT_NE(pBlock->xrefDatabase(), nullptr) << "loaded again";
    EXPECT_EQ(pDb->getDBMOD(), 7);
}

TEST_F(TqXrefReportTest, AnUnderlayFoundThroughTheSearchPathsIsPresent)
{
    Touch("library/plan.pdf");
    // The search paths find the bare name; the found path is a file as
    // given.
    m_hub.m_files[QStringLiteral("plan.pdf")] = PathOf("library/plan.pdf");
    m_hub.m_files[PathOf("library/plan.pdf")] = PathOf("library/plan.pdf");
    const CTqDatabasePtr pHost = NewDatabase();
    AddPdfUnderlay(pHost.get(), L"Plan", L"plan.pdf");

    m_pManager->CheckAndReportXrefFileNotFound(pHost);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_reports.m_nReports, 0);
    EXPECT_GE(m_hub.m_nLookups, 1);

    // A search path that names a file no longer there finds nothing.
    QFile::remove(PathOf("library/plan.pdf"));
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QString(), QString::fromUtf8(kReportText));
    m_pManager->CheckAndReportXrefFileNotFound(pHost);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_reports.m_nReports, 1);
}

TEST_F(TqXrefReportTest, TheMainWindowShowsAPostedReportOnceAndTakesItsText)
{
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QString(), QStringLiteral("some text"));
    QCoreApplication::postEvent(m_pWindow->Widget(),
                                new CTqCustomEvent(CTqCustomEvent::kMissingReferences, nullptr,
                                                   new QString(QStringLiteral("some text"))));
    QCoreApplication::sendPostedEvents();

    ASSERT_EQ(CTqTestModalAnswers::Shown().size(), 1u);
    EXPECT_EQ(CTqTestModalAnswers::Shown().front().title, m_pHost->program().toQString());
    EXPECT_EQ(CTqTestModalAnswers::Shown().front().text, QStringLiteral("some text"));
}
