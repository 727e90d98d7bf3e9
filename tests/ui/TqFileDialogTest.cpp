#include "support/TestFolder.h"
#include "support/TqTestDriveWhenShown.h"
#include "support/TqPrinters.h"
#include "support/TqTestModalAnswers.h"

#include <kernel/TqModalScript.h>
#include <ui/TqFileDialog.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// One request's arguments, with what the dialog gives back.
struct Request
{
    CTqUserIO::_FileNameRetVal retVal = CTqUserIO::kFileNameNone;
    CTqString result{L"stale"};
    std::vector<CTqString> results;
    int filterIndex = 1;
    CTqString chosenFilter;
    OdCodePageId codePage = CP_ANSI_1252;
    OdCodePageId* pCodePage = &codePage;

    int open(const CTqString& caption, const CTqString& filter = L"Drawing|*.dwg|Exchange|*.dxf")
    {
        return CTqFileDialog::GetFileName(&retVal, &result, 7, CTqUserIO::kFileNameOpen, caption,
                                          L"dwg", filter, CTqString(), &filterIndex,
                                          &chosenFilter, CTqUserIO::kFileNameNoFlags,
                                          &pCodePage);
    }
    int save(const CTqString& caption, CTqUserIO::_FileNameFlags flags)
    {
        return CTqFileDialog::GetFileName(&retVal, &result, 8, CTqUserIO::kFileNameSave, caption,
                                          L".dwg", L"dwg", CTqString(), nullptr, nullptr, flags,
                                          nullptr);
    }
    int openSeveral(const CTqString& caption)
    {
        return CTqFileDialog::GetFileNames(&retVal, &results, -1, CTqUserIO::kFileNameOpen,
                                           caption, L"", L"", CTqString(), nullptr, nullptr,
                                           CTqUserIO::kFileNameNoFlags, &pCodePage);
    }
};

// The real dialog for one test.
class Unscripted
{
public:
    Unscripted() { CTqModalScript::Instance().SetScripted(false); }
    ~Unscripted() { CTqModalScript::Instance().SetScripted(true); }
};

} // namespace

TEST(CTqFileDialog, AScriptedDialogTakesTheQueuedNamesAndStatus)
{
    CTqTestModalAnswers::AnswerFileDialog({"/d/plan.dwg"}, CTqTestModalAnswers::kFileDialogChosen,
                                          "Open drawing");
    Request request;
    EXPECT_EQ(request.open(L"Open drawing"), CTqFileDialog::kDone);
    EXPECT_EQ(request.result, CTqString(L"/d/plan.dwg"));
    EXPECT_EQ(request.retVal, CTqUserIO::kFileNameChosen);
    EXPECT_EQ(request.chosenFilter, CTqString(L"Exchange (*.dxf)")) << "the filter shown";
    EXPECT_EQ(request.codePage, CP_ANSI_1252) << "no code page is chosen here";
    ASSERT_FALSE(CTqTestModalAnswers::Shown().empty());
    EXPECT_EQ(CTqTestModalAnswers::Shown().back().text,
              QString("open Drawing|*.dwg|Exchange|*.dxf"));

    CTqTestModalAnswers::CancelFileDialog("Open drawing");
    EXPECT_EQ(request.open(L"Open drawing"), CTqFileDialog::kCancelled);
    EXPECT_TRUE(request.result.isEmpty()) << "a cancel leaves no name behind";
    EXPECT_EQ(request.retVal, CTqUserIO::kFileNameCancelled);

    CTqTestModalAnswers::AnswerFileDialog({"/d/a.dwg", "/d/b.dwg"});
    request.results.push_back(L"kept");
    EXPECT_EQ(request.openSeveral(L"Open drawings"), CTqFileDialog::kDone);
    EXPECT_EQ(request.results,
              (std::vector<CTqString>{L"kept", L"/d/a.dwg", L"/d/b.dwg"}));
}

TEST(CTqFileDialog, ASavedNameGetsTheDefaultExtensionUnlessAnyExtensionIsAllowed)
{
    struct Case
    {
        const char* chosen;
        CTqUserIO::_FileNameFlags flags;
        const OdChar* expected;
    };
    const Case cases[] = {
        {"/d/plan", CTqUserIO::kFileNameNoFlags, L"/d/plan.dwg"},
        {"/d/plan.dxf", CTqUserIO::kFileNameNoFlags, L"/d/plan.dxf"},
        {"/d/plan", CTqUserIO::kFileNameAnyExtension, L"/d/plan"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.chosen);
        CTqTestModalAnswers::AnswerFileDialog({row.chosen});
        Request request;
        EXPECT_EQ(request.save(L"Save drawing as", row.flags), CTqFileDialog::kDone);
        EXPECT_EQ(request.result, CTqString(row.expected));
    }
}

TEST(CTqFileDialog, AnUnexpectedDialogFailsTheTestWithItsTitleAndIsCancelled)
{
    Request request;
    int status = 0;
    EXPECT_NONFATAL_FAILURE(status = request.open(L"Attach image"), "Attach image");
    EXPECT_EQ(status, CTqFileDialog::kCancelled);

    CTqTestModalAnswers::AnswerFileDialog({"/d/a.dwg", "/d/b.dwg"});
    EXPECT_NONFATAL_FAILURE(status = request.open(L"Open drawing"), "several files");
    EXPECT_EQ(status, CTqFileDialog::kCancelled);
}

TEST(CTqFileDialog, ANullResultIsAnErrorAndShowsNothing)
{
    CTqUserIO::_FileNameRetVal retVal = CTqUserIO::kFileNameChosen;
    EXPECT_EQ(CTqFileDialog::GetFileName(&retVal, nullptr, 0, CTqUserIO::kFileNameOpen, L"Open",
                                         L"", L"", L"", nullptr, nullptr,
                                         CTqUserIO::kFileNameNoFlags, nullptr),
              CTqFileDialog::kError);
    EXPECT_EQ(retVal, CTqUserIO::kFileNameNone);
    EXPECT_EQ(CTqFileDialog::GetFileNames(nullptr, nullptr, 0, CTqUserIO::kFileNameOpen, L"Open",
                                          L"", L"", L"", nullptr, nullptr,
                                          CTqUserIO::kFileNameNoFlags, nullptr),
              CTqFileDialog::kError);
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty());
}

TEST(CTqFileDialog, FiltersInEveryFormBecomeQtFilters)
{
    struct Case
    {
        const char* filter;
        const char* expected;
    };
    const Case cases[] = {
        {"Drawing (*.dwg)|*.dwg|All files|*.*", "Drawing (*.dwg);;All files (*.*)"},
        {"Drawings|*.dwg;*.dxf", "Drawings (*.dwg *.dxf)"},
        {"Text (*.txt);;Any (*)", "Text (*.txt);;Any (*)"},
        {"dwg;.dxf", "(*.dwg *.dxf)"},
        {"  ", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.filter);
        EXPECT_EQ(CTqFileDialog::ToQtFilter(row.filter), QString(row.expected));
    }
}

TEST(CTqFileDialog, OutsideTestsItIsAQtFileDialogThatRemembersItsFolder)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    QFile(folder.filePath("plan.dwg")).open(QIODevice::WriteOnly);
    Unscripted unscripted;
    CTqFileDialog::Create();

    QString shownTitle;
    QFileDialog::AcceptMode shownMode = QFileDialog::AcceptOpen;
    {
        CTqTestDriveWhenShown<QFileDialog> user([&](QFileDialog& dialog) {
            shownTitle = dialog.windowTitle();
            shownMode = dialog.acceptMode();
            dialog.setDirectory(folder.path());
            dialog.selectFile(folder.filePath("plan"));
            static_cast<QDialog&>(dialog).accept();   // as the dialog's own button does
        });
        CTqString result;
        EXPECT_EQ(CTqFileDialog::GetFileName(nullptr, &result, 3, CTqUserIO::kFileNameSave,
                                             L"Save drawing as", L"dwg", L"Drawing|*.dwg",
                                             CTqString(), nullptr, nullptr,
                                             CTqUserIO::kFileNameNoOverwritePrompt, nullptr),
                  CTqFileDialog::kDone);
        EXPECT_EQ(user.ShownCount(), 1);
        EXPECT_EQ(shownTitle, QString("Save drawing as"));
        EXPECT_EQ(shownMode, QFileDialog::AcceptSave);
        EXPECT_EQ(result, CTqString(QFileInfo(folder.filePath("plan.dwg")).absoluteFilePath()));
    }

    QString shownFolder;
    CTqTestDriveWhenShown<QFileDialog> user([&](QFileDialog& dialog) {
        shownFolder = dialog.directory().absolutePath();
        dialog.reject();
    });
    CTqString result;
    EXPECT_EQ(CTqFileDialog::GetFileName(nullptr, &result, 3, CTqUserIO::kFileNameOpen,
                                         L"Open drawing", L"dwg", L"Drawing|*.dwg", CTqString(),
                                         nullptr, nullptr, CTqUserIO::kFileNameNoFlags, nullptr),
              CTqFileDialog::kCancelled);
    EXPECT_EQ(user.ShownCount(), 1);
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath())
        << "the same dialog number starts where the last choice was made";
    CTqFileDialog::Destroy();
}
