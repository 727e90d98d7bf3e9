#pragma once

#include <kit/TqExport.h>

#include "TqResult.h"
#include "TqString.h"

#include <kit/OdCodePageId.h>
#include <kit/OdDbObjectId.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbUserIO.h>

#include <vector>

class CTqExecutionContext;
class CTqInputPointManagerImpl;
class CTqSelectionSetImplPrivate;
class CTqTracker;
class OdGePlane;

// The user-input interface of a document (prompts for points, values, names
// and selections): the types its requests take, and the requests that code
// outside the shell makes through it. It is the kit's user-input interface
// too, for commands written against the kit; the document owns it, so it is
// not reference counted.
class TQ_EXPORT CTqUserIO : public OdDbUserIO
{
public:
    ~CTqUserIO() override = default;

    void addRef() override {}
    void release() override {}

    // The inclusive range a number request accepts.
    template <typename T>
    struct CTqRange
    {
        T minimum;
        T maximum;

        bool Contains(T value) const { return value >= minimum && value <= maximum; }
    };

    // How a file-name request ended.
    enum _FileNameRetVal
    {
        kFileNameNone = 0,        // nothing happened (error before asking)
        kFileNameChosen = 1,      // one or more names were chosen
        kFileNameCancelled = 2,   // the user cancelled
    };

    // What kind of name is asked for.
    enum _FileNameType
    {
        kFileNameOpen = 0,        // an existing file to read
        kFileNameSave = 1,        // a file to write, which may exist
        kFileNameFolder = 2,      // an existing folder
    };

    // Options of a file-name request; bits, combined with |.
    enum _FileNameFlags
    {
        kFileNameNoFlags = 0,
        kFileNameNoOverwritePrompt = 0x1,   // saving over a file asks nothing
        kFileNameAnyExtension = 0x2,        // the default extension is not forced
        kFileNameShowCodePage = 0x4,        // the request offers a code-page choice
    };

    // Asks for a file name: typed at the document's command line, or in
    // the file dialog when bUseDialog is true. Typing "~" opens the dialog
    // and sets bUseDialog; a name queued by a script or menu macro is taken
    // as it is, without a dialog. The dialog's arguments (nDialogId to
    // ppCodePage) go to it unchanged. 5100 with *pResult; -5005 for an empty
    // answer without a default; -5002 cancelled; -5001 for an error, a
    // missing pResult, or a queued cancel.
    virtual int GetFileName(bool& bUseDialog, const CTqString& prompt,
                            const CTqString& defaultValue, _FileNameRetVal* pRetVal,
                            CTqString* pResult, int nDialogId, _FileNameType type,
                            const CTqString& caption, const CTqString& defaultExtension,
                            const CTqString& filter, const CTqString& initialName,
                            int* pFilterIndex, CTqString* pChosenFilter, _FileNameFlags flags,
                            OdCodePageId** ppCodePage) = 0;

    // The entities of the document's last selection request that was not
    // cancelled and found something ("Previous" selects them again).
    // Setting an empty list keeps the old one.
    virtual const std::vector<OdDbObjectId>& GetPreviousSelectionSet() const = 0;
    virtual void SetPreviousSelectionSet(const std::vector<OdDbObjectId>& ids) = 0;

    // Whether a request waits for an answer (typed input then answers it),
    // and the execution context that was active when it began.
    virtual bool IsPending() const = 0;
    virtual CTqExecutionContext* GetLastExecutionContext() const = 0;
    // The input-context observers hear that no command runs any more (the
    // user-break flag is cleared first), or that one starts.
    virtual void Fire_BeginQuiescentState() = 0;
    virtual void Fire_EndQuiescentState() = 0;
    // The requests under way compute their working plane again at their
    // next point (the drawing's coordinate system or snap changed).
    virtual void InvalidateWorkingPlane() {}
    // The prompt of the request that runs now (empty for none); with bShow
    // a prompt is written to the document's command line as well.
    virtual const CTqString& GetCurrentPrompt() const = 0;
    virtual void SetCurrentPrompt(const CTqString& prompt, bool bShow) = 0;
    // The initget flags of the request under way, and new flags with the
    // keywords (global and local forms) the next request accepts.
    virtual int GetInitGetFlags() const = 0;
    virtual void Initget(int flags, const std::vector<CTqString>& keywords,
                         const std::vector<CTqString>& localKeywords) = 0;
    // A message of the document's, on a command-line line of its own.
    virtual void Write(const CTqString& text) const = 0;
    // The selection set the running command works on: the set the
    // innermost selection request under way fills, else the document's
    // main set; null while the document has no drawing.
    virtual CTqSelectionSetImplPrivate* GetTqCurrentSelectionSet() const = 0;
    // The document hands its main set over as it makes it and takes it
    // back (null) before it goes; not owned.
    virtual void SetMainSelectionSet(CTqSelectionSetImplPrivate* pSet) = 0;
    // The tracker that follows the cursor while no request runs; null for
    // none. Not owned. It stays through the end of requests; the one it
    // replaces is taken off.
    virtual void SetDefaultTracker(CTqTracker* pTracker) = 0;
    // The input-point manager the engine is built on: its trackers, the
    // observers of its requests, its hit test, and what the document's view
    // sends clicks to. Lives as long as this interface.
    virtual CTqInputPointManagerImpl* GetTqInputPointManager() = 0;

    // Edits a text entity (open for write) in place in the document's
    // active view, in a request of its own: the keys and clicks go to a
    // note-editor tracker made with pEntity, mode, the request's working
    // plane, bFlag and value; pExtra (may be null) are further trackers
    // shown meanwhile. A text out of sight is zoomed to first (not with
    // mode 3), and the view comes back afterwards unless the user moved it.
    // The user interface but the drawing is disabled while the text is
    // edited. 5100 when the edit ended normally, 5000 when a click outside
    // the text ended it, -5002 cancelled (also when the program exits),
    // -5001 on error; a kit error of the tracker reaches the caller as it
    // was raised, with everything restored. text and pPlane are not used.
    virtual int GetNoteEditor(OdSmartPtr<OdDbEntity>& pEntity, int mode, int value,
                              const CTqString& text, std::vector<CTqTracker*>* pExtra,
                              const OdGePlane* pPlane, bool bFlag)
    {
        (void)pEntity, (void)mode, (void)value, (void)text, (void)pExtra, (void)pPlane,
            (void)bFlag;
        return TqResult::kError;   // no in-place editing here
    }
};
