#include "TqDocumentTabBarFixture.h"

#include "support/TqBodyCommand.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TestFolder.h"

#include <docwindows/TqDocumentTabData.h>

#include <commands/TqCommandDocument.h>

#include <kernel/TqCommandToken.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>

#include <kit/OdRxObjectImpl.h>

#include <QDir>
#include <QFontMetrics>
#include <QWheelEvent>

namespace {

struct TabTextCase
{
    const char* path;
    bool bReadOnly;
    const char* text;
    bool bLockIcon;
};

OdSmartPtr<CTqBodyCommand> command(const OdString& global)
{
    OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
    pCommand->Init(L"TQ_TAB_BAR_TEST", global, [] {});
    return pCommand;
}

} // namespace

class TqDocumentTabBarTest : public TqDocumentTabBarFixture
{
};

// A tab shows the last piece of the path; the lock marks a read-only file,
// but never a bare name, which has no file to be locked yet.
TEST_F(TqDocumentTabBarTest, TabShowsFileNameAndLockOnlyForReadOnlyFile)
{
    const TabTextCase cases[] = {
        {"/a/b/c.dwg", false, "c.dwg", false},
        {"/a/b/c.dwg", true, "c.dwg", true},
        {"c.dwg", true, "c.dwg", false},
    };
    std::vector<CTqDocument*> documents;
    for (const TabTextCase& c : cases)
        documents.push_back(OpenAt(QString::fromUtf8(c.path), c.bReadOnly));
    CTqDocumentTabBar* pBar = MakeBar();

    ASSERT_EQ(pBar->count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(pBar->tabText(i), QString::fromUtf8(cases[i].text));
        EXPECT_EQ(!pBar->tabIcon(i).isNull(), cases[i].bLockIcon);
        EXPECT_EQ(pBar->GetDocumentNumberByTabIndex(i), documents[i]->GetTqNumber());
        EXPECT_EQ(pBar->tabData(i).value<CTqDocumentTabData>().GetDocumentNumber(),
                  documents[i]->GetTqNumber());
    }
    EXPECT_EQ(pBar->GetDocumentNumberByTabIndex(3), -1);
    EXPECT_EQ(pBar->GetDocumentNumberByTabIndex(-1), -1);
    EXPECT_TRUE(pBar->isMovable()) << "more than one tab";
}

// The bar follows the document manager: a new drawing's tab goes last, the
// active drawing's tab becomes current, a closed drawing's tab goes.
TEST_F(TqDocumentTabBarTest, TabsFollowCreationActivationAndClosing)
{
    CTqDocument* pFirst = OpenAt(QStringLiteral("/p/first.dwg"));
    CTqDocumentTabBar* pBar = MakeBar();
    EXPECT_FALSE(pBar->isMovable()) << "one tab";

    CTqDocument* pSecond = Create(true);
    ASSERT_EQ(pBar->count(), 2);
    EXPECT_EQ(pBar->GetDocumentNumberByTabIndex(1), pSecond->GetTqNumber());
    EXPECT_EQ(pBar->currentIndex(), 1);

    m_pManager->SetActiveDocument(pFirst);
    EXPECT_EQ(pBar->currentIndex(), 0);

    m_pManager->CloseDocument(pFirst);
    ASSERT_EQ(pBar->count(), 1);
    EXPECT_EQ(pBar->GetDocumentNumberByTabIndex(0), pSecond->GetTqNumber());
    EXPECT_TRUE(m_sent.isEmpty()) << "following the manager sends nothing";
}

// The cloud name replaces the file name of a drawing kept in the cloud, and
// a name given by the caller replaces both.
TEST_F(TqDocumentTabBarTest, CloudNameAndGivenNameReplaceTheFileName)
{
    CTqDocument* pDocument = OpenAt(QStringLiteral("/cache/1234.dwg"));
    FileData(pDocument)->SetCloudFile(true);
    FileData(pDocument)->SetCloudMetadata(
        {{QStringLiteral("file"), QVariantMap{{QStringLiteral("filename"), "Plan.dwg"}}}});
    CTqDocumentTabBar* pBar = MakeBar();

    EXPECT_TRUE(pBar->UpdateFilename(pDocument));
    EXPECT_EQ(pBar->tabText(0), QStringLiteral("Plan.dwg"));
    EXPECT_TRUE(pBar->UpdateFilename(pDocument, QStringLiteral("Given")));
    EXPECT_EQ(pBar->tabText(0), QStringLiteral("Given"));

    FileData(pDocument)->SetCloudMetadata({});
    EXPECT_TRUE(pBar->UpdateFilename(pDocument));
    EXPECT_EQ(pBar->tabText(0), QStringLiteral("1234.dwg")) << "no cloud name: the file's";
    EXPECT_TRUE(tqGetCloudFilename(CTqFileData()).isEmpty());
    EXPECT_FALSE(pBar->UpdateFilename(nullptr));
}

// Ending a command on a modified drawing marks its tab once; switching
// drawings and selecting do not count as changes.
TEST_F(TqDocumentTabBarTest, CommandOnModifiedDrawingMarksItsTabOnce)
{
    CTqDocument* pDocument = Open(true);
    SetPath(pDocument, QStringLiteral("/a/b/c.dwg"));
    CTqDocumentTabBar* pBar = MakeBar();
    SetModified(pDocument, 1);

    for (const OdChar* name : {L"_SETACTIVEDOCUMENT", L"_MAINSELECT"}) {
        pBar->commandEnded(command(name).get(), nullptr);
        EXPECT_EQ(pBar->tabText(0), QStringLiteral("c.dwg"))
            << OdString(name).toQString().toStdString();
    }
    pBar->commandEnded(command(L"_LINE").get(), nullptr);
    EXPECT_EQ(pBar->tabText(0), QStringLiteral("c.dwg*"));
    EXPECT_FALSE(pBar->UpdateFilename(pDocument)) << "already marked";
    EXPECT_EQ(pBar->tabText(0), QStringLiteral("c.dwg*"));

    // Renamed while modified: the old name stays until it is saved.
    SetPath(pDocument, QStringLiteral("/a/b/e.dwg"));
    pBar->commandCancelled(nullptr, nullptr);
    EXPECT_EQ(pBar->tabText(0), QStringLiteral("c.dwg*"));
    SetModified(pDocument, 0);
    pBar->commandCancelled(nullptr, nullptr);
    EXPECT_EQ(pBar->tabText(0), QStringLiteral("e.dwg"));
}

// Signing marks every drawing it modified, not only the active one.
TEST_F(TqDocumentTabBarTest, SigningRetitlesEveryModifiedDrawing)
{
    CTqDocument* pActive = Open(true);
    SetPath(pActive, QStringLiteral("/s/active.dwg"));
    CTqDocument* pSigned = OpenAt(QStringLiteral("/s/signed.dwg"));
    CTqDocument* pOther = OpenAt(QStringLiteral("/s/other.dwg"));
    CTqDocumentTabBar* pBar = MakeBar();
    SetModified(pActive, 1);
    SetModified(pSigned, 1);
    SetModified(pOther, 2);

    CTqCommandDocument::Of(pActive)->PushToken(
        CTqCommandToken(CTqString(L"SIGNFILE"), nullptr));
    pBar->commandEnded(command(L"_SIGNFILE").get(), nullptr);
    CTqCommandDocument::Of(pActive)->PopToken();

    EXPECT_EQ(pBar->tabText(0), QStringLiteral("active.dwg*"));
    EXPECT_EQ(pBar->tabText(1), QStringLiteral("signed.dwg*"));
    EXPECT_EQ(pBar->tabText(2), QStringLiteral("other.dwg")) << "DBMOD without its first bit";
}

// A save elsewhere retitles the tab and drops the marker and the lock; an
// automatic save (into SAVEFILEPATH, written with or without its closing
// separator, or with the temporary extension) leaves the tab as it was.
TEST_F(TqDocumentTabBarTest, SaveRetitlesTabUnlessItIsATemporarySave)
{
    struct Case
    {
        const char* saveFilePath;
        const char* savedAs;
        const char* text;
        bool bLockIcon;
    };
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString autoSave = folder.filePath(QStringLiteral("auto"));
    const QString y = folder.filePath(QStringLiteral("x/y"));
    ASSERT_TRUE(QDir().mkpath(autoSave) && QDir().mkpath(y));
    CTqFakeOneProfileManager profiles;
    m_hub.m_pProfileManager = &profiles;
    const QString extension = QStringLiteral("sv$");
    profiles.ProfileGetCurrent()->GetPreferences()->OpenSave()->SetTempFileExtension(
        CTqString(extension));
    const Case cases[] = {
        {"auto", "x/y/d.dwg", "d.dwg", false},
        {"x/y", "x/y/d.dwg", "c.dwg*", true},
        {"x/y/", "x/y/d.dwg", "c.dwg*", true},
        {"x/y//", "x/y/d.dwg", "c.dwg*", true},
        {"auto", "x/y/d_1_2.sv$", "c.dwg*", true},
    };
    CTqDocument* pDocument = Open(true);
    CTqDocumentTabBar* pBar = MakeBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.saveFilePath, c.savedAs).toStdString());
        SetPath(pDocument, QStringLiteral("/a/b/c.dwg"), true);
        SetModified(pDocument, 1);
        pBar->setTabText(0, QStringLiteral("c.dwg*"));
        pBar->setTabIcon(0, QIcon(QStringLiteral(":/images/lockfile.png")));
        // The lock picture may not be built in: a pixmap icon stands for it.
        if (pBar->tabIcon(0).isNull()) {
            QPixmap picture(8, 8);
            picture.fill(Qt::red);
            pBar->setTabIcon(0, QIcon(picture));
        }
        m_pHost->setSAVEFILEPATH(
            OdString(folder.path() + QLatin1Char('/') + QString::fromUtf8(c.saveFilePath)));

        pBar->saveComplete(pDocument->baseDatabase(),
                           OdString(folder.filePath(QString::fromUtf8(c.savedAs))));

        EXPECT_EQ(pBar->tabText(0), QString::fromUtf8(c.text));
        EXPECT_EQ(!pBar->tabIcon(0).isNull(), c.bLockIcon);
    }
    m_hub.m_pProfileManager = nullptr;
}

// Next and previous wrap round the tabs, from the active drawing's tab.
TEST_F(TqDocumentTabBarTest, NextAndPreviousWrapRound)
{
    struct Case
    {
        int active;
        bool bNext;
        int target;
    };
    std::vector<CTqDocument*> documents{Open(true), Open(false), Open(false)};
    CTqDocumentTabBar* pBar = MakeBar();
    const Case cases[] = {{1, true, 2}, {2, true, 0}, {0, false, 2}, {0, true, 1}, {2, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.active).arg(c.bNext).toStdString());
        m_pManager->SetActiveDocument(documents[c.active]);
        ASSERT_EQ(pBar->currentIndex(), c.active);
        m_sent.clear();
        pBar->TraverseDocument(c.bNext);
        EXPECT_EQ(m_sent, QStringList{Activation(documents[c.target], documents[c.active])});
    }
}

// A lone tab has nowhere to go.
TEST_F(TqDocumentTabBarTest, NextWithOneTabSendsNothing)
{
    Open(true);
    CTqDocumentTabBar* pBar = MakeBar();
    pBar->TraverseDocument(true);
    pBar->TraverseDocument(false);
    EXPECT_TRUE(m_sent.isEmpty());
}

// The drawing after a closed one is its right neighbour, the last tab's
// left one, and none for the only tab. The tab order counts, not the
// order the drawings were opened in.
TEST_F(TqDocumentTabBarTest, NextDocumentAfterCloseFollowsTabOrder)
{
    std::vector<CTqDocument*> documents{Open(true), Open(false), Open(false)};
    CTqDocumentTabBar* pBar = MakeBar();
    pBar->moveTab(2, 0);   // tabs: 2, 0, 1

    EXPECT_EQ(pBar->getNextDocument(documents[2]), documents[0]);
    EXPECT_EQ(pBar->getNextDocument(documents[0]), documents[1]);
    EXPECT_EQ(pBar->getNextDocument(documents[1]), documents[0]) << "last tab: its left";
    EXPECT_EQ(pBar->getNextDocument(nullptr), nullptr);

    m_pManager->CloseDocument(documents[0]);
    m_pManager->CloseDocument(documents[1]);
    EXPECT_EQ(pBar->getNextDocument(documents[2]), nullptr) << "the only tab";
}

// Paths beyond 100 characters show their middle pieces shortened.
TEST_F(TqDocumentTabBarTest, LongPathToolTipIsShortened)
{
    EXPECT_EQ(CTqDocumentTabBar::WrapString(CTqString(L"abcdefghi")), CTqString(L"abcdefghi"));
    EXPECT_EQ(CTqDocumentTabBar::WrapString(CTqString(L"abcdefghij")), CTqString(L"abcdef~j"));

    // Five pieces of 18 after their separators (95), then "/c.dwg" (6).
    QString path101;
    QString shortened;
    for (int i = 0; i < 5; ++i) {
        path101 += QStringLiteral("/folder%1abcdefghijk").arg(i);
        shortened += QStringLiteral("/folder~k");
    }
    path101 += QStringLiteral("/c.dwg");
    shortened += QStringLiteral("/c.dwg");
    ASSERT_EQ(path101.size(), 101);
    const QString path100 = path101.mid(1);

    CTqDocument* pDocument = Open(true);
    CTqDocumentTabBar* pBar = MakeBar();
    for (const auto& [path, expected] :
         {std::pair<QString, QString>{path101, shortened}, {path100, path100}}) {
        SetPath(pDocument, path);
        Send(pBar, QEvent::MouseMove, pBar->tabRect(0).center());
        EXPECT_EQ(pBar->GetToolTipText().toQString(), expected);
    }
}

// A press activates the drawing of the tab under the pointer; a second
// press without a move in between does nothing, the one after it finds the
// tab again. Releases and right presses activate nothing.
TEST_F(TqDocumentTabBarTest, OnlyFirstOfTwoPressesInPlaceActivates)
{
    CTqDocument* pActive = Open(true);
    CTqDocument* pOther = Open(false);
    CTqDocumentTabBar* pBar = MakeBar();
    const QPoint onOther = pBar->tabRect(1).center();
    const QString activation = Activation(pOther, pActive);

    Send(pBar, QEvent::MouseMove, onOther);
    EXPECT_EQ(pBar->GetHoverIndex(), 1);
    Send(pBar, QEvent::MouseButtonPress, onOther);
    EXPECT_EQ(m_sent, QStringList{activation});
    Send(pBar, QEvent::MouseButtonRelease, onOther);
    EXPECT_EQ(pBar->GetHoverIndex(), -2);
    Send(pBar, QEvent::MouseButtonPress, onOther);
    EXPECT_EQ(m_sent.size(), 1) << "second press in place";
    EXPECT_EQ(pBar->GetHoverIndex(), -3);
    Send(pBar, QEvent::MouseButtonRelease, onOther);
    Send(pBar, QEvent::MouseButtonPress, onOther);
    EXPECT_EQ(m_sent, (QStringList{activation, activation})) << "third press looks again";
    Send(pBar, QEvent::MouseButtonRelease, onOther);

    m_sent.clear();
    Send(pBar, QEvent::MouseMove, onOther + QPoint(1, 0));
    Send(pBar, QEvent::MouseButtonPress, onOther, Qt::RightButton);
    EXPECT_TRUE(m_sent.isEmpty());

    // The active drawing's own tab needs no activation.
    Send(pBar, QEvent::MouseButtonRelease, onOther, Qt::RightButton);
    Send(pBar, QEvent::MouseMove, pBar->tabRect(0).center());
    Send(pBar, QEvent::MouseButtonPress, pBar->tabRect(0).center());
    EXPECT_TRUE(m_sent.isEmpty());
}

// The wheel leaves the current tab alone: it would show another drawing's
// tab as current without activating that drawing.
TEST_F(TqDocumentTabBarTest, WheelChangesNothing)
{
    Open(true);
    Open(false);
    CTqDocumentTabBar* pBar = MakeBar();
    const int before = pBar->currentIndex();
    for (const int delta : {120, -120}) {
        QWheelEvent wheel(pBar->tabRect(0).center(), pBar->mapToGlobal(pBar->tabRect(0).center()),
                          QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pBar, &wheel);
        EXPECT_EQ(pBar->currentIndex(), before);
    }
    EXPECT_TRUE(m_sent.isEmpty());
}

// Every tab is sixteen "W" wide, whatever its name.
TEST_F(TqDocumentTabBarTest, EveryTabIsSixteenWWide)
{
    OpenAt(QStringLiteral("/a/i.dwg"));
    OpenAt(QStringLiteral("/a/a-rather-long-drawing-name-that-would-not-fit.dwg"));
    CTqDocumentTabBar* pBar = MakeBar();
    const int width = 16 * QFontMetrics(pBar->font()).horizontalAdvance(QLatin1Char('W'));
    EXPECT_EQ(pBar->tabRect(0).width(), width);
    EXPECT_EQ(pBar->tabRect(1).width(), width);
}

// A thumbnail click activates the drawing first when it is not the active
// one, then its layout by name (kept whole with its blanks); a drawing
// closed since activates nothing.
TEST_F(TqDocumentTabBarTest, LayoutActivationSwitchesDrawingThenLayout)
{
    CTqDocument* pActive = Open(true);
    CTqDocument* pOther = Open(false);
    CTqDocumentTabBar* pBar = MakeBar();

    pBar->ActivateLayout(pOther, OdString(L"Sheet 2"));
    EXPECT_EQ(m_sent, (QStringList{Activation(pOther, pActive),
                                   QStringLiteral("typed %1 H W: ^C ^C _.SHEET_CONTROL _ACTIVATE "
                                                  "Sheet 2")
                                       .arg(Tag(pOther))}));

    m_sent.clear();
    pBar->ActivateLayout(pActive, OdString(L"Model"));
    EXPECT_EQ(m_sent.size(), 1) << "already active: the layout only";

    m_sent.clear();
    OdSmartPtr<CTqDocument> pKeep(pOther);
    m_pManager->CloseDocument(pOther);
    pBar->ActivateLayout(pOther, OdString(L"Sheet 2"));
    EXPECT_TRUE(m_sent.isEmpty());
}

// A drawing that closes leaves the popup: it must never show, paint or
// activate a layout of it.
TEST_F(TqDocumentTabBarTest, ClosedDrawingLeavesThePopup)
{
    Open(true);
    CTqDocument* pOther = Open(false);
    CTqDocumentTabBar* pBar = MakeBar();
    ASSERT_NE(CTqDrawingPreview::m_Instance, nullptr) << "made by the bar's first update";
    EXPECT_EQ(CTqDrawingPreview::m_Instance->parentWidget(), pBar);
    CTqDrawingPreview::m_Instance->m_pDocument = pOther;

    m_pManager->CloseDocument(pOther);
    EXPECT_EQ(CTqDrawingPreview::m_Instance->m_pDocument, nullptr);

    delete m_pHolder.release();
    EXPECT_EQ(CTqDrawingPreview::m_Instance, nullptr) << "the popup goes with its bar";
}

// The bar hears the document manager only while it lives.
TEST_F(TqDocumentTabBarTest, DeletedBarHearsNothing)
{
    Open(true);
    MakeBar();
    m_pHolder.reset();
    CTqDocument* pSecond = Create(true);
    m_pManager->CloseDocument(pSecond);
    SUCCEED() << "no notification reached the deleted bar";
}
