#pragma once

class CTqDocument;
class CTqInputPointManagerImpl;

// What the input-point manager learnt of the event it handles last: the
// document it belongs to and how often the cursor was switched off.
// TODO(input engine): the event queries, with the event handling.
class CTqHitTestInfoImpl
{
public:
    explicit CTqHitTestInfoImpl(CTqInputPointManagerImpl* pManager);

    CTqHitTestInfoImpl(const CTqHitTestInfoImpl&) = delete;
    CTqHitTestInfoImpl& operator=(const CTqHitTestInfoImpl&) = delete;

    CTqInputPointManagerImpl* GetTqInputPointManager() const { return m_pManager; }

    void SetDocument(CTqDocument* pDocument) { m_pDocument = pDocument; }
    CTqDocument* GetDocument() const { return m_pDocument; }

    // The cursor stays hidden while the count is above 0; every disable
    // needs its enable. An enable without a disable is ignored.
    void DisableCursor() { ++m_nCursorDisableCount; }
    void EnableCursor();
    void ClearCursorDisableCount() { m_nCursorDisableCount = 0; }
    bool IsCursorDisabled() const { return m_nCursorDisableCount > 0; }

    // The key press under way belongs to something else (an in-place
    // editor): the command line must not take it too.
    bool GetSkipKeyboardInput() const { return m_bSkipKeyboardInput; }
    void SetSkipKeyboardInput(bool bSkip) { m_bSkipKeyboardInput = bSkip; }
    // Whether the manager is taking events; it always is until requests
    // can pause it.
    // TODO(input engine): inactive while a request is suspended.
    bool IsInActiveState() const { return true; }

    // The drawing went: forget the document and show the cursor again.
    void Uninit();

private:
    CTqInputPointManagerImpl* m_pManager;   // the owner
    CTqDocument* m_pDocument = nullptr;
    int m_nCursorDisableCount = 0;
    bool m_bSkipKeyboardInput = false;
};
