#include "support/TqDocumentManagerFixture.h"

#include "support/OtherSessionLock.h"
#include "support/TestFolder.h"
#include "support/TqProgramContext.h"
#include "support/TqProgramEditorReactor.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqSendCommand.h>
#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>
#include <docwindows/TqDocumentWindow.h>

#include <kernel/TqFileData.h>
#include <kernel/TqFileLockManager.h>
#include <kernel/TqModule.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUtilsBase.h>

#include <kit/OdDbDictionary.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>
#include <kit/TqDbExtension.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <functional>
#include <memory>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

CTqFileData target(const QString& path, int type = CTqFileData::kDxf)
{
    CTqFileData data{CTqString(path)};
    data.SetFileType(type);
    return data;
}

// Whether another session could take the file's lock now.
bool freeForAnotherSession(const QString& path)
{
    return OtherSessionLock::TryOnce(path) == OtherSessionLock::kGotLock;
}

// Writes down the save events it hears, with the names they carry.
class CTqTestSaveLog : public CTqEditorReactor
{
public:
    void beginSave(OdDbDatabase*, const OdString& name) override
    {
        m_log << "beginSave " + name.toQString();
    }
    void beginSaveEx(OdDbDatabase*, const OdString& name, int type, int) override
    {
        m_log << QStringLiteral("beginSaveEx %1 %2").arg(name.toQString()).arg(type);
    }
    void saveComplete(OdDbDatabase*, const OdString& name) override
    {
        m_log << "saveComplete " + name.toQString();
    }
    void abortSave(OdDbDatabase*) override { m_log << "abortSave"; }
    QStringList m_log;
};

// Vetoes every save it hears of.
class CTqTestSaveVeto : public CTqEditorReactor
{
public:
    void beginSaveEx(OdDbDatabase*, const OdString&, int, int) override { veto(); }
};

// A folder nobody may make files in, as the file system refuses one the
// user has no write access to; elsewhere files are made as usual.
class CTqFakeUnwritableFolder : public CTqSaveFileOpener
{
public:
    explicit CTqFakeUnwritableFolder(const QString& folder) : m_folder(QDir::cleanPath(folder)) {}

    OdSmartPtr<OdStreamBuf> Open(const OdString& path) override
    {
        if (QFileInfo(path.toQString()).absolutePath() == m_folder)
            throw OdError(eCantOpenFile, OdString(L"Permission denied: ") + path);
        return OdWrFileBuf::createObject(path);
    }

private:
    QString m_folder;
};

} // namespace

// Saving as the program does it: the file-lock manager running, command
// input running with the file commands, and documents opened the way the
// user opens them.
class TqSaveFileTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        CTqFileLockManager::Instance()->initialize();
        m_pContext = std::make_unique<TqProgramContext>();
        TqRegisterBuiltInCommands();
    }

    void TearDown() override
    {
        QCoreApplication::processEvents();
        CTqDatabaseImpl::SetSaveFileOpener(nullptr);
        m_pDb.release();
        m_pManager->Destroy();
        TqUnregisterBuiltInCommands();
        m_pContext.reset();
        CTqFileLockManager::Instance()->uninitialize();
        TqDocumentManagerFixture::TearDown();
    }

    // A drawing of no document.
    CTqDatabaseImpl* Db()
    {
        if (m_pDb.isNull())
            m_pDb = NewDatabase();
        return static_cast<CTqDatabaseImpl*>(m_pDb.get());
    }

    // A new drawing written to the folder as DXF by the kit; its path.
    QString WriteDrawing(const char* name)
    {
        const QString path = m_folder.filePath(QString::fromUtf8(name));
        const CTqDatabasePtr pDb = NewDatabase();
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
        return path;
    }

    // Opens path in a new document, read-only when asked.
    CTqDocument* Open(const QString& path, bool bReadOnly = false)
    {
        return m_pManager->OpenDocument(CTqString(path), nullptr, bReadOnly ? 2 : 0, OdString());
    }

    static CTqDatabaseImpl* DatabaseOf(CTqDocument* pDocument)
    {
        return pDocument ? static_cast<CTqDatabaseImpl*>(pDocument->baseDatabase()) : nullptr;
    }

    // Runs a command line as typed in the document.
    void Run(CTqDocument* pDocument, const wchar_t* text)
    {
        TqSendCommand(true, pDocument, nullptr, 1000, text, 5000);
        QCoreApplication::processEvents();
    }

    // The next file dialog chooses path; with an empty path it is cancelled.
    void AnswerFile(const QString& path)
    {
        CTqFakeSystemServices::FileAnswer answer;
        if (!path.isEmpty()) {
            answer.status = 5100;
            answer.fileNames = {path};
        }
        m_hub.m_fileAnswers.push_back(answer);
    }

    static bool IsLockedHere(const QString& path)
    {
        return CTqFileLockManager::Instance()->IsLockedHere(path);
    }

    TestFolder m_folder;
    CTqDatabasePtr m_pDb;
    std::unique_ptr<TqProgramContext> m_pContext;
};

TEST_F(TqSaveFileTest, ANewFileIsWrittenWithoutBackupAndTheDrawingBelongsToIt)
{
    const QString path = m_folder.filePath("plan.dxf");
    const CTqFileData data = target(path);
    EXPECT_TRUE(Db()->SaveFile(&data, false));
    EXPECT_TRUE(contents(path).contains("SECTION"));
    EXPECT_FALSE(QFile::exists(m_folder.filePath("plan.bak")));
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
    EXPECT_TRUE(Db()->IsTitled());
    EXPECT_EQ(Db()->GetFileData()->GetFileName(), CTqString(path));
    EXPECT_TRUE(IsLockedHere(path));
    EXPECT_FALSE(freeForAnotherSession(path));
}

// The old file becomes the backup (folder, base name, ".bak"); a leftover
// temporary file of an earlier crash goes first; without backup the old
// file is simply replaced.
TEST_F(TqSaveFileTest, ReplacingAFileKeepsTheOldOneAsBackupUnlessTold)
{
    const QString path = m_folder.filePath("drawing.v2.dxf");
    put(path, "old drawing");
    put(m_folder.filePath("drawing.v2.bak"), "older backup");
    put(path + ".tmp", "left from a crash");
    const CTqFileData data = target(path);

    EXPECT_TRUE(Db()->SaveFile(&data, false));
    EXPECT_EQ(contents(m_folder.filePath("drawing.v2.bak")), QByteArray("old drawing"));
    EXPECT_TRUE(contents(path).contains("SECTION"));
    EXPECT_FALSE(QFile::exists(path + ".tmp"));

    const QString other = m_folder.filePath("other.dxf");
    put(other, "old other");
    const CTqFileData otherData = target(other);
    EXPECT_TRUE(Db()->SaveFile(&otherData, true));
    EXPECT_FALSE(QFile::exists(m_folder.filePath("other.bak")));
    EXPECT_TRUE(contents(other).contains("SECTION"));
}

// A write that fails leaves the old file as it was and says why; so does a
// format whose writer writes nothing.
TEST_F(TqSaveFileTest, AFailedWriteLeavesTheOldFileAndIsReported)
{
    struct Row
    {
        const char* name;
        int type;
    };
    const Row rows[] = {{"plan.dwg", CTqFileData::kDrawing},
                        {"plan.shp", CTqFileData::kShp},
                        {"plan.xyz", 9}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = m_folder.filePath(row.name);
        put(path, "precious");
        m_hub.m_output.clear();
        const CTqFileData data = target(path, row.type);
        EXPECT_FALSE(Db()->SaveFile(&data, false));
        EXPECT_EQ(contents(path), QByteArray("precious"));
        EXPECT_FALSE(QFile::exists(path + ".tmp"));
        ASSERT_FALSE(m_hub.m_output.empty());
        EXPECT_TRUE(m_hub.m_output.back().text.startsWith("The drawing could not be saved to"));
    }
}

// Where the temporary file cannot be made, because its name is taken by a
// folder or because the folder refuses new files, the old file stays as it
// was and the user reads why.
TEST_F(TqSaveFileTest, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    const QString path = m_folder.filePath("plan.dxf");
    put(path, "precious");
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("plan.dxf.tmp"));
    const CTqFileData data = target(path);
    EXPECT_FALSE(Db()->SaveFile(&data, false));
    EXPECT_EQ(contents(path), QByteArray("precious"));
    ASSERT_FALSE(m_hub.m_output.empty());
    EXPECT_TRUE(m_hub.m_output.back().text.startsWith("The drawing could not be saved to"));
    ASSERT_TRUE(QDir(m_folder.filePath("plan.dxf.tmp")).removeRecursively());

    const QString locked = m_folder.filePath("locked");
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("locked"));
    const QString inLocked = locked + "/plan.dxf";
    put(inLocked, "precious");
    CTqFakeUnwritableFolder unwritable(locked);
    CTqDatabaseImpl::SetSaveFileOpener(&unwritable);
    m_hub.m_output.clear();
    const CTqFileData lockedData = target(inLocked);
    EXPECT_FALSE(Db()->SaveFile(&lockedData, false));
    EXPECT_EQ(contents(inLocked), QByteArray("precious"));
    EXPECT_FALSE(QFile::exists(inLocked + ".tmp"));
    EXPECT_FALSE(QFile::exists(locked + "/plan.bak"));
    ASSERT_FALSE(m_hub.m_output.empty());
    EXPECT_TRUE(m_hub.m_output.back().text.startsWith("The drawing could not be saved to"));
    EXPECT_TRUE(m_hub.m_output.back().text.contains("Permission denied"))
        << m_hub.m_output.back().text.toStdString();
}

TEST_F(TqSaveFileTest, AReadOnlyDrawingIsSavedOnlyUnderAnotherName)
{
    const QString own = m_folder.filePath("own.dxf");
    const CTqFileData ownData = target(own);
    ASSERT_TRUE(Db()->SaveFile(&ownData, true));
    Db()->GetFileData()->SetReadOnly(true);
    EXPECT_FALSE(Db()->SaveFile(nullptr, false));
    const CTqFileData same = target(QDir(m_folder.path()).filePath("./own.dxf"));
    EXPECT_FALSE(Db()->SaveFile(&same, false));

    const CTqFileData elsewhere = target(m_folder.filePath("copy.dxf"));
    EXPECT_TRUE(Db()->SaveFile(&elsewhere, false));
    EXPECT_FALSE(Db()->GetFileData()->IsReadOnly());
    EXPECT_EQ(Db()->GetFileData()->GetFileName(), CTqString(m_folder.filePath("copy.dxf")));
    EXPECT_TRUE(IsLockedHere(m_folder.filePath("copy.dxf")));
}

// A drawing opened read-only stays read-only when saving it under another
// name fails: its file is not locked, and a later plain save still asks for
// a name instead of writing over the file.
TEST_F(TqSaveFileTest, AFailedSaveAsLeavesADrawingOpenedReadOnlyAsItWas)
{
    const QString own = WriteDrawing("own.dxf");
    const QByteArray opened = contents(own);
    CTqDocument* pDocument = Open(own, true);
    ASSERT_NE(pDocument, nullptr);
    CTqDatabaseImpl* pDb = DatabaseOf(pDocument);

    // The program cannot write DWG.
    const QString copy = m_folder.filePath("copy.dwg");
    AnswerFile(copy);
    Run(pDocument, L"_SAVEAS\n");
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(pDb->GetFileData()->IsReadOnly());
    EXPECT_EQ(pDb->GetFileData()->GetFileName(), CTqString(own));
    EXPECT_FALSE(IsLockedHere(own));
    EXPECT_TRUE(freeForAnotherSession(own));

    const std::size_t dialogs = m_hub.m_fileDialogs.size();
    AnswerFile(QString());
    Run(pDocument, L"_QSAVE\n");
    EXPECT_EQ(m_hub.m_fileDialogs.size(), dialogs + 1) << "a read-only drawing asks for a name";
    EXPECT_EQ(contents(own), opened);
    EXPECT_FALSE(QFile::exists(m_folder.filePath("own.bak")));
}

// The events name the target, never the temporary file the kit writes,
// and each is heard once; the file tells who saved it.
TEST_F(TqSaveFileTest, TheSaveEventsNameTheTargetOnceAndTheFileItsSaver)
{
    const QString path = m_folder.filePath("plan.dxf");
    OdStaticRxObject<CTqTestSaveLog> log;
    odedEditor()->addReactor(&log);
    const CTqFileData data = target(path);
    EXPECT_TRUE(Db()->SaveFile(&data, false));
    odedEditor()->removeReactor(&log);
    EXPECT_EQ(log.m_log, QStringList({"beginSave " + path, "beginSaveEx " + path + " 1",
                                      "saveComplete " + path}));
    EXPECT_EQ(Db()->OdDbDatabase::getFilename().toQString(), path);
    EXPECT_TRUE(contents(path).contains(
        "$LASTSAVEDBY\n  1\n" + CTqUtilsBase::getUserName().toQString().toUtf8() + "\n"));
    // The hook holds nothing of the save afterwards.
    EXPECT_TRUE(GetTqDbExtension()->ActualWriteFileName().isEmpty());
    EXPECT_FALSE(GetTqDbExtension()->SuppressWriteFileEvents());
}

TEST_F(TqSaveFileTest, AVetoedSaveTouchesNothing)
{
    const QString path = m_folder.filePath("plan.dxf");
    put(path, "old drawing");
    OdStaticRxObject<CTqTestSaveVeto> veto;
    odedEditor()->addReactor(&veto);
    const CTqFileData data = target(path);
    EXPECT_FALSE(Db()->SaveFile(&data, false));
    odedEditor()->removeReactor(&veto);
    EXPECT_EQ(contents(path), QByteArray("old drawing"));
    EXPECT_FALSE(QFile::exists(m_folder.filePath("plan.bak")));
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
}

// However a save under another name ends, the target is left free for other
// sessions and the drawing's own file is locked again; only a save that
// succeeds moves the lock to the new file.
TEST_F(TqSaveFileTest, EveryWayOutOfASaveAsLeavesTheLocksWhereTheDrawingIs)
{
    const QString own = WriteDrawing("own.dxf");
    CTqDocument* pDocument = Open(own);
    ASSERT_NE(pDocument, nullptr);
    CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
    ASSERT_TRUE(IsLockedHere(own));

    OdStaticRxObject<CTqTestSaveVeto> veto;
    CTqFakeUnwritableFolder unwritable(m_folder.filePath("locked"));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("locked"));
    struct Row
    {
        const char* why;
        const char* target;
        std::function<void()> arrange;
        std::function<void()> restore;
    };
    const Row rows[] = {
        {"a reactor vetoes the save", "plan.dxf", [&] { odedEditor()->addReactor(&veto); },
         [&] { odedEditor()->removeReactor(&veto); }},
        {"the format cannot be written", "plan.dwg", [] {}, [] {}},
        {"the folder refuses the file", "locked/plan.dxf",
         [&] { CTqDatabaseImpl::SetSaveFileOpener(&unwritable); },
         [] { CTqDatabaseImpl::SetSaveFileOpener(nullptr); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const QString path = m_folder.filePath(row.target);
        put(path, "old drawing");
        row.arrange();
        AnswerFile(path);
        Run(pDocument, L"_SAVEAS\n");
        row.restore();
        EXPECT_EQ(contents(path), QByteArray("old drawing"));
        EXPECT_EQ(pDb->GetFileData()->GetFileName(), CTqString(own));
        EXPECT_FALSE(IsLockedHere(path));
        EXPECT_TRUE(freeForAnotherSession(path));
        EXPECT_TRUE(IsLockedHere(own));
        EXPECT_FALSE(freeForAnotherSession(own));
    }

    const QString moved = m_folder.filePath("moved.dxf");
    AnswerFile(moved);
    Run(pDocument, L"_SAVEAS\n");
    EXPECT_EQ(pDb->GetFileData()->GetFileName(), CTqString(moved));
    EXPECT_TRUE(IsLockedHere(moved));
    EXPECT_FALSE(IsLockedHere(own));
    EXPECT_TRUE(freeForAnotherSession(own));
}

// A drawing another session holds open for editing is not replaced: the
// user is told, and the file stays as it was.
TEST_F(TqSaveFileTest, AFileLockedByAnotherSessionIsNotReplaced)
{
    const QString path = m_folder.filePath("shared.dxf");
    put(path, "theirs");
    OtherSessionLock theirs(path);
    ASSERT_EQ(theirs.TryLock(), OtherSessionLock::kGotLock);
    ASSERT_TRUE(CTqFileLockManager::Instance()->IsLockedByOther(path));

    const CTqFileData data = target(path);
    EXPECT_FALSE(Db()->SaveFile(&data, false));
    EXPECT_EQ(contents(path), QByteArray("theirs"));
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
    ASSERT_EQ(m_hub.m_boxes.size(), 1u);
    EXPECT_TRUE(m_hub.m_boxes[0].contains(
        path + " exists and is open\nfor editing in another session or by another user\nand "
               "cannot be replaced.|64"))
        << m_hub.m_boxes[0].toStdString();
}

// Whether the rails of dimensions are on where a drawing does not say: on
// in a drawing made in this session, from nothing or from a template; off
// in one read from a file, which had them off. Saving under a new name
// changes neither, and reading writes nothing into the drawing.
TEST_F(TqSaveFileTest, ADrawingsOriginDecidesItsDimensionRailsAndOutlastsASave)
{
    const QString plain = WriteDrawing("plain.dxf");
    struct Row
    {
        const char* why;
        std::function<CTqDocument*()> make;
        bool bNew;
    };
    const Row rows[] = {
        {"opened from a file", [&] { return Open(plain); }, false},
        {"made from nothing",
         [&] { return m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString()); }, true},
        {"made from a template",
         [&] { return m_pManager->NewDocument(CTqString(plain), 1, OdString(), CTqString()); },
         true},
    };
    int saved = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqDocument* pDocument = row.make();
        ASSERT_NE(pDocument, nullptr);
        CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
        const short expected = row.bNew ? 1 : 0;
        EXPECT_EQ(pDb->IsNewDrawing(), row.bNew);
        EXPECT_EQ(pDb->getDIMRAILSENABLED(), expected);
        EXPECT_EQ(pDb->getSysVar(L"DIMRAILSENABLED")->getInt16(), expected);
        const OdDbDictionaryPtr pNamed =
            pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForRead);
        EXPECT_FALSE(pNamed->has(L"DimOffsetDictionary"));

        AnswerFile(m_folder.filePath(QStringLiteral("saved%1.dxf").arg(++saved)));
        Run(pDocument, L"_SAVEAS\n");
        EXPECT_EQ(pDb->GetFileData()->GetFileName().toQString(),
                  m_folder.filePath(QStringLiteral("saved%1.dxf").arg(saved)));
        EXPECT_EQ(pDb->IsNewDrawing(), row.bNew);
        EXPECT_EQ(pDb->getDIMRAILSENABLED(), expected);
    }
}

// A drawing saved under another name is shown under it: its window takes
// the new name, without the read-only mark the opened file gave it.
TEST_F(TqSaveFileTest, SavingUnderAnotherNameRetitlesTheWindow)
{
    const bool bGui = CTqTestUtils::IsGUIEnabled();
    CTqTestUtils::SetGUIEnabled(true);
    TqProgramEditorReactor reactor;
    odedEditor()->addReactor(reactor.Get());
    const auto restore = qScopeGuard([&] {
        odedEditor()->removeReactor(reactor.Get());
        CTqTestUtils::SetGUIEnabled(bGui);
    });
    const QString own = WriteDrawing("own.dxf");
    auto* pDocument = static_cast<CTqDocumentImpl*>(Open(own, true));
    ASSERT_NE(pDocument, nullptr);
    CTqDocumentWindow* pWindow = pDocument->GetTqDocumentWindow();
    ASSERT_NE(pWindow, nullptr);
    pWindow->UpdateLayoutTabs();
    EXPECT_EQ(pWindow->windowTitle(), QStringLiteral("own.dxf[*]- Read Only"));

    AnswerFile(m_folder.filePath("copy.dxf"));
    Run(pDocument, L"_SAVEAS\n");
    ASSERT_TRUE(QFile::exists(m_folder.filePath("copy.dxf")));
    EXPECT_EQ(pWindow->windowTitle(), QStringLiteral("copy.dxf[*]"));
    EXPECT_EQ(pWindow->currentFile(), QFileInfo(m_folder.filePath("copy.dxf")).canonicalFilePath());
}
