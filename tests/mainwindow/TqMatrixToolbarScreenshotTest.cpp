#include "TqToolBarFixture.h"

#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqMatrixToolbar.h>
#include <mainwindow/TqMatrixToolbarWidget.h>
#include <mainwindow/TqToolBarsImpl.h>
#include <mainwindow/TqToolMatrixColumn.h>

#include <kernel/TqResources.h>
#include <kernel/TqUIToolbarItem.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The real main window under a display with the tool matrix docked at the
// right, filled from a hand-made group's toolbars; for a person to look at.
// TQ_SCREENSHOT_THEME=dark takes the pictures in the dark theme (the
// matrix's colours are fixed when its style is first made, so each theme
// is a run of its own).
class TqMatrixToolbarScreenshotTest : public TqToolBarFixture
{
protected:
    // The dark theme is the product's switchable style with COLORTHEME on,
    // as the main window reads them when it is built.
    void BeforeMainWindow() override
    {
        m_bDark = qEnvironmentVariable("TQ_SCREENSHOT_THEME") == QLatin1String("dark");
        if (!m_bDark)
            return;
        m_pOriginalResources = GetTqResources();
        UseResources(QStringLiteral("SwitchableStyle=yes\nColorThemes=yes"));
        m_pHost->setCOLORTHEME(1);
    }

    void TearDown() override
    {
        TqToolBarFixture::TearDown();
        if (m_bDark)
            SetTqResources(m_pOriginalResources);
    }

    CTqUIToolbarItem* Toolbar(const wchar_t* uid, const wchar_t* name,
                              std::initializer_list<QStyle::StandardPixmap> icons, int groupSize)
    {
        CTqUIToolbarItem* pToolbar = AddToolbar(uid, name);
        int n = 0;
        for (const QStyle::StandardPixmap icon : icons) {
            if (n > 0 && n % groupSize == 0)
                m_ui.AddSeparator(pToolbar);
            const CTqString id = CTqString(uid) + CTqString(L"_") + CTqString(std::to_wstring(n).c_str());
            CTqUIToolbarItem* pButton = m_ui.AddButton(pToolbar, id, id);
            m_ui.SetIcon(pButton, QApplication::style()->standardIcon(icon));
            ++n;
        }
        return pToolbar;
    }

    static void Settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    void Grab(const QString& name)
    {
        Settle();
        const QString file = (m_bDark ? QStringLiteral("dark-") : QStringLiteral("light-")) + name;
        const QString path = m_folder.filePath(file);
        ASSERT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(path));
        const QString copy = QDir(qEnvironmentVariable("TQ_SCREENSHOT_DIR")).filePath(file);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(path, copy));
    }

    bool m_bDark = false;
    CTqResources* m_pOriginalResources = nullptr;
};

} // namespace

TEST_F(TqMatrixToolbarScreenshotTest, SmallViewWithTwoColumnsAndTheExpandedView)
{
    const QString target = qEnvironmentVariable("TQ_SCREENSHOT_DIR");
    if (target.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "TQ_SCREENSHOT_DIR is not set, or there is no display";
    m_pMainWindow->setGeometry(40, 40, 1000, 560);
    CTqMatrixToolbar* pMatrix = m_pMainWindow->GetMatrixToolbar();
    ASSERT_NE(pMatrix, nullptr);

    using S = QStyle;
    std::vector<CTqUIToolbarItem*> toolbars = {
        Toolbar(L"TB_DRAW", L"Draw", {S::SP_ArrowRight, S::SP_ArrowForward, S::SP_DialogHelpButton,
                                      S::SP_BrowserReload, S::SP_MediaPlay, S::SP_MediaStop},
                3),
        Toolbar(L"TB_MODIFY", L"Modify",
                {S::SP_ArrowUp, S::SP_FileIcon, S::SP_TrashIcon, S::SP_ArrowDown, S::SP_ArrowLeft}, 2),
        Toolbar(L"TB_LAYERS", L"Layers", {S::SP_DirIcon, S::SP_DirOpenIcon, S::SP_DirClosedIcon}, 3),
        Toolbar(L"TB_ZOOM", L"Zoom",
                {S::SP_TitleBarMaxButton, S::SP_TitleBarNormalButton, S::SP_ArrowBack}, 1),
        Toolbar(L"TB_INQUIRY", L"Inquiry", {S::SP_MessageBoxQuestion, S::SP_MessageBoxInformation}, 2),
        Toolbar(L"TB_DIMENSION", L"Dimension",
                {S::SP_FileDialogDetailedView, S::SP_FileDialogListView, S::SP_FileDialogInfoView,
                 S::SP_FileDialogContentsView},
                2),
        Toolbar(L"TB_STYLES", L"Styles", {S::SP_DriveHDIcon, S::SP_DriveCDIcon}, 1),
        Toolbar(L"TB_VIEW", L"View", {S::SP_ComputerIcon, S::SP_DesktopIcon, S::SP_DriveNetIcon}, 3),
    };
    // Enough toolbars that the small view needs a second column.
    static const wchar_t* const kMore[][2] = {
        {L"TB_TEXT", L"Text"},     {L"TB_BLOCKS", L"Blocks"}, {L"TB_HATCH", L"Hatch"},
        {L"TB_SNAP", L"Object Snap"}, {L"TB_UCS", L"Coordinate Systems"}, {L"TB_SOLIDS", L"Solids"},
        {L"TB_RENDER", L"Render"}, {L"TB_XREF", L"References"}};
    for (const auto& more : kMore)
        toolbars.push_back(Toolbar(more[0], more[1],
                                   {S::SP_FileDialogNewFolder, S::SP_DialogSaveButton,
                                    S::SP_DialogOpenButton, S::SP_DialogApplyButton},
                                   2));
    m_pMainWindow->ShowMatrixToolbarWindow(true);
    Settle();
    if (!pMatrix->isSmallView())
        pMatrix->toggleSmallView();
    for (std::size_t i = 0; i < toolbars.size(); ++i)
        pMatrix->InsertToolbar(toolbars[i], static_cast<int>(i));
    pMatrix->UpdateToolbarsIndices();
    for (CTqUIToolbarItem* pItem : toolbars)
        ToolBars()->SetVisible(pItem, true);
    pMatrix->EnableLayout();
    Settle();
    ASSERT_GE(pMatrix->GetColumns().size(), 2u) << "the entries fill more than one column";
    CTqToolMatrixColumn* pFirst = pMatrix->GetColumns().front();
    pFirst->OnChevronPressed();
    Settle();
    EXPECT_TRUE(pMatrix->GetColumns()[1]->isVisible());
    Grab(QStringLiteral("matrix-small.png"));

    pMatrix->toggleSmallView();
    EXPECT_FALSE(pMatrix->isSmallView());
    // The first toolbars opened, the rest closed to their headers.
    for (const wchar_t* uid : {L"TB_DRAW", L"TB_MODIFY", L"TB_LAYERS"})
        pMatrix->GetMatrixTooBarWidget(CTqString(uid))->expandToolbar(true);
    Grab(QStringLiteral("matrix-expanded.png"));
}
