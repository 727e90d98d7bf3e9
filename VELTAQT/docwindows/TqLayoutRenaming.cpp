#include "TqLayoutRenaming.h"

#include <commandsbase/TqLayoutControl.h>

#include <kernel/TqActionRecorder.h>
#include <kernel/TqCustomActionData.h>
#include <kernel/TqDocument.h>

#include <kit/OdDbDatabase.h>

#include <vector>

bool TqRenameLayoutOf(CTqDocument* pDocument, const CTqString& oldName, const CTqString& newName)
{
    // Held for the whole rename: the layout control's notices may close
    // the last other holder of the drawing.
    const OdDbDatabasePtr pDb(pDocument ? pDocument->baseDatabase() : nullptr);
    if (pDb.isNull())
        return false;
    if (!CTqLayoutControl::Rename(pDb.get(), oldName, newName))
        return false;
    CTqActionRecorder* pRecorder = pDocument->GetActionRecorder();
    if (pRecorder && pRecorder->IsRecording() && pRecorder->IsDetailed())
        pRecorder->OnCustomAction(kTqRenamedLayoutAction,
                                  {CTqCustomActionData(oldName), CTqCustomActionData(newName)});
    return true;
}
