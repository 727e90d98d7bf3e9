#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdGeVector3d.h>
#include <kit/OdString.h>

#include <vector>

class CTqDatabaseImpl;
class OdDbDatabase;
class OdDbDwgFiler;

// Undo and redo of the in-place reference edit and of the block editor: the
// records of a drawing's undo that put an edit state back, and the writing
// of those records. The edit commands write the first record of each step;
// replaying a record restores the state it describes and writes the record
// that replays the step the other way, so every replay flips the step.
//
// Flags 1 and 2 of the two edit-state records choose the action: equal
// flags leave the edit, different ones enter it; with flag 2 false the
// edit's settings also move between the edit history ("REFEDIT", "BEDIT")
// and its undo history ("REFEDITUNDO", "BEDITUNDO"), so the settings of an
// undone opening wait for the redo that puts them back. The reverse record
// has flag 1 inverted and flag 2 as it was.
//
// A replay holds nothing between calls. What is missing (an empty history,
// no document for the drawing, an external drawing whose block table does
// not open) is skipped: the rest is restored and the reverse record is
// still written, so undo and redo stay paired.
class TQ_EXPORT CTqRefEditUndo
{
public:
    // The record codes, after the database class marker.
    enum Code : OdInt16
    {
        kRefEditState = 4656,
        kWorkingSetChange = 4657,
        kBaseTranslation = 4658,
        kDisplayFlag = 4659,
        kBlockEditState = 4660,
    };

    // The flag words of the graphics model that mark the edited block while
    // a reference is edited, and objects hidden by a display-flag record.
    static constexpr OdUInt32 kRefEditFlag = 8;
    static constexpr OdUInt32 kHiddenFlag = 0x20;

    // Whether the code is one of the five above.
    static bool IsOwnCode(OdInt16 code) { return code >= kRefEditState && code <= kBlockEditState; }
    // Replays the record of that code, the filer just after the code.
    static void Replay(CTqDatabaseImpl* pDb, OdInt16 code, OdDbDwgFiler* pFiler);

    // Record writers: each marks the drawing changed and writes into its
    // undo filer, nothing while it has none.
    //
    // The reference-edit state: the edited reference's name, the edited
    // block's name and the working set.
    static void WriteRefEditState(OdDbDatabase* pDb, bool bFlag1, bool bFlag2,
                                  const OdString& referenceName, const OdString& blockName,
                                  const std::vector<OdDbObjectId>& ids);
    // Objects that joined (bRemove false) or left the current edit's working
    // set: replaying the record with bRemove takes them out.
    static void WriteWorkingSetChange(OdDbDatabase* pDb, bool bRemove,
                                      const std::vector<OdDbObjectId>& ids);
    // The current edit's base translation to put back.
    static void WriteBaseTranslation(OdDbDatabase* pDb, const OdGeVector3d& translation);
    // Objects of pTarget (an open drawing; only its address is kept) whose
    // hidden flag a replay clears (bDirection) or sets.
    static void WriteDisplayFlag(OdDbDatabase* pDb, bool bDirection, const OdDbDatabase* pTarget,
                                 const std::vector<OdDbObjectId>& ids);
    // The block-editor state; with bNameSwitch the edited block was switched
    // and blockName is the name to switch back to.
    static void WriteBlockEditState(OdDbDatabase* pDb, bool bFlag1, bool bFlag2, bool bNameSwitch,
                                    const OdString& blockName);

private:
    static void ReplayRefEditState(CTqDatabaseImpl* pDb, OdDbDwgFiler* pFiler);
    static void ReplayWorkingSetChange(CTqDatabaseImpl* pDb, OdDbDwgFiler* pFiler);
    static void ReplayBaseTranslation(CTqDatabaseImpl* pDb, OdDbDwgFiler* pFiler);
    static void ReplayDisplayFlag(CTqDatabaseImpl* pDb, OdDbDwgFiler* pFiler);
    static void ReplayBlockEditState(CTqDatabaseImpl* pDb, OdDbDwgFiler* pFiler);
};
