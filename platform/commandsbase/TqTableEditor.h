#pragma once

#include <kit/TqExport.h>

#include <functional>

class CTqDocument;
class QKeySequence;

// The in-place editor of table cells, as the command line and the fixed
// function keys ask about it. There is no table editing in this build: no
// document is in it unless an editor was installed for it.
class TQ_EXPORT CTqTableEditor
{
public:
    // Whether the editor takes a key sequence; true means it used the key.
    using KeyTaker = std::function<bool(const QKeySequence& key)>;

    // TODO(table editing): true while a cell of the document's table is
    // being edited in place; now true only for the document an editor was
    // installed for.
    static bool IsInTableEdit(const CTqDocument* pDocument);
    // Offers a key sequence to the cell editor of the active table edit:
    // true when the editor used it. False without an edit running.
    static bool ProcessShortcuts(const QKeySequence& key);
    // Puts an editor in place for the document (null, or an empty taker:
    // none). The table-editing session installs itself here.
    static void InstallEditor(const CTqDocument* pDocument, KeyTaker takesKey);
    // The last key press went to the table editor, so the command line
    // leaves it alone.
    static bool GetSkipLastKeyboardInput();
    static void SetSkipLastKeyboardInput(bool bSkip);
};
