#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeOneProfileManager.h"

#include "support/TestFolder.h"
#include "support/TqEnteredTexts.h"
#include "support/TqProgramContext.h"

#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>
#include <documents/TqIOImpl.h>

#include <commands/TqBuiltInCommands.h>

#include <kernel/TqDocumentRequest.h>
#include <kernel/TqFileData.h>
#include <kernel/TqFileFormat.h>
#include <kernel/TqHistoryArg.h>
#include <kernel/TqHistoryObject.h>
#include <kernel/TqIO.h>
#include <kernel/TqResourcesImpl.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// A file of the bytes in the folder (a QTemporaryDir or a TestFolder); its
// path.
template <class Folder>
QString fileIn(const Folder& folder, const char* name, const QByteArray& bytes)
{
    QFile file(folder.filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

// The documents' harness with command input running: the program's
// execution context and its built-in commands, "._DOCINIT" among them.
class TqOpenDocumentTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pContext = std::make_unique<TqProgramContext>();
        TqRegisterBuiltInCommands();
        m_reactor = std::make_unique<CTqRecordingReactor>(&m_log, QString());
        m_pManager->AddReactor(m_reactor.get());
    }

    void TearDown() override
    {
        m_pManager->RemoveReactor(m_reactor.get());
        m_pManager->Destroy();
        TqUnregisterBuiltInCommands();
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    // A new drawing written to path as DXF by the kit.
    void WriteDrawing(const QString& path)
    {
        const CTqDatabasePtr pDb = NewDatabase();
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
    }

    static const CTqDatabaseImpl* DatabaseOf(const CTqDocument* pDocument)
    {
        return static_cast<const CTqDatabaseImpl*>(pDocument->baseDatabase());
    }

    std::unique_ptr<TqProgramContext> m_pContext;
    std::unique_ptr<CTqRecordingReactor> m_reactor;
};

} // namespace

// A new drawing goes the road of every drawing: a document is made, its
// first command comes back to make the drawing, and the document becomes
// the active one.
TEST_F(TqOpenDocumentTest, ANewDrawingTakesTheDocumentsFirstCommandRoad)
{
    CTqDocumentImpl* pDocument = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pDocument, nullptr);
    EXPECT_EQ(m_pManager->GetActiveDocument(), static_cast<CTqDocument*>(pDocument));
    // The document has no number yet when its creation starts.
    EXPECT_EQ(m_log, QStringList({"DocumentCreateStarted:-1", "DatabaseAttached:0",
                                  "DocumentCreated:0", "DocumentToBeActivated:0",
                                  "DocumentActivated:0", "DocumentBecameCurrent:0"}));
    const CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
    ASSERT_NE(pDb, nullptr);
    EXPECT_EQ(pDb->getMEASUREMENT(), OdDb::kEnglish);
    EXPECT_FALSE(pDb->IsTitled());
    EXPECT_EQ(pDb->GetFileData()->GetFileType(), -1);
    EXPECT_TRUE(pDb->GetFileData()->GetFileName().toQString().startsWith("Drawing"));

    // The document's first command leaves no trace in its histories.
    EXPECT_TRUE(pDocument->GetCommandNames().GetValues().empty());
    EXPECT_EQ(pDocument->GetCommandStackDepth(), 0u);
}

TEST_F(TqOpenDocumentTest, ANewDrawingIsNamedAndMeasuredAsAsked)
{
    CTqDocumentImpl* pMetric =
        m_pManager->NewDocument(CTqString(), 0, OdString(), CTqString(L"/tmp/plan.dxf"));
    ASSERT_NE(pMetric, nullptr);
    EXPECT_EQ(DatabaseOf(pMetric)->getMEASUREMENT(), OdDb::kMetric);
    EXPECT_EQ(DatabaseOf(pMetric)->GetFileData()->GetFileName(), CTqString(L"/tmp/plan.dxf"));

    // A template that cannot be read gives the drawing of no template.
    CTqDocumentImpl* pFromMissing = m_pManager->NewDocument(
        CTqString(L"/nonexistent/template.dwt"), 1, OdString(), CTqString());
    ASSERT_NE(pFromMissing, nullptr);
    EXPECT_EQ(DatabaseOf(pFromMissing)->getMEASUREMENT(), OdDb::kEnglish);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 2);
}

// With one document at a time the active document takes the new drawing:
// no document is made or activated, the old drawing goes first.
TEST_F(TqOpenDocumentTest, ASingleDocumentSessionReusesTheActiveDocument)
{
    CTqDocumentImpl* pFirst = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pFirst, nullptr);
    m_pHost->setSDI(true);
    m_log.clear();
    CTqDocumentImpl* pSecond = m_pManager->NewDocument(CTqString(), 0, OdString(), CTqString());
    EXPECT_EQ(pSecond, pFirst);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 1);
    EXPECT_EQ(m_log, QStringList({"DatabaseDetached:0", "DatabaseAttached:0"}));
    EXPECT_EQ(DatabaseOf(pFirst)->getMEASUREMENT(), OdDb::kMetric);
}

// Opening a drawing: the document is made, its first command reads the file
// into it, and it becomes the active document.
TEST_F(TqOpenDocumentTest, OpeningADrawingTellsEachStepInOrder)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.dxf");
    WriteDrawing(path);
    CTqDocument* pDocument = m_pManager->OpenDocument(CTqString(path), nullptr, 0, OdString());
    ASSERT_NE(pDocument, nullptr);
    EXPECT_EQ(m_pManager->GetActiveDocument(), pDocument);
    EXPECT_EQ(m_log, QStringList({"DocumentCreateStarted:-1", "DocumentPreOpen:0",
                                  "DatabaseAttached:0", "DocumentCreated:0",
                                  "DocumentToBeActivated:0", "DocumentActivated:0",
                                  "DocumentBecameCurrent:0"}));
    const CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
    ASSERT_NE(pDb, nullptr);
    EXPECT_EQ(pDb->GetFileData()->GetFileName(), CTqString(path));
    EXPECT_FALSE(pDb->GetFileData()->IsReadOnly());

    // Read-only: marked so, and not locked on disk.
    CTqDocument* pReadOnly = m_pManager->OpenDocument(CTqString(path), nullptr, 2, OdString());
    ASSERT_NE(pReadOnly, nullptr);
    EXPECT_TRUE(DatabaseOf(pReadOnly)->GetFileData()->IsReadOnly());
    EXPECT_FALSE(DatabaseOf(pReadOnly)->GetFileData()->IsLocked());
}

// The password of a drawing travels in the document's first command, which
// is neither echoed nor recorded: nothing of it is left in the output, the
// document's histories or the program's command records.
TEST_F(TqOpenDocumentTest, APasswordLeavesNoTrace)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.dxf");
    WriteDrawing(path);
    const QString secret = QStringLiteral("s3cret-Pa55");
    CTqDocument* pDocument =
        m_pManager->OpenDocument(CTqString(path), nullptr, 0, OdString(secret));
    ASSERT_NE(pDocument, nullptr);

    for (const auto& output : m_hub.m_output)
        EXPECT_FALSE(output.text.contains(secret)) << output.text.toStdString();
    auto* pImpl = dynamic_cast<CTqDocumentImpl*>(pDocument);
    ASSERT_NE(pImpl, nullptr);
    for (const QString& text : TqEnteredTexts(pImpl))
        EXPECT_FALSE(text.contains(secret)) << text.toStdString();
    // The records of the commands run, with every argument below them.
    std::vector<const CTqHistoryObject*> records = TqProgramContext::CommandRecords();
    EXPECT_FALSE(records.empty());
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (std::size_t child = 0; child < records[i]->GetChildCount(); ++child)
            records.push_back(records[i]->GetChild(child));
        if (const auto* pArg = dynamic_cast<const CTqHistoryArg*>(records[i])) {
            if (!pArg->GetValue().isNull() && pArg->GetValue()->restype() == OdResBuf::kRtString) {
                EXPECT_FALSE(pArg->GetValue()->getString().toQString().contains(secret));
            }
        }
    }
}

// With one document at a time, each open mode becomes the mode of the
// active document, and the drawing is read into it.
TEST_F(TqOpenDocumentTest, ASingleDocumentSessionOpensIntoTheActiveDocument)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.dxf");
    WriteDrawing(path);
    CTqDocument* pActive = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pActive, nullptr);
    m_pHost->setSDI(true);
    for (const int mode : {0, 2, 32, 45}) {
        SCOPED_TRACE(mode);
        m_log.clear();
        // Modes above 3 come in a request.
        CTqDocumentRequest request;
        request.mode = mode;
        const unsigned long modeOrRequest =
            mode <= 3 ? static_cast<unsigned long>(mode) : reinterpret_cast<unsigned long>(&request);
        EXPECT_EQ(m_pManager->OpenDocument(CTqString(path), nullptr, modeOrRequest, OdString()),
                  pActive);
        EXPECT_EQ(m_pManager->GetDocumentCount(), 1);
        EXPECT_EQ(m_log, QStringList({"DocumentPreOpen:0", "DatabaseDetached:0",
                                      "DatabaseAttached:0"}));
        EXPECT_EQ(DatabaseOf(pActive)->GetFileData()->IsReadOnly(), mode == 2);
    }
}

// A value that is neither a mode nor a request is refused, not read.
TEST_F(TqOpenDocumentTest, AValueThatIsNoModeIsRefused)
{
    EXPECT_EQ(m_pManager->OpenDocument(CTqString(L"/tmp/plan.dxf"), nullptr, 32, OdString()),
              nullptr);
    EXPECT_EQ(m_pManager->NewDocument(CTqString(), 7, OdString(), CTqString()), nullptr);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
}

// An open that cannot read its file leaves no document behind.
TEST_F(TqOpenDocumentTest, AnUnreadableFileLeavesNoDocument)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("broken.dxf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no drawing\n");
    file.close();

    EXPECT_EQ(m_pManager->OpenDocument(CTqString(path), nullptr, 0, OdString()), nullptr);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
    EXPECT_EQ(m_pManager->GetActiveDocument(), nullptr);
    EXPECT_TRUE(m_log.contains("DocumentCreateCanceled:0")) << m_log.join(' ').toStdString();
    EXPECT_TRUE(m_log.contains("DocumentDestroyed:0"));
}

// What cannot be read is said once, in the words that fit, and leaves no
// document: a file type the program does not open, a format the reader
// refuses (no recovery is offered for it), and a damaged drawing whose
// recovery the user declines.
TEST_F(TqOpenDocumentTest, FilesThatCannotBeReadAreRefusedInTheirOwnWords)
{
    QTemporaryDir folder;
    const QString text = fileIn(folder, "notes.txt", "a plain note\n");
    const QString dwg = fileIn(folder, "plan.dwg", QByteArray("AC1032") + QByteArray(200, '\0'));
    const QString damaged = fileIn(folder, "cut.dxf", "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n");

    EXPECT_EQ(m_pManager->OpenDocument(CTqString(text), nullptr, 0, OdString()), nullptr);
    ASSERT_EQ(m_hub.m_boxes.size(), 1u);
    EXPECT_TRUE(
        m_hub.m_boxes[0].startsWith("Unsupported file type|Cannot open selected file type:\n"))
        << m_hub.m_boxes[0].toStdString();

    m_hub.m_boxes.clear();
    m_hub.m_output.clear();
    EXPECT_EQ(m_pManager->OpenDocument(CTqString(dwg), nullptr, 0, OdString()), nullptr);
    ASSERT_FALSE(m_hub.m_output.empty());
    EXPECT_TRUE(m_hub.m_output.front().text.contains("DWG"))
        << m_hub.m_output.front().text.toStdString();
    EXPECT_EQ(m_hub.m_boxes, std::vector<QString>({"Open Drawing|Unable to open file|16"}));

    m_hub.m_boxes.clear();
    m_hub.m_answers.push_back(7);   // no recovery
    EXPECT_EQ(m_pManager->OpenDocument(CTqString(damaged), nullptr, 0, OdString()), nullptr);
    EXPECT_EQ(m_hub.m_boxes,
              std::vector<QString>({"Open Drawing|Drawing file requires recovery.\nDo you want to "
                                    "proceed?|52",
                                    "Open Drawing|Unable to open file|16"}));
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
}

// A damaged drawing whose recovery the user accepts opens recovered, and
// every line of the recovery's report reaches the command line: each value
// it left out with its line.
TEST_F(TqOpenDocumentTest, AnAcceptedRecoveryOpensTheDrawingAndPrintsEachLineOfItsReport)
{
    TestFolder folder;
    const QString good = folder.filePath(QStringLiteral("good.dxf"));
    WriteDrawing(good);
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    QByteArray bytes = goodFile.readAll();
    // Two header values written with a decimal comma.
    for (const char* name : {"$TEXTSIZE", "$DIMSCALE"}) {
        const int at = bytes.indexOf(name);
        ASSERT_GE(at, 0) << name;
        const int value = bytes.indexOf('\n', bytes.indexOf('\n', at) + 1) + 1;
        const int end = bytes.indexOf('\n', value);
        bytes.replace(value, end - value, "1,5");
    }
    const QString damaged = fileIn(folder, "commas.dxf", bytes);

    m_hub.m_answers.push_back(6);   // recover
    CTqDocument* pDocument = m_pManager->OpenDocument(CTqString(damaged), nullptr, 0, OdString());
    ASSERT_NE(pDocument, nullptr);
    EXPECT_EQ(m_hub.m_boxes, std::vector<QString>({"Open Drawing|Drawing file requires "
                                                   "recovery.\nDo you want to proceed?|52"}));
    int reported = 0;
    for (const auto& output : m_hub.m_output)
        reported += output.text.contains(QStringLiteral("\"1,5\" is not a number: left out")) ? 1 : 0;
    EXPECT_EQ(reported, 2) << "each value left out is one line of the report";
}


namespace {

// Resources in folder that switch the native format on (".vyr"), in force
// while the object lives.
class CTqNativeFormatOn
{
public:
    explicit CTqNativeFormatOn(const TestFolder& folder)
        : m_resources(WrittenIn(folder)), m_pKept(GetTqResources())
    {
        EXPECT_TRUE(m_resources.LoadError().isEmpty()) << m_resources.LoadError().toStdString();
        SetTqResources(&m_resources);
    }
    ~CTqNativeFormatOn() { SetTqResources(m_pKept); }
    CTqNativeFormatOn(const CTqNativeFormatOn&) = delete;
    CTqNativeFormatOn& operator=(const CTqNativeFormatOn&) = delete;

private:
    // The folder, with the resources file written in it.
    static QString WrittenIn(const TestFolder& folder)
    {
        fileIn(folder, CTqResourcesImpl::kFileName,
               "[Switches]\nNativeFormat=yes\n[Files]\nNativeDrawingExtension=.vyr\n");
        return folder.path();
    }

    CTqResourcesImpl m_resources;
    CTqResources* m_pKept;
};

// An import service that reads nothing but the native format, as the
// classes below say.
class CTqNativeOnlyIO : public CTqIO
{
public:
    bool WriteVYRFile(OdDbDatabasePtr, const CTqString&, CTqFileData::VyrVersion) override
    {
        return false;
    }
    CTqDatabasePtr ReadDWFFile(const CTqString&) override { return CTqDatabasePtr(); }
    bool WriteDWFFile(OdDbDatabasePtr, const CTqString&) override { return false; }
    CTqDatabasePtr ReadSHPFile(const CTqString&) override { return CTqDatabasePtr(); }
    bool WriteSHPFile(OdDbDatabasePtr, const CTqString&) override { return false; }
    CTqDatabasePtr ReadCOLLADAFile(const CTqString&) override { return CTqDatabasePtr(); }
    bool WriteCOLLADAFile(OdDbDatabasePtr, const CTqString&) override { return false; }
};

// Reads the native format by handing out a new drawing of the version it
// was told.
class CTqFakeNativeOnlyIO : public CTqNativeOnlyIO
{
public:
    explicit CTqFakeNativeOnlyIO(CTqTestDocumentsHarness* pHarness) : m_pHarness(pHarness) {}

    CTqDatabasePtr ReadVYRFile(const CTqString& path, CTqFileData::VyrVersion& version) override
    {
        m_reads << path.toQString() + QStringLiteral(" asked %1").arg(version);
        version = 16;
        return m_pHarness->NewDatabase();
    }

    QStringList m_reads;

private:
    CTqTestDocumentsHarness* m_pHarness;
};

// Refuses every native file as of a format it does not know.
class CTqRefusingNativeIO : public CTqNativeOnlyIO
{
public:
    CTqDatabasePtr ReadVYRFile(const CTqString&, CTqFileData::VyrVersion&) override
    {
        throw OdError(eUnsupportedFileFormat, OdString(L"not a native drawing"));
    }
};

} // namespace

// A refusal that recovery can read after all offers it, as a damaged
// drawing does; one that recovery cannot read is refused without the
// question.
TEST_F(TqOpenDocumentTest, ARefusalIsOfferedRecoveryWhenRecoveryCanReadTheFile)
{
    TestFolder folder;
    const CTqNativeFormatOn nativeFormat(folder);
    CTqRefusingNativeIO io;
    m_hub.m_pIO = &io;

    const QString readable = folder.filePath(QStringLiteral("dxf-inside.vyr"));
    WriteDrawing(readable);
    m_hub.m_answers.push_back(7);   // no recovery
    EXPECT_EQ(m_pManager->OpenDocument(CTqString(readable), nullptr, 0, OdString()), nullptr);
    EXPECT_EQ(m_hub.m_boxes,
              std::vector<QString>({"Open Drawing|Drawing file requires recovery.\nDo you want to "
                                    "proceed?|52",
                                    "Open Drawing|Unable to open file|16"}));

    m_hub.m_boxes.clear();
    const QString unreadable = fileIn(folder, "bytes.vyr", QByteArray(64, '\x7f'));
    EXPECT_EQ(m_pManager->OpenDocument(CTqString(unreadable), nullptr, 0, OdString()), nullptr);
    EXPECT_EQ(m_hub.m_boxes, std::vector<QString>({"Open Drawing|Unable to open file|16"}));

    m_hub.m_pIO = nullptr;
}

// The program's native format is opened by the import service, under its
// own extension or "qcd", only while the resources enable it.
TEST_F(TqOpenDocumentTest, TheNativeFormatIsReadByTheImportServiceWhileEnabled)
{
    QTemporaryDir folder;
    fileIn(folder, CTqResourcesImpl::kFileName,
          "[Switches]\nNativeFormat=yes\n[Files]\nNativeDrawingExtension=.vyr\n");
    const QString native = fileIn(folder, "plan.VYR", "native bytes");
    const QString older = fileIn(folder, "old.qcd", "native bytes");
    CTqResourcesImpl resources(folder.path());
    ASSERT_TRUE(resources.LoadError().isEmpty()) << resources.LoadError().toStdString();
    CTqResources* pKept = GetTqResources();
    SetTqResources(&resources);
    CTqFakeNativeOnlyIO io(this);
    m_hub.m_pIO = &io;

    CTqDocument* pDocument = m_pManager->OpenDocument(CTqString(native), nullptr, 0, OdString());
    ASSERT_NE(pDocument, nullptr);
    EXPECT_EQ(DatabaseOf(pDocument)->GetFileData()->GetFileType(), CTqFileData::kNative);
    EXPECT_EQ(DatabaseOf(pDocument)->GetFileData()->GetNativeVersion(), 16);
    EXPECT_NE(m_pManager->OpenDocument(CTqString(older), nullptr, 0, OdString()), nullptr);
    EXPECT_EQ(io.m_reads, QStringList({native + " asked 14", older + " asked 14"}));

    // Switched off, the format is a file type like any other unknown one.
    QFile::remove(folder.filePath(CTqResourcesImpl::kFileName));
    CTqResourcesImpl without(folder.path());
    SetTqResources(&without);
    m_hub.m_boxes.clear();
    EXPECT_EQ(m_pManager->OpenDocument(CTqString(native), nullptr, 0, OdString()), nullptr);
    ASSERT_EQ(m_hub.m_boxes.size(), 1u);
    EXPECT_TRUE(m_hub.m_boxes[0].startsWith("Unsupported file type|"))
        << m_hub.m_boxes[0].toStdString();

    m_hub.m_pIO = nullptr;
    SetTqResources(pKept);
}

// The formats the program has no reader for are refused on the command line
// in words that name the format, before the box that says the file did not
// open; no document is left behind.
TEST_F(TqOpenDocumentTest, FormatsWithoutAReaderAreRefusedByName)
{
    TestFolder folder;
    const CTqNativeFormatOn nativeFormat(folder);
    CTqIOImpl io;
    m_hub.m_pIO = &io;

    struct Row
    {
        const char* file;
        const char* format;
    };
    for (const Row& row : {Row{"shapes.shp", "SHP files"},
                           Row{"plan.vyr", "Drawings of the native format"}}) {
        SCOPED_TRACE(row.file);
        m_hub.m_output.clear();
        m_hub.m_boxes.clear();
        const QString path = fileIn(folder, row.file, "bytes no reader here understands");
        EXPECT_EQ(m_pManager->OpenDocument(CTqString(path), nullptr, 0, OdString()), nullptr);
        ASSERT_EQ(m_hub.m_output.size(), 1u);
        EXPECT_TRUE(m_hub.m_output[0].text.contains(QLatin1String(row.format)))
            << m_hub.m_output[0].text.toStdString();
        EXPECT_EQ(m_hub.m_boxes, std::vector<QString>({"Open Drawing|Unable to open file|16"}));
        EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
    }

    m_hub.m_pIO = nullptr;
}

// With the profile's preference on, a drawing that names its print styles
// opens printing by colour: no layout keeps a named style table and no
// entity of model or paper space a style name. Without the preference, or
// for a drawing that prints by colour already, the drawing opens as saved.
TEST_F(TqOpenDocumentTest, OpeningCanForceColourDependentPrintStyles)
{
    TestFolder folder;
    CTqFakeOneProfileManager profiles;
    m_hub.m_pProfileManager = &profiles;
    const auto layoutNamed = [](OdDbDatabase* pDb, const OdChar* name, OdDb::OpenMode mode) {
        const OdDbDictionaryPtr pNamed =
            OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
        const OdDbDictionaryPtr pLayouts =
            OdDbDictionary::cast(pNamed->getAt(L"ACAD_LAYOUT", OdDb::kForRead).get());
        return OdDbLayout::cast(pLayouts->getAt(name, mode).get());
    };
    const auto firstEntityOf = [](const OdDbObjectId& spaceId) {
        const OdDbBlockTableRecordPtr pSpace =
            OdDbBlockTableRecord::cast(spaceId.openObject().get());
        return OdDbEntity::cast(pSpace->newIterator()->objectId().openObject().get());
    };

    struct Row
    {
        const char* why;
        bool bForced;
        OdInt16 styleMode;
        bool bConverted;
    };
    const Row rows[] = {
        {"named styles, preference on", true, 0, true},
        {"named styles, preference off", false, 0, false},
        {"colour-dependent already", true, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const QString path = folder.filePath(QString::fromLatin1(row.why) + ".dxf");
        {
            const CTqDatabasePtr pDb = NewDatabase();
            m_pHost->plotSettingsValidator()->setCurrentStyleSheet(
                layoutNamed(pDb.get(), L"Layout1", OdDb::kForWrite).get(), L"named.stb");
            for (const OdDbObjectId& spaceId : {pDb->getModelSpaceId(), pDb->getPaperSpaceId()}) {
                const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
                OdDbBlockTableRecord::cast(spaceId.openObject(OdDb::kForWrite).get())
                    ->appendOdDbEntity(pLine.get());
                pLine->setPlotStyleName(OdDbEntity::kPlotStyleNameByBlock);
            }
            OdResBufPtr pMode = OdResBuf::newRb(OdResBuf::kRtInt16);
            pMode->setInt16(row.styleMode);
            pDb->setHeaderValue(L"PSTYLEMODE", pMode.get());
            OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
            pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
        }
        profiles.m_profile.m_preferences.OpenSave()->SetForceOpenWithCtbPrintMode(row.bForced);

        CTqDocument* pDocument =
            m_pManager->OpenDocument(CTqString(path), nullptr, 0, OdString());
        ASSERT_NE(pDocument, nullptr);
        OdDbDatabase* pDb = pDocument->baseDatabase();
        EXPECT_EQ(pDb->headerValue(L"PSTYLEMODE")->getInt16(), row.bConverted ? 1 : row.styleMode);
        EXPECT_EQ(layoutNamed(pDb, L"Layout1", OdDb::kForRead)->getCurrentStyleSheet(),
                  OdString(row.bConverted ? L"" : L"named.stb"));
        for (const OdDbObjectId& spaceId : {pDb->getModelSpaceId(), pDb->getPaperSpaceId()}) {
            const OdDbEntityPtr pEntity = firstEntityOf(spaceId);
            ASSERT_FALSE(pEntity.isNull());
            OdDbObjectId styleId;
            EXPECT_EQ(pEntity->getPlotStyleNameId(styleId),
                      row.bConverted ? OdDbEntity::kPlotStyleNameById
                                     : OdDbEntity::kPlotStyleNameByBlock);
            EXPECT_TRUE(styleId.isNull());
            EXPECT_EQ(pEntity->plotStyleName(), OdString(row.bConverted ? L"" : L"ByBlock"));
        }
    }
    m_hub.m_pProfileManager = nullptr;
}

// Recovery opens what can be saved of a damaged drawing, writes its report
// beside it while AUDITCTL asks for it, and is what a recovering read-only
// open of a single-document session becomes (mode 3 turns into 39).
TEST_F(TqOpenDocumentTest, RecoveryOpensADamagedDrawing)
{
    QTemporaryDir folder;
    const QString good = folder.filePath("good.dxf");
    WriteDrawing(good);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    const QString cut = folder.filePath("cut.dxf");
    QFile damaged(cut);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Cut short at the end, where the drawing's dictionaries are.
    damaged.write(whole.left(whole.size() - 40));
    damaged.close();

    m_pHost->setAUDITCTL(1);
    CTqDocument* pRecovered = m_pManager->OpenDocument(CTqString(cut), nullptr, 1, OdString());
    QStringList said;
    for (const auto& output : m_hub.m_output)
        said << output.text;
    for (const QString& box : m_hub.m_boxes)
        said << box;
    ASSERT_NE(pRecovered, nullptr) << said.join('|').toStdString();
    EXPECT_EQ(DatabaseOf(pRecovered)->GetFileData()->GetFileType(), CTqFileData::kDxf);
    EXPECT_TRUE(QFile::exists(folder.filePath("cut.adt")));

    m_pHost->setSDI(true);
    m_log.clear();
    EXPECT_EQ(m_pManager->OpenDocument(CTqString(cut), nullptr, 3, OdString()), pRecovered);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 1);
    EXPECT_TRUE(DatabaseOf(pRecovered)->GetFileData()->IsReadOnly());
    EXPECT_TRUE(m_log.contains("DatabaseAttached:0")) << m_log.join(' ').toStdString();
}

TEST_F(TqOpenDocumentTest, TheFirstBytesSuggestTheFormat)
{
    QTemporaryDir folder;
    struct Row
    {
        const char* bytes;
        const char* format;
    };
    const Row rows[] = {
        {"AC1032\0\0\x01", "dwg"},
        {"  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1027\n", "dxf"},
        {"(DWF V06.00)", "dwf"},
        {"xxQOLVyy", "vyr"},
        {"plain words", ""},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes);
        const QString path = folder.filePath("probe.bin");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.bytes, qstrlen(row.bytes) + (row.format == QLatin1String("dwg") ? 3 : 0));
        file.close();
        QString format = QStringLiteral("stale");
        EXPECT_EQ(TqGuessFileFormat(path, format), *row.format != '\0');
        EXPECT_EQ(format, QLatin1String(row.format));
    }
    QString format;
    EXPECT_FALSE(TqGuessFileFormat(folder.filePath("absent.dwg"), format));
}
