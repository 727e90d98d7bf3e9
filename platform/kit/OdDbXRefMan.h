#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdResult.h"

#include <vector>

class OdDbBlockTableRecord;
class OdDbDatabase;

// Operations on the external references of a drawing.
class TQ_EXPORT OdDbXRefMan
{
public:
    // Takes the external reference pBlock out of its drawing: every
    // insertion of it (in any block of the drawing), the entities its block
    // holds (the insertions of references nested in it), its loaded drawing
    // and the block itself are gone. The erasures are recorded for undo like
    // any other unless the caller disabled recording. References nested in
    // it stay in the drawing even when nothing inserts them any more: which
    // of them are still used is for the caller to judge.
    // eInvalidInput for null, eNoDatabase for a block in no drawing,
    // eNotApplicable for a block that is no external reference, eWasErased
    // for one already erased; nothing changes then.
    static OdResult detach(OdDbBlockTableRecord* pBlock);

    // Reads the drawing the external reference pBlock shows (its path
    // name: beside the host drawing's file when relative, else where the
    // host services find it) through the host services and holds it as the
    // block's drawing, marked resolved. Nothing of the drawing is bound
    // into the host. eFileNotFound when no file is found (the block then
    // tells so, isXrefFileNotFound), the reader's error code when the file
    // cannot be read; eInvalidInput for null, eNoDatabase for a block in
    // no drawing, eNotApplicable for one that is no external reference,
    // eWasErased for an erased one. A failure keeps the drawing loaded
    // before, if any.
    // A file already being read for a reference further up (a cycle of
    // files) is not read again, and a reference the database hook finds
    // circular once its drawing is read with the references it shows
    // (XrefHasCircularReference) is not kept: eInvalidInput, the reference
    // unresolved.
    static OdResult load(OdDbBlockTableRecord* pBlock);

    // The blocks of the drawing that some insertion shows: one inserting
    // them on a layer that is not frozen, in any block of the drawing.
    static std::vector<OdDbObjectId> shownBlocks(OdDbDatabase* pDb);

    // Loads every external reference of the drawing that some insertion
    // shows (one on a layer that is not frozen), as reading a drawing does;
    // references nothing shows stay unresolved. Failures stay with each
    // block (load's result is not reported further).
    static void loadShownReferences(OdDbDatabase* pDb);
};
