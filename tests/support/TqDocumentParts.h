#pragma once

#include <kernel/TqString.h>

#include <kit/OdResBuf.h>

#include <vector>

class CTqDocument;
class CTqSelectionSetImplPrivate;

// What a test sets or asks of the parts of a program's document that other folders
// own, through the document as the kernel sees it.

// Marks the document's script engine as running a script file (or not),
// as the start and the end of a script do.
void TqSetScriptActive(CTqDocument* pDocument, bool bActive);

// Asks the document's user for a text (that a space ends unless
// bAllowSpaces; Enter takes defaultValue) and for an integer without a
// default, through the program's input engine as a command does; the
// engine's result code.
int TqGetString(CTqDocument* pDocument, bool bAllowSpaces, const CTqString& prompt,
                const CTqString& defaultValue, CTqString* pText);
int TqGetInt(CTqDocument* pDocument, const CTqString& prompt, int* pValue);

// One raw input request at the prompt, as a running command makes it
// through the program's input engine: the answer (null when none came).
OdResBufPtr TqAskRawInput(CTqDocument* pDocument, const CTqString& prompt);

// Runs a LISP expression in the document's LISP engine, as the program's
// own code does; pResult gets its value when bWanted.
void TqExecuteLISP(CTqDocument* pDocument, const CTqString& expression,
                   OdResBufPtr& pResult, bool bWanted);

// How many times the document's LISP bridge was initialised.
int TqLispInitializationCount(CTqDocument* pDocument);

// The prompt state of the document's input request: its keywords (global
// and local), its initget flags and its prompt.
struct TqRequestState
{
    int initget = 0;
    std::vector<CTqString> keywords;
    std::vector<CTqString> localKeywords;
    CTqString prompt;
};
// Sets the state as a command does before it asks: the keywords first,
// since setting them empties the prompt, then the prompt (not shown).
void TqSetRequestState(CTqDocument* pDocument, const TqRequestState& state);
TqRequestState TqRequestStateOf(CTqDocument* pDocument);
// The selection set the document's running request builds; null when none.
CTqSelectionSetImplPrivate* TqCurrentSelectionSet(CTqDocument* pDocument);
