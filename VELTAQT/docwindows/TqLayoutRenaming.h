#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

class CTqDocument;

// Renames the layout oldName of pDocument's drawing to newName through the
// layout control; on success, while the document's recorder records in
// detail, the rename is recorded as a custom action (kind 13, the old then
// the new name) in that same recorder. False, changing nothing, for no
// document or drawing and for a name the layout control refuses (it tells
// the user why).
TQ_EXPORT bool TqRenameLayoutOf(CTqDocument* pDocument, const CTqString& oldName,
                                const CTqString& newName);

// The custom action kind a recorder keeps a renamed layout under.
constexpr int kTqRenamedLayoutAction = 13;
