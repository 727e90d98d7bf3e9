#include <docwindows/TqDocumentWindow.h>
#include <docwindows/TqSheetTabWidget.h>

#include <renderbase/TqDisplayContext.h>
#include <renderbase/TqDisplayContextView.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>

#include <memory>

namespace {

// Chooses the menu entry of that text (none for an empty text) and writes
// down the entries every menu offered, separators as "-".
class CTqMenuChoice
{
public:
    explicit CTqMenuChoice(QString choice) : m_choice(std::move(choice))
    {
        CTqDocumentWindow::SetScrollBarMenuRunner([this](QMenu* pMenu, const QPoint&) {
            QAction* pChosen = nullptr;
            m_entries.clear();
            for (QAction* pAction : pMenu->actions()) {
                m_entries << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
                if (!pAction->isSeparator() && pAction->text() == m_choice)
                    pChosen = pAction;
            }
            return pChosen;
        });
    }
    ~CTqMenuChoice() { CTqDocumentWindow::SetScrollBarMenuRunner({}); }

    QStringList m_entries;

private:
    QString m_choice;
};

} // namespace

// The title from a path and the user's wish for the whole path: the name
// only, the path whole while it fits, else the leading parts that fit, dots
// and the name; the modified placeholder always, then the read-only and
// reference-editing marks.
TEST(TqDocumentWindowTitle, ShortensThePathToTheCharactersTheUserWants)
{
    struct Row
    {
        const char* path;
        int nFullPath;
        bool bReadOnly;
        const char* refEdit;
        const char* title;
    };
    const Row rows[] = {
        {"/a/bb/ccc/dddd/file.dwg", 20, false, "", "/a/bb/ccc/.../file.dwg[*]"},
        {"/a/bb/ccc/dddd/file.dwg", 23, false, "", "/a/bb/ccc/dddd/file.dwg[*]"},
        {"/a/bb/ccc/dddd/file.dwg", 40, false, "", "/a/bb/ccc/dddd/file.dwg[*]"},
        {"/a/bb/ccc/dddd/file.dwg", 10, false, "", "/.../file.dwg[*]"},
        {"/a/bb/ccc/dddd/file.dwg", 0, false, "", "file.dwg[*]"},
        {"/a/bb/ccc/dddd/file.dwg", -3, false, "", "file.dwg[*]"},
        // Two parts are never shortened, however long.
        {"a/b.dwg", 3, false, "", "a/b.dwg[*]"},
        // A name longer than the wish keeps only the dots before it, not even
        // the empty part before the root separator.
        {"/x/averyveryverylongname.dwg", 5, false, "", ".../averyveryverylongname.dwg[*]"},
        {"/d/plan.dwg", 0, true, "", "plan.dwg[*]- Read Only"},
        {"/d/plan.dwg", 0, false, "XR1", "XR1-in-plan.dwg[*]"},
        {"/d/plan.dwg", 0, true, "XR1", "XR1-in-plan.dwg[*]- Read Only"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " at " + std::to_string(row.nFullPath));
        EXPECT_EQ(CTqDocumentWindow::TitleFor(QString::fromUtf8(row.path), row.nFullPath,
                                              row.bReadOnly, QString::fromUtf8(row.refEdit))
                      .toStdString(),
                  row.title);
    }
}

// Without a document or services the window still builds: its bars pan
// over 0..1000 from the middle, the sheet tabs sit in the bottom bar, and
// the drawing view area is the window's child; a close goes ahead.
TEST(TqDocumentWindow, BuildsItsBarsAndViewAreaWithoutADocument)
{
    auto* pWindow = new CTqDocumentWindow(nullptr);
    QPointer<CTqDocumentWindow> guard(pWindow);
    EXPECT_TRUE(pWindow->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(pWindow->acceptDrops());
    EXPECT_EQ(pWindow->GetSavedWndState(), Qt::WindowMaximized);
    for (QScrollBar* pBar : {pWindow->GetHorizontalScroller(), pWindow->GetVerticalScroller()}) {
        EXPECT_EQ(pBar->minimum(), 0);
        EXPECT_EQ(pBar->maximum(), 1000);
        EXPECT_EQ(pBar->value(), 500);
        EXPECT_EQ(pBar->pageStep(), 30);
        EXPECT_EQ(pBar->singleStep(), 10);
        EXPECT_EQ(pBar->contextMenuPolicy(), Qt::CustomContextMenu);
    }
    EXPECT_EQ(pWindow->GetVerticalScroller()->parentWidget(), pWindow);
    ASSERT_NE(pWindow->GetDisplayContext(), nullptr);
    EXPECT_EQ(pWindow->GetDisplayContext()->parent(), pWindow);
    EXPECT_EQ(pWindow->GetDisplayContext()->GetMode(), 1) << "no host: the default engine";
    ASSERT_NE(pWindow->GetOverallWindow(), nullptr);
    EXPECT_EQ(pWindow->GetOverallWindow()->parentWidget(), pWindow);
    EXPECT_TRUE(pWindow->isAncestorOf(pWindow->GetTabBar()));
    EXPECT_EQ(pWindow->GetHorizontalScroller()->parentWidget(),
              pWindow->GetTabBar()->parentWidget()->parentWidget())
        << "the horizontal bar sits beside the tabs in the bottom bar";

    // No preferences: scroll bars and tabs shown, the view above the bar
    // and as wide as the window.
    pWindow->resize(400, 300);
    pWindow->ArrangeWindows();
    const int h = pWindow->GetTabBar()->tabBar()->height();
    EXPECT_EQ(pWindow->GetOverallWindow()->geometry(), QRect(0, 0, 400, 300 - h));
    EXPECT_EQ(pWindow->GetVerticalScroller()->geometry(), QRect(400 - h, 0, h, 300 - h));
    EXPECT_EQ(pWindow->GetHorizontalScroller()->parentWidget()->geometry(),
              QRect(0, 300 - h, 400 - h, h));

    // Shown, with no sheet tabs yet, the bottom bar keeps a height: the
    // horizontal bar does not collapse with an empty tab bar.
    pWindow->show();
    pWindow->ArrangeWindows();
    EXPECT_GT(pWindow->GetHorizontalScroller()->height(), 0);
    EXPECT_GT(pWindow->GetVerticalScroller()->width(), 0);

    // Panning without a view moves nothing and keeps the values.
    pWindow->GetHorizontalScroller()->setValue(0);
    pWindow->GetHorizontalScroller()->setValue(700);
    EXPECT_EQ(pWindow->GetHorizontalScroller()->value(), 700);

    EXPECT_TRUE(pWindow->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "a window of no document closes and goes";
}

// Each bar's menu offers its own words, and each entry acts on the bar it
// was asked for; a dismissed menu changes nothing.
TEST(TqDocumentWindow, ScrollBarMenusActOnTheirOwnBar)
{
    CTqDocumentWindow window(nullptr);
    window.resize(400, 300);
    window.ArrangeWindows();
    QScrollBar* pHorizontal = window.GetHorizontalScroller();
    QScrollBar* pVertical = window.GetVerticalScroller();
    struct Row
    {
        bool bVertical;
        const char* entry;
        int value;
    };
    const Row rows[] = {
        {true, "Top", 0},          {true, "Bottom", 1000},      {true, "Page up", 470},
        {true, "Page down", 530},  {true, "Scroll up", 490},    {true, "Scroll down", 510},
        {false, "Left edge", 0},   {false, "Right edge", 1000}, {false, "Page left", 470},
        {false, "Page right", 530}, {false, "Scroll left", 490}, {false, "Scroll right", 510},
        {true, "", 500},           {false, "", 500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        pHorizontal->setValue(500);
        pVertical->setValue(500);
        CTqMenuChoice choice(QString::fromUtf8(row.entry));
        QScrollBar* pBar = row.bVertical ? pVertical : pHorizontal;
        QScrollBar* pOther = row.bVertical ? pHorizontal : pVertical;
        emit pBar->customContextMenuRequested(QPoint(1, 1));
        EXPECT_EQ(pBar->value(), row.value);
        EXPECT_EQ(pOther->value(), 500);
    }

    CTqMenuChoice vertical(QString{});
    emit pVertical->customContextMenuRequested(QPoint(1, 1));
    EXPECT_EQ(vertical.m_entries.join('|'),
              "Scroll here|-|Top|Bottom|-|Page up|Page down|-|Scroll up|Scroll down");
    CTqMenuChoice horizontal(QString{});
    emit pHorizontal->customContextMenuRequested(QPoint(1, 1));
    EXPECT_EQ(horizontal.m_entries.join('|'), "Scroll here|-|Left edge|Right edge|-|Page left|"
                                              "Page right|-|Scroll left|Scroll right");
}

// "Scroll here" takes the value at the pixel asked for: the groove's ends
// give the range's ends, on either bar; a bar drawn right to left counts
// from the right.
TEST(TqDocumentWindow, ScrollHereTakesTheValueUnderThePixel)
{
    CTqDocumentWindow window(nullptr);
    window.resize(600, 600);
    window.ArrangeWindows();
    for (QScrollBar* pBar : {window.GetHorizontalScroller(), window.GetVerticalScroller()}) {
        pBar->resize(pBar->orientation() == Qt::Horizontal ? QSize(300, 16) : QSize(16, 300));
        const int length = 300;
        EXPECT_EQ(CTqDocumentWindow::PixelPosToRangeValue(pBar, 0), 0);
        EXPECT_EQ(CTqDocumentWindow::PixelPosToRangeValue(pBar, length - 1), 1000);
        // The pixel places the slider's leading edge: the middle lies a
        // little past the middle value, by the slider's share of the groove.
        const int middle = CTqDocumentWindow::PixelPosToRangeValue(pBar, length / 2);
        EXPECT_GT(middle, 500);
        EXPECT_LT(middle, 650);

        CTqMenuChoice choice(QStringLiteral("Scroll here"));
        emit pBar->customContextMenuRequested(QPoint(length - 1, length - 1));
        EXPECT_EQ(pBar->value(), 1000);
    }
    QScrollBar* pHorizontal = window.GetHorizontalScroller();
    pHorizontal->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(CTqDocumentWindow::PixelPosToRangeValue(pHorizontal, 0), 1000);
}
