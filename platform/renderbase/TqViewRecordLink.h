#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdSmartPtr.h>

#include <functional>

class OdDbDatabase;
class OdGsView;

// Keeps a graphics view and the viewport record that says in its drawing
// what the view shows (the "*Active" record of model space) in step. Store
// writes the camera into the record as the view shown, quietly (no undo,
// the drawing not modified), so the record always holds what the user sees
// and is saved with the drawing. A change of the record made in the drawing
// (a command's zoom, an undo) is handed to the callback, which brings the
// camera to it with Apply; what Store writes is never handed back. Watches
// the drawing for its own life and holds it, as the display list does.
class TQ_EXPORT CTqViewRecordLink
{
public:
    // recordId names a viewport record of a drawing; changed is called
    // after each change of it.
    CTqViewRecordLink(const OdDbObjectId& recordId, std::function<void()> changed);
    // Stops watching: the drawing no longer tells the link of anything.
    ~CTqViewRecordLink();

    CTqViewRecordLink(const CTqViewRecordLink&) = delete;
    CTqViewRecordLink& operator=(const CTqViewRecordLink&) = delete;

    OdDbObjectId GetRecordId() const { return m_recordId; }

    // The camera takes the record's centre and height; false, and the
    // camera as it was, when the record cannot be opened or holds no
    // height.
    bool Apply(OdGsView& view) const;
    // The record takes the camera: its target, field height and the
    // device's width to height. A camera with no size to show (zoomed
    // beyond what a number holds) is not written.
    void Store(const OdGsView& view);

private:
    class CWatcher;

    OdSmartPtr<OdDbDatabase> m_pDatabase;
    OdSmartPtr<CWatcher> m_pWatcher;   // a reactor of m_pDatabase
    OdDbObjectId m_recordId;
};
