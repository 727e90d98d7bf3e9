#pragma once

#include "TqCommandParser.h"

#include <kernel/TqString.h>

class CTqCommandDocument;
class CTqCommandWindowContext;

// Runs a menu, toolbar, shortcut or button macro: it assembles the macro's
// plain text into command text in the document's execution string, acts on
// each control sequence ("^C" cancel, "*^C" repeat, the drawing-aid toggles,
// "^P" echo control, "^H" backspace, "^V" next viewport, "$M=" DIESEL text,
// "$P" menu sections) and hands each completed piece to the command parser
// it derives from. Made per send; MENUECHO changes made by "^P" last only
// while it lives.
class CTqMacroParser : public CTqCommandParser
{
public:
    // Records MENUECHO's bit value 1, which the destructor puts back.
    CTqMacroParser(CTqDocument* pDocument, const OdResBufPtr& pChain);
    ~CTqMacroParser() override;

    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override;

protected:
    // A text containing "$P" or "$p" is one token as a whole; otherwise
    // text up to a blank, a line feed or a control sequence, and the end of
    // the macro counts as a blank.
    void ParseString(const CTqString& text, int nStart, OdResBufPtr& pToken) override;
    // A text beginning with "$M" is cut at each "$M=" and its pieces are
    // evaluated as DIESEL; true when it was rewritten.
    bool PrepareStringToParse(CTqString& text) override;

    // "$M..." and "$P..." texts: binds or pops up menu sections.
    virtual void OnMenu(const CTqString& text);
    virtual void OnCtrlB();     // SNAPMODE toggled
    virtual void OnCtrlC();     // the pending command text dropped
    virtual void OnCtrlD();     // UCSDETECT toggled
    virtual void OnCtrlE();     // SNAPISOPAIR 0 becomes 1, anything else 0
    virtual void OnCtrlG();     // GRIDMODE toggled
    virtual void OnCtrlH();     // backspace
    virtual void OnCtrlO();     // the status bar's ORTHO button pressed
    virtual void OnCtrlP();     // MENUECHO's bit value 1 toggled
    virtual void OnCtrlQ();     // nothing
    virtual void OnCtrlT();     // TABMODE toggled
    virtual void OnCtrlV();     // the next viewport becomes current
    virtual void OnCtrlZ();     // nothing: the macro's end adds no blank
    // A completed piece of command text goes to the command parser.
    virtual void OnCommand(const OdResBufPtr& pToken, OdResBufPtr& pResult);
    // Plain macro text joins the document's execution string.
    virtual void OnArbitraryInput(const CTqString& text);

private:
    CTqCommandDocument* MacroDocument() const;
    void RunTokens(const OdResBufPtr& pFirst, OdResBufPtr& pResult);
    // The next token of the run, when it is text; a value stays where it
    // is for whoever reads input next. False when the run is over.
    enum class Next { kText, kValue, kNone };
    Next NextTextToken(OdResBufPtr& pToken);
    // The line data of the document's command line; null without a main
    // window with a command window.
    CTqCommandWindowContext* CommandLineOfDocument() const;

    bool m_bMenuEcho;   // MENUECHO's bit value 1 when the parser was made
};
