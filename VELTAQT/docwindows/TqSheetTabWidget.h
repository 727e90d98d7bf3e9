#pragma once

#include <kit/TqExport.h>

#include <QTabWidget>

class CTqDocument;
class CTqTabBar;
class QResizeEvent;
class QToolButton;

// The layout tabs of a drawing window, in its bottom bar, with the "New
// Sheet" button at their right end. Its tab bar gives the bottom bar its
// height.
class TQ_EXPORT CTqSheetTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    CTqSheetTabWidget(CTqDocument* pDocument, QWidget* pParent);

    CTqDocument* GetDocument() const { return m_pDocument; }
    CTqTabBar* GetTabBar() const { return m_pTabBar; }
    QToolButton* GetAddButton() const { return m_pAddButton; }

    // Rebuilds the tabs from the drawing's layouts and fits the width.
    void UpdateLayoutTabs();
    // Fits the tabs to the window's new width; the event may be null.
    void UpdateWidth(QResizeEvent* pEvent);
    // The width to use; switches the scroll buttons on when the tabs do not
    // fit in it.
    int CalculateWidth(QResizeEvent* pEvent);

public slots:
    void onCustomContextMenuRequested(const QPoint& pos);

private:
    CTqDocument* m_pDocument;
    CTqTabBar* m_pTabBar;
    QToolButton* m_pAddButton;
};
