#include "support/TqBuiltInCommandsFixture.h"
#include "support/TqFailingSaveOpener.h"
#include "support/TqTestDriveWhenShown.h"

#include <commands/TqSendCommand.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqFileData.h>
#include <kernel/TqModalScript.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDxfGroups.h>
#include <kit/OdDbLine.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <ui/TqFileDialog.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

const QString kDxfFilter = QStringLiteral("Drawing Exchange Format (*.dxf)");
const QString kBinaryDxfFilter = QStringLiteral("Binary Drawing Exchange Format (*.dxf)");

QString versionFilter(const char* version)
{
    return QString("Drawing Exchange Format %1 (*.dxf)").arg(version);
}

} // namespace

// One new drawing with a change not yet saved, the file commands running,
// and a folder of the test's own.
class TqSaveAsFormatsTest : public TqBuiltInCommandsFixture
{
protected:
    void SetUp() override
    {
        TqBuiltInCommandsFixture::SetUp();
        m_pDocument = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
        ASSERT_NE(m_pDocument, nullptr);
        m_pDb = static_cast<CTqDatabase*>(m_pDocument->baseDatabase());
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setEndPoint(OdGePoint3d(3.0, 4.0, 0.0));
        OdDbBlockTableRecordPtr pModel = m_pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
        pModel->appendOdDbEntity(pLine.get());
        m_pDb->setDBMOD(1);
    }

    void TearDown() override
    {
        TqSetSaveFileOpener(nullptr);
        TqBuiltInCommandsFixture::TearDown();
    }

    void Run(const QString& line)
    {
        TqSendCommand(true, m_pDocument, nullptr, 1000, line.toStdWString().c_str(), 5000);
        QCoreApplication::processEvents();
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QString Output() const { return m_hub.Texts().join('\n'); }

    CTqDocument* m_pDocument = nullptr;
    CTqDatabase* m_pDb = nullptr;
};

// The program's own file dialog, shown for the test to drive like a user:
// the widget dialog Qt draws itself, in the test's folder.
class TqSaveAsDialogTest : public TqSaveAsFormatsTest
{
protected:
    void SetUp() override
    {
        TqSaveAsFormatsTest::SetUp();
        m_bNativeDialogs = !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        CTqModalScript::Instance().SetScripted(false);
        CTqFileDialog::Create();
        m_hub.m_bProgramFileDialogs = true;
    }

    void TearDown() override
    {
        m_hub.m_bProgramFileDialogs = false;
        CTqFileDialog::Destroy();
        CTqModalScript::Instance().SetScripted(true);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, !m_bNativeDialogs);
        TqSaveAsFormatsTest::TearDown();
    }

    // Types the name into the dialog's name box in the test's folder and
    // presses Enter, with the filter chosen first.
    void TypeIn(QFileDialog& dialog, const QString& filter, const QString& name)
    {
        dialog.setDirectory(m_dir.path());
        dialog.selectNameFilter(filter);
        auto* pName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(pName, nullptr) << "not Qt's own file dialog";
        // The user is in the dialog's name box: what it held before, and
        // what the dialog had selected with it, gives way to the typing.
        QApplication::setActiveWindow(&dialog);
        pName->setFocus();
        pName->clear();
        QTest::keyClicks(pName, name);
        QTest::keyClick(pName, Qt::Key_Return);
    }

    bool m_bNativeDialogs = false;
};

// The save dialog offers what the kit writes, DXF as text or binary in the
// drawing's version and as text in each version, and nothing else; the
// filter chosen decides which is written, and a name without a suffix gets
// ".dxf" either way.
TEST_F(TqSaveAsDialogTest, TheSaveDialogOffersDxfAndItsFilterDecidesTextBinaryAndVersion)
{
    struct Row
    {
        const char* why;
        QString filter;
        QString typed;
        QString file;
        int fileType;
        const char* version;
    };
    const Row rows[] = {
        {"text, no suffix", kDxfFilter, "plain", "plain.dxf", CTqFileData::kDxf, "AC1032"},
        {"binary, no suffix", kBinaryDxfFilter, "packed", "packed.dxf", CTqFileData::kBinaryDxf,
         "AC1032"},
        {"binary, suffix typed", kBinaryDxfFilter, "named.dxf", "named.dxf",
         CTqFileData::kBinaryDxf, "AC1032"},
        {"text again after binary", kDxfFilter, "again.dxf", "again.dxf", CTqFileData::kDxf,
         "AC1032"},
        {"R12", versionFilter("R12"), "r12", "r12.dxf", CTqFileData::kDxf, "AC1009"},
        {"R12 kept by the plain filter", kDxfFilter, "still12", "still12.dxf", CTqFileData::kDxf,
         "AC1009"},
        {"R2000", versionFilter("R2000"), "r2000", "r2000.dxf", CTqFileData::kDxf, "AC1015"},
        {"R2004", versionFilter("R2004"), "r2004", "r2004.dxf", CTqFileData::kDxf, "AC1018"},
        {"R2007", versionFilter("R2007"), "r2007", "r2007.dxf", CTqFileData::kDxf, "AC1021"},
        {"R2010", versionFilter("R2010"), "r2010", "r2010.dxf", CTqFileData::kDxf, "AC1024"},
        {"R2013", versionFilter("R2013"), "r2013", "r2013.dxf", CTqFileData::kDxf, "AC1027"},
        {"R2018", versionFilter("R2018"), "r2018", "r2018.dxf", CTqFileData::kDxf, "AC1032"},
    };
    const QStringList filters = {kDxfFilter,           kBinaryDxfFilter,
                                 versionFilter("R2018"), versionFilter("R2013"),
                                 versionFilter("R2010"), versionFilter("R2007"),
                                 versionFilter("R2004"), versionFilter("R2000"),
                                 versionFilter("R12")};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        QStringList offered;
        CTqTestDriveWhenShown<QFileDialog> user([&](QFileDialog& dialog) {
            offered = dialog.nameFilters();
            TypeIn(dialog, row.filter, row.typed);
        });
        Run("_SAVEAS\n");
        EXPECT_EQ(user.ShownCount(), 1);
        EXPECT_EQ(offered, filters);
        const QString path = Path(row.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(OdDbDxfGroups::isBinary(std::string_view(bytes.constData(), bytes.size())),
                  row.fileType == CTqFileData::kBinaryDxf);
        EXPECT_TRUE(bytes.contains(row.version)) << row.version;
        // R12 has no subclass markers.
        EXPECT_EQ(bytes.contains("AcDbEntity"), QByteArray(row.version) != "AC1009");
        EXPECT_EQ(m_pDb->GetFileData()->GetFileName().toQString(), path);
        EXPECT_EQ(m_pDb->GetFileData()->GetFileType(), row.fileType);
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList({"*.dwg", "*.dwt", "*.dws", "*.tmp"}, QDir::Files),
              QStringList());
}

// Opening, and choosing a template for a new drawing, offer what the kit
// reads: DXF, which takes text and binary files alike.
TEST_F(TqSaveAsDialogTest, TheOpenDialogsOfferWhatTheKitReads)
{
    for (const char* command : {"_OPEN\n", "_NEW\n"}) {
        SCOPED_TRACE(command);
        QStringList offered;
        CTqTestDriveWhenShown<QFileDialog> user([&](QFileDialog& dialog) {
            offered = dialog.nameFilters();
            dialog.reject();
        });
        Run(command);
        EXPECT_EQ(user.ShownCount(), 1);
        EXPECT_EQ(offered, QStringList({kDxfFilter}));
    }
}

// A name whose suffix the kit cannot write, chosen in the dialog or typed
// at the command line, is refused in the user's words for the user's file:
// nothing is written, and the drawing keeps its name, its kind and its
// unsaved change.
TEST_F(TqSaveAsFormatsTest, ANameThatCannotBeWrittenIsRefusedAndNothingChanges)
{
    const QString ownName = m_pDb->GetFileData()->GetFileName().toQString();
    const int ownType = m_pDb->GetFileData()->GetFileType();
    struct Row
    {
        const char* name;
        const char* suffix;
    };
    const Row rows[] = {{"out2.dwg", "DWG"}, {"out2.dwt", "DWT"}, {"out2.dws", "DWS"},
                        {"notes.txt", "TXT"}};
    for (const bool bTyped : {false, true}) {
        m_pHost->setFILEDIA(!bTyped);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (bTyped ? " typed" : " in the dialog"));
            const QString path = QDir::toNativeSeparators(Path(row.name));
            m_hub.m_output.clear();
            if (bTyped) {
                Run("_SAVEAS " + path + "\n");
            } else {
                CTqFakeSystemServices::FileAnswer answer;
                answer.status = 5100;
                answer.fileNames = {path};
                m_hub.m_fileAnswers.push_back(answer);
                Run("_SAVEAS\n");
            }
            const QString refusal =
                QString("%1 files cannot be written: %2").arg(row.suffix, path);
            EXPECT_TRUE(Output().contains(refusal)) << Output().toStdString();
            EXPECT_FALSE(Output().contains(".tmp")) << Output().toStdString();
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_FALSE(QFileInfo::exists(path + ".tmp"));
            EXPECT_EQ(m_pDb->GetFileData()->GetFileName().toQString(), ownName);
            EXPECT_EQ(m_pDb->GetFileData()->GetFileType(), ownType);
            EXPECT_EQ(m_pDb->getDBMOD(), 1);
        }
    }
    m_pHost->setFILEDIA(true);
}

// However the writing fails, the user reads of the file they chose: the
// temporary file the drawing is written into first is never named, and it
// is gone afterwards.
TEST_F(TqSaveAsFormatsTest, AFailedWriteNamesTheChosenFileNeverTheTemporaryOne)
{
    CTqFailingSaveOpener cannotMake(CTqFailingSaveOpener::Failure::kCannotMake);
    CTqFailingSaveOpener diskFull(CTqFailingSaveOpener::Failure::kDiskFull);
    struct Row
    {
        const char* why;
        CTqFailingSaveOpener* pOpener;
        int fileType;
        const char* reason;
    };
    const Row rows[] = {
        {"the file cannot be made", &cannotMake, CTqFileData::kDxf, "cannot open for writing"},
        {"the disk fills up", &diskFull, CTqFileData::kDxf, "File write error"},
        {"the kit refuses the format", nullptr, CTqFileData::kDrawing,
         "DWG files cannot be written"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const QString path = Path("plan.dxf");
        TqSetSaveFileOpener(row.pOpener);
        m_hub.m_output.clear();
        CTqFileData target{CTqString(path)};
        target.SetFileType(row.fileType);
        EXPECT_FALSE(m_pDb->SaveFile(&target, false));
        EXPECT_TRUE(Output().contains(path)) << Output().toStdString();
        EXPECT_TRUE(Output().contains(row.reason)) << Output().toStdString();
        EXPECT_FALSE(Output().contains(".tmp")) << Output().toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_FALSE(QFileInfo::exists(path + ".tmp"));
    }
}
