#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <QItemSelection>
#include <QTextEdit>

class CTqCommandWindow;
class CTqCommandWindowContext;
class CTqDynamicInputTracker;
class QFocusEvent;

// The one-line editor at the bottom of the command window. It shows the
// current document's line (prompt, taken input, typed input, trailing
// output), lets the user edit only the typed part, between the first and
// the last cursor position, and turns keys into actions: Escape cancels,
// Tab completes command names and aliases, Up and Down recall history,
// Enter hands the line on.
class TQ_EXPORT CTqCommandLine : public QTextEdit
{
    Q_OBJECT
public:
    explicit CTqCommandLine(QWidget* pParent = nullptr);
    ~CTqCommandLine() override;

    // The line of the floating window, which shares the main line's text.
    void SetSecondWindow(bool bSecond) { m_bSecondWindow = bSecond; }
    int GetFirstCursorPosition() const { return m_nFirstCursorPosition; }
    int GetLastCursorPosition() const { return m_nLastCursorPosition; }
    // The floating window's line shows the main line's text: the main line
    // keeps the editable range and redraws, this one edits within it.

    // The command window's line state of its current document, or null.
    CTqCommandWindowContext* GetContext() const;
    // Redraws the editor from the line state; a quiet redraw does not
    // report the input it puts back as a change.
    void UpdateCommandLine(bool bQuiet);
    // The typed input, read back from the editor after a change.
    const CTqString& GetUserInput();
    // The editor changed: the editable range follows the change and the
    // line state's input is read again on the next GetUserInput.
    void InvalidateInput();
    void SetUserInput(const CTqString& text, bool bQuiet);
    const CTqString& GetPrefix() const;
    const CTqString& GetSuffix() const;
    // The height the line needs to show its text whole, in pixels.
    int CalculateHeight() const;

    // Tab completion keeps one list of names for the whole run; a test
    // starts again from nothing with this.
    static void ResetCompletion();

    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

public slots:
    void onCommandLineTextChanged();
    void slot_itemEntered(const QModelIndex& index);
    void slot_handleSelectionChanged(const QItemSelection& selection);
    void slot_processSearchItem(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    CTqCommandWindow* CommandWindow() const;
    // The main window's line for the floating window's line, else null.
    CTqCommandLine* SharedLine() const;
    // The line whose editable range holds for this one.
    CTqCommandLine* RangeLine();
    // The main window's command window, which takes what is typed.
    static CTqCommandWindow* MainCommandWindow();
    CTqDynamicInputTracker* ChooseTracker();
    void Complete();
    void StepHistory(bool bBack, CTqDynamicInputTracker* pTracker);
    void OnBackspace();
    // Whether the autocomplete list is shown for this line or for the
    // floating window's.
    bool IsAutocompleteListOurs() const;

    bool m_bSecondWindow = false;
    int m_nFirstCursorPosition = 0;
    int m_nLastCursorPosition = 0;
    bool m_bInputValid = false;
    int m_nCharacterCount = 0;
    bool m_bDeleting = false;
    bool m_bSettingInput = false;
};

// The focus came to one of the command window's panes: when it came from
// outside (a click, window activation), the active document's dynamic-input
// tracker, when there is one and dynamic input is on, hears it while the
// main command window is a window of its own.
void TqTellTrackerOfExternalFocus(const QFocusEvent* pEvent);
