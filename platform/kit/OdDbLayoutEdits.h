#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdDbObjectIdArray.h"
#include "OdString.h"

class OdDbDatabase;

// Edits of a drawing's sheets (its paper-space layouts) beyond adding one
// (OdDbDatabase::addLayout). Each is one change of the drawing, recorded for
// undo like any other, and told to the layout reactors of the drawing's
// host services (OdDbLayoutManager).

// The drawing's sheets (no model layout) in tab order; sheets that share a
// tab order, as a file may give them, in name order (letter case ignored).
TQ_EXPORT OdDbObjectIdArray oddbSheetLayoutsInTabOrder(const OdDbDatabase* pDb);

// Deletes the sheet named name (letter case ignored): the layout, its
// paper-space block and the block's entities are erased and the layout
// leaves the layout dictionary; the sheets behind it move up one place, so
// the tab orders stay 1, 2, 3 ... When it was current the model layout is
// made current (TILEMODE on). When its block was "*Paper_Space" the block
// of the first sheet left takes that name, so the drawing keeps a paper
// space. Refused before anything changes: OdError(eKeyNotFound) for a name
// no layout has, eInvalidInput for the model layout.
TQ_EXPORT void oddbDeleteLayout(OdDbDatabase* pDb, const OdString& name);

// Copies the sheet sourceLayoutId, of pDb or of another drawing, into pDb
// under newName, last among the tabs, and returns the copy's id: a new
// layout with the source's print settings and a paper-space block of its
// own holding copies of the source's entities (from another drawing with
// the layers, linetypes and blocks they use brought along by name, as
// OdDbDatabase::insert does). Refused before anything is made with
// OdError(eInvalidInput): an id that is no sheet (the model layout
// included), an empty name or one already used (letter case ignored).
TQ_EXPORT OdDbObjectId oddbCopyLayout(OdDbDatabase* pDb, const OdDbObjectId& sourceLayoutId,
                                      const OdString& newName);

// Puts the sheet layoutId at position among the tabs (the model layout is
// 0, the sheets 1 to their count): it leaves the row and comes back at
// position; the others keep their order and are numbered 1, 2, 3 ...
// again. Refused with OdError(eInvalidInput), nothing changed, for an id
// that is no sheet of pDb and a position outside 1 to the number of sheets.
TQ_EXPORT void oddbSetLayoutTabOrder(OdDbDatabase* pDb, const OdDbObjectId& layoutId, int position);
