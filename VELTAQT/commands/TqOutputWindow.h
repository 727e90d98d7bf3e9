#pragma once

#include <kit/TqExport.h>

#include <QTextEdit>

class CTqCommandLine;

// The command window's read-only history pane. It shows the current
// document's history text and hands the keyboard on to its command line,
// so typing while the pane has the focus types into the line; it never
// scrolls or moves its cursor by keyboard.
class TQ_EXPORT CTqOutputWindow : public QTextEdit
{
    Q_OBJECT
public:
    explicit CTqOutputWindow(QWidget* pParent = nullptr);

    void SetCommandLine(CTqCommandLine* pLine) { m_pCommandLine = pLine; }
    // Lines wrap at the widget's width; the column count is not used.
    void SetLineWidth(int columns);
    // How many lines of the pane's font fit in its height.
    int GetLinesCount() const;

protected:
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    CTqCommandLine* m_pCommandLine = nullptr;   // a sibling in the same window
};

// Whether the clipboard holds text that a paste may take: text, and no
// URLs (files dragged onto the program are not typed input).
bool TqClipboardHoldsPlainText();
