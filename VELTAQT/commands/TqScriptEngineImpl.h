#pragma once

#include <kit/TqExport.h>

#include <kernel/TqScriptEngine.h>
#include <kernel/TqString.h>

#include <kit/OdResBuf.h>

class CTqDocument;
class CTqExpressionParser;
class QIODevice;
class QString;

// The longest script line, in characters, its line end not counted. A
// longer line refuses the whole script: reading stops there, so neither a
// huge line nor a source that never ends a line (a device) can hold more
// than about this much memory before anything runs.
constexpr int kMaxScriptLineLength = 1048576;

// Reads the script file at path into the command input it gives: one raw
// item per line, the line followed by "\n", in file order, then a 5000
// item. Lines starting with ";" are comments and left out; an empty line
// stays, as an Enter. The text is UTF-8 unless a byte-order mark says
// UTF-8 or UTF-16 of either byte order. A file of comments alone gives true
// and an empty chain. False, with pChain null and *pError (when given)
// saying why for the user, naming the file, when the file is missing, is a
// folder, cannot be opened or read, or has a line longer than
// kMaxScriptLineLength.
TQ_EXPORT bool LoadScript(const CTqString& path, OdResBufPtr& pChain, CTqString* pError = nullptr);

// The same from a device open for reading, read in chunks of a bounded
// size; name is the file the messages show.
TQ_EXPORT bool ReadScript(QIODevice& device, const QString& name, OdResBufPtr& pChain, CTqString* pError);

// The script engine of one document. A loaded script waits in the
// document's command context until the loading command has ended; the
// command parser then runs it and marks the engine active for as long as
// the script's input runs.
class TQ_EXPORT CTqScriptEngineImpl : public CTqScriptEngine
{
public:
    // Remembers FILEDIA as it is now, for ResetRecentParser.
    explicit CTqScriptEngineImpl(CTqDocument* pDocument);

    // Keeps path for Restart, also when the file cannot be loaded.
    bool LoadScript(const CTqString& path, CTqString* pError = nullptr) override;
    // A running script is not held up: its input is already queued.
    void PauseScript() override {}
    void ResumeScript() override {}
    void Restart() override;
    bool IsActive() const override { return m_bActive; }
    void StopScript() override;
    void ContinueScript(const OdResBufPtr& pRest) override;

    void SetActive(bool bActive) override { m_bActive = bActive; }
    // Puts FILEDIA back to the value it had when the engine was made.
    void ResetRecentParser();
    CTqDocument* GetDocument() const { return m_pDocument; }

    // The run of scripts in progress. It is the program's, not a
    // document's: one runs at a time, a script its lines may go on in
    // another drawing, and a script that loads another hands the run on.
    static bool IsRunning();
    static void BeginRun();
    // Ends the run and tells the script-end listener how it ended.
    static void EndRun();
    // Notes why the running script ends before its input is used up; the
    // first reason counts. Nothing outside a run.
    static void NoteEnd(TqScriptEnd end, const CTqString& at);
    // A reason was noted: the script's parser drops the rest of its input.
    static bool IsEnding();
    // The parser that reads the running script's lines: the first that
    // takes a token of its own once the script was sent. Forgotten with
    // ForgetRunParser before the next script of the run is sent.
    static CTqExpressionParser* GetRunParser();
    static void ClaimRunParser(CTqExpressionParser* pParser);
    static void ForgetRunParser();

private:
    CTqString m_path;
    CTqDocument* m_pDocument;   // the owner
    bool m_bFiledia = true;
    bool m_bActive = false;
};
