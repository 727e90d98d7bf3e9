#pragma once

#include "OdCodePageId.h"
#include "OdResult.h"
#include "OdString.h"

// Between the drawing code-page ids that drawings store and the system's code
// pages in the Windows numbering, and the names drawing files spell the ids
// with ("ANSI_1252"). The numbers are built in; initialize() lets a
// character-map file override them. Safe to use from any thread.
//
// Plain ASCII is the system code page 20127 (US-ASCII), so an ASCII drawing
// and "no code page" (0) stay apart in both directions.
class OdCharMapper
{
public:
    // Overrides the numbers of the ids the file names. The file is "TQCM"
    // followed by records of two little-endian 16-bit numbers: a drawing
    // code-page id (1-46, one that has a name) and its system code page (0 for
    // none). Nothing changes unless the whole file is sound: eCantOpenFile when
    // it cannot be read, eUnknownFileType without the "TQCM" mark,
    // eInvalidInput for a cut record, an unknown id or an id given twice.
    static OdResult initialize(const OdString& characterMapFile);
    // Back to the built-in numbers.
    static void reset();

    // 0 when the id has no system code page.
    static unsigned int acadCpToAnsiCp(OdCodePageId id);
    // CP_UNDEFINED when no id uses that code page; where several do, the
    // lowest id wins.
    static OdCodePageId ansiCpToAcadCp(unsigned int ansiCodePage);

    // The id's name as drawing files write it; eInvalidInput (and the name
    // left as it was) for an id without one.
    static OdResult codepageIdToDesc(OdCodePageId id, OdString& description);
    // The id of a name, compared without regard to case; eInvalidInput (and
    // the id left as it was) for an unknown name.
    static OdResult codepageDescToId(const OdString& description, OdCodePageId& id);
};
