#include "TqToolBarFixture.h"

#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqMatrixToolbar.h>
#include <mainwindow/TqMatrixToolbarWidget.h>
#include <mainwindow/TqToolBarImpl.h>
#include <mainwindow/TqToolBarWidget.h>

#include <kernel/TqUIToolbarItem.h>

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The real main window under a display, with the tool matrix docked at the
// right in the expanded view holding "A" and "B"; the mouse is driven
// through the windows as the platform would deliver it.
class TqMatrixToolbarGestureTest : public TqToolBarFixture
{
protected:
    void SetUp() override
    {
        TqToolBarFixture::SetUp();
        if (QGuiApplication::platformName() == QLatin1String("offscreen")
            || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
        m_pMainWindow->setGeometry(40, 40, 1000, 640);
        m_pMatrix = m_pMainWindow->GetMatrixToolbar();
        ASSERT_NE(m_pMatrix, nullptr);
        m_pMainWindow->ShowMatrixToolbarWindow(true);
        if (m_pMatrix->isSmallView())
            m_pMatrix->toggleSmallView();
        for (const char* name : {"A", "B"}) {
            CTqUIToolbarItem* pItem = MakeToolbar(QString::fromLatin1(name), 4);
            pItem->SetInMatrixToolbar(true);
            pItem->SetMatrixToolbarIndex(-1);
            Show(pItem);
            m_items.push_back(pItem);
        }
        m_pMatrix->UpdateToolbarsIndices();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pMainWindow.get()));
        Settle();
    }

    CTqUIToolbarItem* MakeToolbar(const QString& name, int orientation)
    {
        CTqUIToolbarItem* pItem = AddToolbar(CTqString(QStringLiteral("TB_") + name),
                                             CTqString(name), orientation);
        for (int i = 0; i < 3; ++i) {
            const QString button = name + QString::number(i);
            m_ui.AddButton(pItem, CTqString(button), CTqString(QStringLiteral("ID_") + button));
        }
        return pItem;
    }

    static void Settle()
    {
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
            FlushDeletes();
        }
    }

    QString Order() const
    {
        QStringList names;
        for (CTqMatrixToolbarWidget* pEntry : m_pMatrix->GetEntries())
            names << (pEntry ? pEntry->toolbarItem()->GetName().toQString() : QStringLiteral("-"));
        return names.join(QLatin1Char(' '));
    }

    // Moves the pressed mouse in steps from one global point to another
    // through the window; true when the drop line showed on the way.
    bool MoveTo(QWindow* pWindow, const QPoint& from, const QPoint& to, int steps = 8)
    {
        bool bShown = false;
        for (int i = 1; i <= steps; ++i) {
            const QPoint global = from + (to - from) * i / steps;
            QTest::mouseMove(pWindow, pWindow->mapFromGlobal(global));
            bShown = bShown || m_pMatrix->GetDropIndicator()->isVisible();
        }
        return bShown;
    }

    CTqMatrixToolbar* m_pMatrix = nullptr;
    std::vector<CTqUIToolbarItem*> m_items;
};

} // namespace

// A floating toolbar dragged by its handle onto the matrix shows the drop
// line on the way and, released there, becomes an entry.
TEST_F(TqMatrixToolbarGestureTest, AFloatingToolbarDraggedOntoTheMatrixBecomesAnEntry)
{
    CTqUIToolbarItem* pFree = MakeToolbar(QStringLiteral("D"), 16);
    m_ui.SetDefaultLocation(pFree, 300, 300);
    CTqToolBarImpl* pWrapper = Show(pFree);
    CTqToolBarWidget* pWidget = pWrapper->GetWidget();
    ASSERT_NE(pWidget, nullptr);
    ASSERT_TRUE(pWidget->isFloating());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWidget));
    QWindow* pWindow = pWidget->windowHandle();
    ASSERT_NE(pWindow, nullptr);

    // The handle lies left of the buttons.
    const QRect children = pWidget->childrenRect();
    const QPoint handle(children.left() / 2, pWidget->height() / 2);
    const QPoint from = pWidget->mapToGlobal(handle);
    CTqMatrixToolbarWidget* pB = m_pMatrix->GetMatrixTooBarWidget(m_items[1]->GetUID());
    ASSERT_NE(pB, nullptr);
    const QPoint to = pB->mapToGlobal(QPoint(pB->width() / 2, pB->height() / 4));

    QTest::mousePress(pWindow, Qt::LeftButton, Qt::NoModifier, pWindow->mapFromGlobal(from));
    EXPECT_TRUE(MoveTo(pWindow, from, to)) << "no drop line on the way";
    QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, pWindow->mapFromGlobal(to));
    Settle();

    EXPECT_EQ(Order(), QStringLiteral("A D B"));
    EXPECT_TRUE(pFree->IsInMatrixToolbar());
    EXPECT_EQ(pWrapper->GetWidget(), nullptr);
    EXPECT_EQ(m_pMatrix->GetDropIndicator()->parent(), nullptr);
}

// An entry pressed on its header and dragged out of the matrix becomes a
// floating toolbar under the pointer.
TEST_F(TqMatrixToolbarGestureTest, AnEntryDraggedOutBecomesAFloatingToolbarUnderThePointer)
{
    CTqMatrixToolbarWidget* pA = m_pMatrix->GetMatrixTooBarWidget(m_items[0]->GetUID());
    ASSERT_NE(pA, nullptr);
    QWindow* pWindow = m_pMainWindow->windowHandle();
    const QPoint from = pA->mapToGlobal(QPoint(pA->width() / 2, 4));
    const QPoint to = m_pMainWindow->mapToGlobal(QPoint(300, 300));

    // Step by step until the entry tears out; the toolbar appears there.
    QTest::mousePress(pWindow, Qt::LeftButton, Qt::NoModifier, pWindow->mapFromGlobal(from));
    CTqToolBarImpl* pWrapper = nullptr;
    QPoint torn;
    for (int i = 1; i <= 40 && !(pWrapper && pWrapper->GetWidget()); ++i) {
        torn = from + (to - from) * i / 40;
        QTest::mouseMove(pWindow, pWindow->mapFromGlobal(torn));
        pWrapper = WrapperOf(m_items[0]);
    }
    Settle();
    ASSERT_NE(pWrapper, nullptr);
    CTqToolBarWidget* pWidget = pWrapper->GetWidget();
    ASSERT_NE(pWidget, nullptr) << "the entry was not torn out";
    EXPECT_TRUE(pWidget->isVisible());
    EXPECT_TRUE(pWidget->isFloating());
    EXPECT_TRUE(pWidget->frameGeometry().adjusted(-2, -2, 2, 2).contains(torn))
        << "the toolbar is not under the pointer";
    QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, pWindow->mapFromGlobal(torn));
    Settle();

    EXPECT_EQ(Order(), QStringLiteral("B"));
    EXPECT_FALSE(m_items[0]->IsInMatrixToolbar());
    EXPECT_TRUE(pWidget->isVisible());
}
