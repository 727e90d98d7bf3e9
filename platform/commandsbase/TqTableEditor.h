#pragma once

#include <kit/TqExport.h>

class CTqDocument;

// The in-place editor of table cells, as the command line asks about it.
// There is no table editing in this build: no document is ever in it.
class TQ_EXPORT CTqTableEditor
{
public:
    // TODO(table editing): true while a cell of the document's table is
    // being edited in place.
    static bool IsInTableEdit(const CTqDocument* pDocument);
    // The last key press went to the table editor, so the command line
    // leaves it alone.
    static bool GetSkipLastKeyboardInput();
    static void SetSkipLastKeyboardInput(bool bSkip);
};
