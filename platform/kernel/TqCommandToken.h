#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <kit/OdEdCommand.h>

class CTqExpressionParser;

// One token of command input with the command it names. The text is
// resolved against the kit's command stack when the token is made:
//   - a leading apostrophe marks a transparent call (IsQuoted);
//   - then "_" asks for the global name and "." for the command even when
//     it is undefined, in either order ("._LINE", "_.LINE");
//   - a text that begins with "(" or "!" is a LISP expression, which names
//     no command;
//   - LISP commands of another document than the parser's are not found;
//   - a name that is no command but a system variable resolves to the
//     SETVAR command (IsSetVarCommand), when one is registered.
// A token is a value: the command context copies it onto its stack.
class TQ_EXPORT CTqCommandToken
{
public:
    CTqCommandToken() = default;
    CTqCommandToken(const CTqString& text, const CTqExpressionParser* pParser);

    // The command, or null when the text names none.
    OdEdCommand* GetCommand() const { return m_pCommand.get(); }
    // The name for messages: the command's local name, else the text
    // without its apostrophe, "_" and "." prefixes.
    CTqString GetCommandName() const;
    // The text as it was given.
    const CTqString& GetToken() const { return m_text; }
    bool IsQuoted() const { return m_bQuoted; }
    bool IsLISP() const { return m_bLISP; }
    // The command is one that a LISP program defined (it sits in a LISP
    // command group).
    bool IsLISPRegisteredCommand() const;
    // The text names a system variable, run through SETVAR.
    bool IsSetVarCommand() const { return m_bSetVar; }

    // Whether the command took the pickfirst set: a selection request of
    // the command took the entities the user had selected before it
    // started. The selection is then used up, and is emptied when the
    // command ends.
    bool IsPickfirstUsed() const { return m_bPickfirstUsed; }
    void SetPickfirstUsed(bool bUsed) { m_bPickfirstUsed = bUsed; }

    // The first of the send's settings, as the parser had it when the token
    // was made: the system's output was suppressed, so the command came
    // from the program (a menu, a button, an add-on) rather than the user.
    bool IsSystemOutputSuppressed() const { return m_bSystemOutputSuppressed; }

private:
    CTqString m_text;
    CTqString m_name;           // without prefixes
    OdEdCommandPtr m_pCommand;
    bool m_bQuoted = false;
    bool m_bLISP = false;
    bool m_bSetVar = false;
    bool m_bPickfirstUsed = false;
    bool m_bSystemOutputSuppressed = false;
};
