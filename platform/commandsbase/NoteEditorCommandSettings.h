#pragma once

#include <kit/TqExport.h>

class CTqDocument;
class QObject;

// What the command library tells of its in-place text editor: the editor's
// tracker object of a document while the editor runs there. The tracker is
// a QObject with the slot executeShortcut(QKeySequence), through which keys
// meant for the editor reach it.
class TQ_EXPORT NOTE_EDITOR_COMMAND_SETTINGS_CLS
{
public:
    // The tracker of the document's running in-place editor; null when none
    // runs there (or the tracker is gone).
    static QObject* GetEditorTrackerObject(const CTqDocument* pDocument);
    // The editor started (a tracker) or ended (null) in the document; the
    // tracker stays the caller's.
    // TODO(in-place text editor): the editor registers itself here.
    static void SetEditorTrackerObject(const CTqDocument* pDocument, QObject* pTracker);
};
