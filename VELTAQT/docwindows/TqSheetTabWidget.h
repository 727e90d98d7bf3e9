#pragma once

#include <kit/TqExport.h>

#include <QTabWidget>

class CTqDocument;
class QResizeEvent;

// The layout tabs of a drawing window, in its bottom bar. Its tab bar gives
// the bottom bar its height.
// TODO(sheet tabs): one tab per layout of the drawing, kept in step with it.
class TQ_EXPORT CTqSheetTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    CTqSheetTabWidget(CTqDocument* pDocument, QWidget* pParent);

    CTqDocument* GetDocument() const { return m_pDocument; }
    // Rebuilds the tabs from the drawing's layouts.
    void UpdateLayoutTabs() {}
    // Fits the tabs to the window's new width.
    void UpdateWidth(QResizeEvent* /*pEvent*/) {}

private:
    CTqDocument* m_pDocument;
};
