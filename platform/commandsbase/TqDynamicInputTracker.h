#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

class CTqDocument;
class QInputMethodEvent;
class QKeyEvent;

// The tracker of dynamic input: the editor beside the cursor that takes
// keys and keywords in place of the command line. It keeps the state the
// command line reads and sets; it has no editor yet, so it takes no key.
class TQ_EXPORT CTqDynamicInputTracker
{
public:
    // The document's tracker, or null when it has none.
    // TODO(dynamic input): hand out the tracker of the document's input
    // engine once dynamic input exists; until then no document has one.
    static CTqDynamicInputTracker* GetTracker(const CTqDocument* pDocument);

    explicit CTqDynamicInputTracker(const CTqDocument* pDocument);

    const CTqDocument* GetDocument() const { return m_pDocument; }

    // True when the tracker took the key; without an editor it takes none.
    bool processEvent(QKeyEvent* pEvent, bool bFromCommandLine, bool bRelease);
    bool inputMethodEvent(QInputMethodEvent* pEvent);

    // The keyboard focus went to the command line from outside the
    // tracker (a click, window activation).
    void setFocusToCmdExternally(bool bExternally) { m_bFocusToCmdExternally = bExternally; }
    bool getFocusToCmdExternally() const { return m_bFocusToCmdExternally; }

    bool isControlOpenedForEditing() const { return m_bEditing; }
    // Whether its editor could take the keyboard focus now; without an
    // editor it never can.
    bool isEditorAvailableToCatchFocus() const { return false; }

    // Shows text as keyword input (a history entry), or goes back to
    // pointer input.
    void SetSwitchToKeywordInput(bool bOn, const CTqString& text);
    void SetSwitchToPointerInput(bool bOn);
    bool isKeywordInput() const { return m_bKeywordInput; }
    CTqString GetKeywordText() const { return m_keywordText; }
    void showKeywordList(bool bShow) { m_bKeywordListShown = bShow; }
    bool isKeywordListShown() const { return m_bKeywordListShown; }

    // Recomputes what the tracker shows; pData is what the caller's event
    // carries, or null to redo it from the current state.
    void updateTracker(void* pData);
    int GetUpdateCount() const { return m_nUpdates; }

private:
    const CTqDocument* m_pDocument;
    bool m_bFocusToCmdExternally = false;
    bool m_bEditing = false;
    bool m_bKeywordInput = false;
    bool m_bKeywordListShown = false;
    CTqString m_keywordText;
    int m_nUpdates = 0;
};
