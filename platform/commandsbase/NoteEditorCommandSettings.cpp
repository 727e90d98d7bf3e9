#include "NoteEditorCommandSettings.h"

#include <QObject>
#include <QPointer>

#include <map>

namespace {

// One running editor per document at most; a tracker deleted meanwhile
// reads as none.
std::map<const CTqDocument*, QPointer<QObject>>& trackers()
{
    static std::map<const CTqDocument*, QPointer<QObject>> s_trackers;
    return s_trackers;
}

} // namespace

QObject* NOTE_EDITOR_COMMAND_SETTINGS_CLS::GetEditorTrackerObject(const CTqDocument* pDocument)
{
    const auto found = trackers().find(pDocument);
    return found == trackers().end() ? nullptr : found->second.data();
}

void NOTE_EDITOR_COMMAND_SETTINGS_CLS::SetEditorTrackerObject(const CTqDocument* pDocument,
                                                              QObject* pTracker)
{
    if (!pDocument)
        return;
    if (pTracker)
        trackers()[pDocument] = pTracker;
    else
        trackers().erase(pDocument);
}
