#pragma once

#include <kit/TqExport.h>

#include <kernel/TqExpressionParser.h>
#include <kernel/TqScriptEngine.h>

class CTqCommandToken;
class CTqDocument;
class CTqCommandDocument;
class OdEdCommandContext;

// Interprets typed input for one document. For every token it decides
// whether it answers a waiting prompt, starts a command (or a transparent
// one inside a running command), evaluates LISP, repeats the last command
// or is refused; it runs commands through the kit's command stack and,
// after each, restores an interrupted prompt, repeats in multiple mode,
// runs a loaded script or a posted expression, and tells the document when
// it is idle. Made per send; the execution context that runs it deletes it.
class TQ_EXPORT CTqCommandParser : public CTqExpressionParser
{
public:
    CTqCommandParser(CTqDocument* pDocument, const OdResBufPtr& pChain);
    ~CTqCommandParser() override;

    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override;

    // Runs the token's command; no exception leaves it: a cancel is -5002,
    // any other failure -5001, a run (or an unknown name) 5000.
    void ExecuteCommand(const CTqCommandToken& token, OdResBufPtr& pResult);
    // Evaluates expression in the document's LISP engine.
    void ExecuteLISP(const CTqString& expression, OdResBufPtr& pResult);

    // Moves what the user typed on the document's command line into the
    // line's flushed text; nothing without a command window. Always empty.
    static CTqString FlushInputToken(const CTqDocument* pDocument);

    // The LISP notifications to the editor's reactors that listen to LISP.
    static void Fire_lispWillStart(OdEdCommandContext* pCmdCtx, const OdString& expression);
    static void Fire_lispEnded(OdEdCommandContext* pCmdCtx);
    static void Fire_lispCancelled(OdEdCommandContext* pCmdCtx);
    // Runs the script loaded into the document (by a command of the token
    // just run, or the rest of a script that closed its drawing), and every
    // script that one loads in its place, one after the other on this stack.
    static void RunLoadedScripts(CTqCommandDocument* pDoc);

    // The most commands that may be stacked in a document; one more is
    // refused.
    static constexpr unsigned kMaxStackDepth = 11;

protected:
    void ParseString(const CTqString& text, int nStart, OdResBufPtr& pToken) override;

private:
    CTqCommandDocument* Document() const;
    void ProcessTokenImpl(const OdResBufPtr& pToken, OdResBufPtr& pResult);
    // Steps after a command or a refusal: the prompt, a loaded script, a
    // posted expression or the quiescent state.
    void AfterToken(CTqCommandDocument* pDoc, const CTqCommandToken* pToken);
    // A running script does not go on after what failed or was cancelled
    // at: the run notes why, and this parser's input goes.
    void EndScript(CTqCommandDocument* pDoc, TqScriptEnd end, const CTqString& at);
    void RunCommandToken(CTqCommandDocument* pDoc, const CTqString& text,
                         const CTqString& rawText, CTqCommandToken& token, OdResBufPtr& pResult);
    void RunLISPToken(CTqCommandDocument* pDoc, const CTqString& text, const CTqString& rawText,
                      const CTqCommandToken& token, OdResBufPtr& pResult);
    // Queues pItem as input to come: it becomes the input when none is
    // left, else it goes behind the first remaining item, keeping the rest.
    void QueueInput(const OdResBufPtr& pItem);
    void Write(const CTqString& text) const;
    void WriteLine(const CTqString& text) const;
    void ExactWrite(const CTqString& text) const;
    void ExactWriteLine(const CTqString& text) const;
};
