#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>
#include <renderbase/TqWorkingPlane.h>

#include <kit/OdDbEntity.h>
#include <kit/OdResBuf.h>

class QEvent;
class QObject;

// Edits a text entity in place while the input engine's note-editor wait
// runs: it sees every event of the wait first. Typed characters go to the
// end of the text and Backspace takes the last one off; Enter ends the edit
// (5100), Escape cancels it (-5002) and gives the text back as it was
// before the edit, and a left click in a drawing view
// outside the text ends it with the drawing point clicked (5009). A click on
// the text itself and every key press and release are taken; everything
// else passes on (so the view still pans and zooms). The entity must be
// open for write; a text that cannot be edited (no text entity, or erased)
// raises OdError at the first key that would change it. It is listed
// among the wait's trackers by its name, and takes nothing there: its
// events come through eventFilter.
class TQ_EXPORT CTqNoteEditorTracker : public CTqTracker
{
public:
    // mode, flag and value are the caller's editing options, kept for it;
    // plane is the plane the text is edited on.
    CTqNoteEditorTracker(OdSmartPtr<OdDbEntity>& pEntity, int mode, const CTqWorkingPlane& plane,
                         bool bFlag, int value);

    // Handles one event of the wait: true when it took the event. done and
    // result are the wait's: set when the edit ends.
    virtual bool eventFilter(QObject* pObject, QEvent* pEvent, bool& bDone, OdResBufPtr& pResult);

    int GetMode() const { return m_mode; }
    const CTqWorkingPlane& GetPlane() const { return m_plane; }
    bool GetFlag() const { return m_bFlag; }
    int GetValue() const { return m_value; }

private:
    bool HandleKey(QEvent* pEvent, bool& bDone, OdResBufPtr& pResult);
    bool HandleClick(QObject* pObject, QEvent* pEvent, bool& bDone, OdResBufPtr& pResult);
    OdString Text() const;
    void SetText(const OdString& text);

    OdSmartPtr<OdDbEntity>& m_pEntity;
    int m_mode;
    CTqWorkingPlane m_plane;
    bool m_bFlag;
    int m_value;
    bool m_bChanged = false;
    OdString m_original;   // the text before the first change
};
