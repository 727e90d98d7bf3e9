#pragma once

#include "OdResult.h"

class OdDbBlockTableRecord;

// Operations on the external references of a drawing.
class OdDbXRefMan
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
};
