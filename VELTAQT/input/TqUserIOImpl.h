#pragma once

#include <kit/TqExport.h>

#include "TqUserIOContext.h"

#include <kernel/TqInputContextReactorExtended.h>
#include <kernel/TqKeywordArray.h>
#include <kernel/TqString.h>
#include <kernel/TqUserIO.h>

#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdDbObjectIdArray.h>
#include <kit/OdDbSelectionSet.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGePoint3dArray.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CTqDatabase;
class CTqDocument;
class CTqEdInputTracker;
class CTqExecutionContext;
class CTqSelectionSetImplPrivate;
class CTqShiftTracker;
class CTqTracker;
class CTqUnitsFormatter;
class CTqView;
class OdGePlane;
class OdGePoint2d;
class OdDbFullSubentPath;
class OdGsView;
class CTqKeywordsResolver;
class CTqNoteEditorTracker;
struct zpk_resbufW;

// The input engine of one document, on the input-point manager that holds
// its trackers and the observers of its requests. Every request of a
// running command pushes a context on the engine's stack and takes its
// answer from the document's parser (queued script, macro or typed-ahead
// input) or, when none is queued, waits for it in a nested event loop: a
// click in the document's view, or input sent to the waiting request. A
// transparent command runs inside that loop and stacks requests of its own.
// The base context lives as long as the engine. The typed requests
// (points, corners, strings, keywords, numbers, angles, distances, file
// names) are built on it, and the kit's user-input interface on them.
class TQ_EXPORT CTqUserIOImpl : public CTqUserIO, public CTqInputPointManagerImpl
{
public:
    explicit CTqUserIOImpl(CTqDocument* pDocument);
    ~CTqUserIOImpl();

    CTqUserIOImpl(const CTqUserIOImpl&) = delete;
    CTqUserIOImpl& operator=(const CTqUserIOImpl&) = delete;

    CTqDocument* GetDocument() const { return m_pDocument; }
    CTqInputPointManagerImpl* GetTqInputPointManager() override { return this; }

    // The tracker that follows the cursor while no request runs; null for
    // none. Not owned. It is listed as a permanent tracker (it stays when
    // requests end); the one it replaces is taken off the list.
    void SetDefaultTracker(CTqTracker* pTracker) override;
    CTqTracker* GetDefaultTracker() const { return m_pDefaultTracker; }

    // Notifications of the observers (input-context reactors), each told in
    // the order they registered. The list is copied first: an observer
    // added or removed while they are told changes nothing in this round
    // (one removed is still told) and counts from the next one on.
    // No command runs any more (the user-break flag is cleared first), or
    // one starts.
    void Fire_BeginQuiescentState() override;
    void Fire_EndQuiescentState() override;
    void Fire_BeginGetPoint();
    void Fire_EndGetPoint(int result, const OdGePoint3d& point);
    void Fire_BeginGetScaleFactor();
    void Fire_EndGetScaleFactor(int result, double value);
    void Fire_BeginGetColor(const int* pDefault);
    void Fire_EndGetColor(int result, int colorIndex);
    // A point modifier typed at a point prompt starts or ends; only the
    // extended observers hear of it.
    void Fire_BeginModifier();
    void Fire_EndModifier(const CTqString& modifier);

    // Tells every observer op(args...), as the Fire_ operations do; the
    // typed requests tell their own pairs through it.
    template <typename... Params, typename... Args>
    void DispatchInputReactorCall(void (CTqInputContextReactor::*op)(Params...), Args&&... args)
    {
        for (CTqInputContextReactor* pReactor : InputContextReactors())
            (pReactor->*op)(args...);
    }
    // The same for the extended observers only.
    template <typename... Params, typename... Args>
    void DispatchInputReactorCallExtended(void (CTqInputContextReactorExtended::*op)(Params...),
                                          Args&&... args)
    {
        for (CTqInputContextReactor* pReactor : InputContextReactors()) {
            if (auto* pExtended = dynamic_cast<CTqInputContextReactorExtended*>(pReactor))
                (pExtended->*op)(args...);
        }
    }

    // A request begins: a context goes on the stack, with the initget flags
    // of the enclosing request, the execution context active now, OSMODE,
    // and the enclosing request's primary point (LASTPOINT for the first).
    void BeginInput();
    // The request ends: its context goes, its keywords and prompt are
    // emptied, the primary point is the one it started with; back at the
    // base context, the initget flags are 0.
    void EndInput();
    // The context of the request under way (the base one between
    // requests) and the number of contexts on the stack.
    CTqUserIOContext* GetCurrentIOContext() const;
    CTqInputContext* GetCurrentInputContext() override;
    int GetInputContextCount() const { return static_cast<int>(m_contexts.size()); }
    // Whether a request waits for an answer (typed input then answers it),
    // and the execution context that was active when it began.
    bool IsPending() const override;
    CTqExecutionContext* GetLastExecutionContext() const override;
    // The next point request computes its working plane again.
    void InvalidateWorkingPlane() override;

    // Shows the trackers of a wait (the extra ones in order, then the
    // main one; either may be null) after taking away those of the wait it
    // interrupts; PopTrackers takes them away and shows the interrupted
    // wait's again. Not owned.
    void PushTrackers(CTqTracker* pTracker, const std::vector<CTqTracker*>* pExtra);
    void PopTrackers(CTqTracker* pTracker, const std::vector<CTqTracker*>* pExtra);

    // Waits for one answer into pResult: the next token of the document's
    // parser, else whatever ends a nested event loop (a left press gives a
    // point with bPointOnPress, a release with bPointOnRelease, a blank
    // ends typed input unless bIgnoreWhiteSpace). -5002 at once while the
    // application exits or when the document is not the active one. The
    // parser's white-space setting, the trackers and the document the
    // command window shows are restored on every way out; an error raised
    // while the loop ran comes out of here (pResult is then -5001).
    void MessageLoop(bool bPointOnPress, bool bPointOnRelease, bool bIgnoreWhiteSpace,
                     CTqTracker* pTracker, OdResBufPtr& pResult,
                     const std::vector<CTqTracker*>* pExtra, bool bNoSuspend);
    // One answer of any kind in a request of its own (every calculation
    // on).
    void MessageLoop_Obsolete(bool bPointOnPress, bool bIgnoreWhiteSpace, CTqTracker* pTracker,
                              OdResBufPtr& pResult, const std::vector<CTqTracker*>* pExtra);
    // The input step of every request: writes prompt, then takes answers
    // until one is not 5000 (no value), leaves it in pResult and records it
    // in the running command's history. The request counts as pending
    // meanwhile. callback, when given, hears whether each wait began with
    // the parser paused.
    void GetInput(CTqTracker* pTracker, const CTqString& prompt, bool bPointOnPress,
                  bool bPointOnRelease, bool bIgnoreWhiteSpace,
                  const std::vector<CTqTracker*>* pExtra, OdResBufPtr& pResult,
                  const std::function<void(bool)>& callback = nullptr);
    // Echoes an answer on the command line: a quoted "Cancel" or "Error";
    // a value's text and a line feed; only the line feed while the command
    // line holds what was typed. Nothing while the parser suppresses
    // system output.
    void PrintParameter(const OdResBufPtr& pAnswer);

    // A request owns the pause of the document's parser that its input may
    // cause (a pause token): only the outermost request that owns it
    // releases it. Each typed request holds one of these for its time;
    // bTake: the request takes ownership (a request of its own), else it
    // only keeps the owner's state (an inner pass).
    class ParserPauseScope
    {
    public:
        ParserPauseScope(CTqUserIOImpl* pUserIO, bool bTake);
        ~ParserPauseScope();
        ParserPauseScope(const ParserPauseScope&) = delete;
        ParserPauseScope& operator=(const ParserPauseScope&) = delete;

    private:
        CTqUserIOImpl* m_pUserIO;
        bool m_bWasOwned;
    };
    bool OwnsParserPause() const { return m_bParserPauseOwned; }
    void SetParserPauseOwned(bool bOwned) { m_bParserPauseOwned = bOwned; }

    // The kinds of request that ask for an initget refusal text.
    enum eCalledFunction
    {
        kCalledInteger = 0,
        kCalledReal = 1,
        kCalledDistance = 2,
        kCalledPoint = 5,   // also corners
    };
    // The refusal text of a value the initget flags forbid: for numbers by
    // flags 2 (no zero) and 4 (no negative), for points the drawing limits
    // while LIMCHECK is on; "\nERROR!" otherwise. Begins with a line feed.
    CTqString GetInitGetErrorPrompt(eCalledFunction kind) const;

    // Classifies typed text: a point modifier or object-snap override (when
    // bModifiersAllowed) runs and gives its answer; else one of the
    // request's keywords gives -5005 with its global form (an ambiguous
    // text is clarified), and any other text stays text (5005). A new
    // answer.
    OdResBufPtr ProcessKeywords(const CTqString& text, CTqTracker* pTracker,
                                const std::vector<CTqTracker*>* pExtra, bool bModifiersAllowed);
    // Writes a refused answer's message (it begins with a line feed) on
    // the command line; the request then asks again.
    void WriteRefusal(const CTqString& message) const;
    // The text of a typed answer as the requests read it: trailing blanks
    // (unless bKeepBlanks), then trailing line feeds cut.
    static CTqString TrimmedAnswer(const CTqString& text, bool bKeepBlanks = false);

    // ---- Point input: points, modifiers, corners and limits ----

    // One point. A typed answer is tried as a point, then as a point
    // modifier or object-snap override, then as one of the request's
    // keywords; a number is a distance along the rubber band from pBase.
    // 5100 with result, -5005 for a keyword or text (GetUserInput), -5002
    // cancelled, -5001 error. LASTPOINT holds pBase while the request waits
    // and the result after 5100; otherwise it keeps its old value. pRefusal,
    // when given, replaces the built-in refusal messages; pPlane, when
    // given, is the plane points are entered on.
    int GetPoint(const CTqString& prompt, const OdGePoint3d* pDefault, const OdGePoint3d* pBase,
                 OdGePoint3d& result, class CTqEdInputTracker* pTracker, const CTqString* pRefusal,
                 bool bLineFlag, const std::vector<CTqTracker*>* pExtra,
                 const CTqWorkingPlane* pPlane);
    // The pass loop of a point request and of every modifier's prompt:
    // asks until an answer is accepted or the request ends.
    int GetPointInternal(bool bDragEnabler, const CTqString& prompt, const OdGePoint3d* pDefault,
                         OdGePoint3d& result, CTqTracker* pTracker, const CTqString* pRefusal,
                         const std::vector<CTqTracker*>* pExtra);
    // The opposite corner of a rectangle from pBase (a frame follows the
    // cursor). Answers as GetPoint; LASTPOINT is the base corner after 5100,
    // else its old value.
    int GetCorner(const CTqString& prompt, const OdGePoint3d* pDefault, const OdGePoint3d& base,
                  OdGePoint3d& result, class CTqEdInputTracker* pTracker, const CTqString* pRefusal,
                  const std::vector<CTqTracker*>* pExtra, const CTqWorkingPlane* pPlane);
    // Whether a point is acceptable under the drawing limits: always with
    // LIMCHECK off or initget bit 8, else inside LIMMIN..LIMMAX in x and y.
    bool CheckLimits(const OdGePoint3d& point) const;
    void Fire_BeginGetCorner();
    void Fire_EndGetCorner(int result, const OdGePoint3d& point);

    // The base point of the point request under way (rubber bands and
    // direct distances start there); null for none. Setting it sets the
    // input-point manager's too.
    const OdGePoint3d* GetRequestBasePoint() const;
    void SetRequestBasePoint(const OdGePoint3d* pBase);

private:
    // A number typed at a point prompt: the point that far from the base
    // point (or LASTPOINT) toward the cursor, its snap or ortho point.
    OdGePoint3d DirectDistancePoint(double distance);
    // Writes a refused answer's message and gives it to the dynamic-input
    // tooltip.
    void RefusePoint(const CTqString* pRefusal, bool bGiveTooltip);
    // A value's text; false when it has none.
    static bool AnswerText(const OdResBufPtr& pAnswer, CTqString& text);
    static OdResBufPtr TextAnswer(int type, const CTqString& text);
    // A point, or a number (echoed, kept as the user input and made a
    // real), given at a point prompt: true, and the answer is judged.
    bool TakeValue(OdResBufPtr& pAnswer);
    // An answer that ends a point or corner request as it is (a keyword or
    // text, a cancel or nil, an error): echoed, with its code in code.
    // False for every other answer.
    bool IsFinalAnswer(const OdResBufPtr& pAnswer, int& code);
    // What a point or corner request does with text that is neither a point
    // nor a distance (its flags decide): refuse it, take it as text, or
    // take the default (an empty answer with a default).
    // True when it ends the request (code; result holds the default),
    // false when it is to be refused.
    bool EndsOnUnreadText(const CTqString& text, const OdGePoint3d* pDefault, OdGePoint3d& result,
                          int& code) const;
    // Whether the drawing reads a bare number as its distance unit.
    bool DistanceInDrawingUnits(const CTqString& text) const;
    // Runs the modifier the typed text names; false when it names none
    // (pAnswer is then untouched).
    bool RunModifier(CTqString& text, CTqTracker* pTracker,
                     const std::vector<CTqTracker*>* pExtra, OdResBufPtr& pAnswer);

    std::optional<OdGePoint3d> m_requestBase;
    friend class CTqGetPointModifier;   // its prompts reach the drawing as the requests do

public:

    // ---- end of point input ----

    // ---- Strings, keywords and numbers ----

    // The frame of a scalar request (a string, keyword or number): it opens
    // the request's context with the default trackers of inputKind, sets
    // the prompt, tells the observers (begin) and makes the request own the
    // parser's pause. On every way out, an error raised in a wait included,
    // the context is closed and then the pause released, so nothing of the
    // request stays.
    class ScalarRequestScope
    {
    public:
        // bNoObjectSnap: the request wants no object snap or snap tracking.
        ScalarRequestScope(CTqUserIOImpl* pUserIO, int inputKind, const CTqString& prompt,
                           bool bNoObjectSnap, const std::function<void()>& begin);
        ~ScalarRequestScope();
        ScalarRequestScope(const ScalarRequestScope&) = delete;
        ScalarRequestScope& operator=(const ScalarRequestScope&) = delete;

    private:
        CTqUserIOImpl* m_pUserIO;
        std::unique_ptr<ParserPauseScope> m_pPause;
    };
    // One pass of a scalar request: the user input emptied, one answer
    // taken (the command's tracker wrapped for the pass). A text answer
    // comes back cut (trailing blanks unless bAllowSpaces, then line
    // feeds), given to prepare when there is one, and classified against
    // the request's keywords: -5005 with a keyword's global form, else
    // 5005. Other answers come back as they arrived.
    OdResBufPtr TakeScalarAnswer(CTqEdInputTracker* pTracker, const CTqString& prompt,
                                 bool bAllowSpaces, const std::vector<CTqTracker*>* pExtra,
                                 const std::function<void(CTqString&)>& prepare = nullptr);
    // The passes of a scalar request until an answer ends it: a cancel or
    // a nil (-5002) and an error (-5001) end every request, echoed; read
    // takes every other answer (TakeScalarAnswer's), echoes it as the
    // request does and gives the request's result, or nothing after it
    // refused the answer (the next pass asks again).
    using ScalarReading = std::function<std::optional<int>(const OdResBufPtr& pAnswer)>;
    int RunScalarPasses(CTqEdInputTracker* pTracker, const CTqString& prompt, bool bAllowSpaces,
                        const std::vector<CTqTracker*>* pExtra, const ScalarReading& read,
                        const std::function<void(CTqString&)>& prepare = nullptr);
    // Echoes a cancel, or a nil answer, which counts as one.
    void PrintCancel();
    // Whether the request under way offers keywords.
    bool HasKeywords() const;
    // What a typed number request does with text its conversion could not
    // read: an empty answer takes the default when there is one; else the
    // text goes back to the command (-5005) under initget 128, or when it
    // is empty and initget 1 does not forbid that; else the answer is
    // judged, and so refused.
    enum class UnreadableNumber
    {
        TakeDefault,
        GiveText,
        Judge,
    };
    static UnreadableNumber OnUnreadableNumber(const CTqString& text, bool bHasDefault,
                                               int initgetFlags);

    // A line of text. With bAllowSpaces a blank is part of the answer,
    // else it ends the answer as Enter does; text in double quotes comes
    // without them. 5100 with *pResult (an empty answer gives a non-empty
    // default); -5005 for a keyword (its global form in *pResult and the
    // user input) or an empty answer without a default; -5002; -5001.
    // A point or other value is refused and asked again.
    int GetString(bool bAllowSpaces, const CTqString& prompt, const CTqString& defaultValue,
                  CTqString* pResult, CTqEdInputTracker* pTracker = nullptr,
                  std::vector<CTqTracker*>* pExtra = nullptr);
    // One of the keywords of the preceding Initget: 5100 with its global
    // form in *pResult and the user input; an empty answer gives the
    // default in upper case. Without a default an empty answer is -5005,
    // refused under initget 1 (unless 128). Other text is refused, or with
    // initget 128 is the answer (5100, the user input empty).
    int GetKeyword(const CTqString& prompt, const CTqString& defaultValue, CTqString* pResult,
                   CTqEdInputTracker* pTracker = nullptr,
                   std::vector<CTqTracker*>* pExtra = nullptr);
    // A number, typed in the drawing's units or sent as a value; the
    // initget flags may refuse an empty answer (1), zero (2) and negative
    // values (4), pRange (inclusive, may be null) the values outside it.
    // A refused answer is told and asked again; refusal, when not empty,
    // replaces the message for an answer that is no number (an empty one
    // stands for none: the kernel's text has no null state). An empty
    // answer takes the default, in the range or not. 5100; -5005 for a
    // keyword, or text under initget 128 (in the user input); -5002;
    // -5001. *pResult gets the last value read, refused ones included.
    int GetDouble(const CTqString& prompt, const double* pDefault, double* pResult,
                  CTqUserIO::CTqRange<double>* pRange = nullptr,
                  CTqEdInputTracker* pTracker = nullptr, const CTqString& refusal = CTqString(),
                  std::vector<CTqTracker*>* pExtra = nullptr);
    // The same for a 32-bit integer. A real sent to it that is not a whole
    // 32-bit number ends it with -5001; a point or other value with -5005
    // and its text in the user input.
    int GetInt(const CTqString& prompt, const int* pDefault, int* pResult,
               CTqUserIO::CTqRange<int>* pRange = nullptr, CTqEdInputTracker* pTracker = nullptr,
               const CTqString& refusal = CTqString(),
               std::vector<CTqTracker*>* pExtra = nullptr);

    void Fire_BeginGetString();
    void Fire_EndGetString(int result, const CTqString& text);
    void Fire_BeginGetKeyword();
    void Fire_EndGetKeyword(int result, const CTqString& keyword);
    void Fire_BeginGetReal(const double* pDefault);
    void Fire_EndGetReal(int result, double value);
    void Fire_BeginGetInteger(const int* pDefault);
    void Fire_EndGetInteger(int result, int value);

    // ---- end of strings, keywords and numbers ----

    // ---- Angles, directions, orientations and distances ----

    // An angle: typed, or given by two points (the second may be a distance
    // along the rubber band from the first); with pBase only the second
    // point is asked for. *pResult is measured from ANGBASE counter-clockwise,
    // and is written only on 5100. pDefault (may be null) is taken as it is
    // for an empty answer. pRefusal (null: the request's own texts) replaces
    // the message of an answer that is no angle. With pPlane the two points
    // are measured in that plane. pRange and bLineFlag are not used by
    // angles. 5100, -5005 (a keyword or text: GetUserInput), -5002 or -5001.
    int GetAngle(const CTqString& prompt, const double* pDefault, const OdGePoint3d* pBase,
                 double* pResult, CTqUserIO::CTqRange<double>* pRange, CTqEdInputTracker* pTracker,
                 const CTqString* pRefusal, bool bLineFlag, std::vector<CTqTracker*>* pExtra,
                 const OdGePlane* pPlane);
    // An absolute direction: a typed angle gives the direction it names,
    // two points the angle of their line from the X axis.
    int GetOrient(const CTqString& prompt, const double* pDefault, const OdGePoint3d* pBase,
                  double* pResult, CTqUserIO::CTqRange<double>* pRange, CTqEdInputTracker* pTracker,
                  const CTqString* pRefusal, bool bLineFlag, std::vector<CTqTracker*>* pExtra,
                  const OdGePlane* pPlane);
    // An angle measured in a plane (pPlane, else the working plane): the
    // default and the result are angles from the plane's own X axis, in
    // the axes its normal gives.
    int GetDirection(const CTqString& prompt, const double* pDefault, const OdGePoint3d* pBase,
                     double* pResult, CTqUserIO::CTqRange<double>* pRange,
                     CTqEdInputTracker* pTracker, const CTqString* pRefusal, bool bLineFlag,
                     std::vector<CTqTracker*>* pExtra, const OdGePlane* pPlane);
    // The pass loops of GetAngle and GetOrient: ask until an answer is
    // accepted. LASTPOINT is the first point during the second step and is
    // back as it was on every way out. scratch is emptied; bUnused is.
    int GetAngleInternal(const CTqString& prompt, const double* pDefault, const OdGePoint3d* pBase,
                         double* pResult, CTqEdInputTracker* pTracker, const CTqString* pRefusal,
                         bool bUnused, std::vector<CTqTracker*>* pExtra, CTqString& scratch);
    int GetOrientInternal(const CTqString& prompt, const double* pDefault,
                          const OdGePoint3d* pBase, double* pResult, CTqEdInputTracker* pTracker,
                          const CTqString* pRefusal, bool bUnused,
                          std::vector<CTqTracker*>* pExtra, CTqString& scratch);
    // A distance: typed (always the distance itself), or between two
    // points; with pBase only the second point is asked for. Initget 2 and
    // 4 refuse zero and negative values (two equal points count as zero),
    // 64 measures two points without Z; pRange bounds a typed value. A
    // typed negative second-step value is taken positive under initget 4
    // when the first point was typed. LASTPOINT is as before on every way
    // out. bLineFlag goes to the rubber band.
    int GetDist(const CTqString& prompt, const double* pDefault, const OdGePoint3d* pBase,
                double* pResult, CTqUserIO::CTqRange<double>* pRange, CTqEdInputTracker* pTracker,
                const CTqString* pRefusal, bool bLineFlag, std::vector<CTqTracker*>* pExtra,
                const OdGePlane* pPlane);

    void Fire_BeginGetAngle();
    void Fire_EndGetAngle(int result, double value);
    void Fire_BeginGetOrientation();
    void Fire_EndGetOrientation(int result, double value);
    void Fire_BeginGetDistance();
    void Fire_EndGetDistance(int result, double value);

    // LASTPOINT of the engine's drawing as a request found it, stored back
    // quietly (no notice, no undo) when the scope ends, however it ends,
    // or at Restore(); Keep() leaves LASTPOINT as it is then.
    class LastPointScope
    {
    public:
        explicit LastPointScope(CTqUserIOImpl* pUserIO);
        ~LastPointScope();
        LastPointScope(const LastPointScope&) = delete;
        LastPointScope& operator=(const LastPointScope&) = delete;

        const OdGePoint3d& Saved() const { return m_saved; }
        void Keep() { m_bRestore = false; }
        void Restore();

    private:
        CTqDatabase* m_pDb;
        OdGePoint3d m_saved;
        bool m_bRestore = true;
    };
    // A request's context on the stack for the scope's time: BeginInput
    // with the request's default trackers, and EndInput on every way out.
    class InputScope
    {
    public:
        InputScope(CTqUserIOImpl* pUserIO, int inputKind);
        ~InputScope();
        InputScope(const InputScope&) = delete;
        InputScope& operator=(const InputScope&) = delete;

    private:
        CTqUserIOImpl* m_pUserIO;
    };
    // What sets the angle and the orientation pass loops apart: the
    // conversions, the results and the texts (TqUserIOImplAngles.cpp).
    struct AngleFamily;
    // The frame of an angle or orientation request around its passes.
    int RunAngleRequest(const AngleFamily& family, const CTqString& prompt, const double* pDefault,
                        const OdGePoint3d* pBase, double* pResult, CTqEdInputTracker* pTracker,
                        const CTqString* pRefusal, std::vector<CTqTracker*>* pExtra,
                        const OdGePlane* pPlane);
    int RunAnglePasses(const AngleFamily& family, const CTqString& prompt, const double* pDefault,
                       const OdGePoint3d* pBase, double* pResult, CTqEdInputTracker* pTracker,
                       const CTqString* pRefusal, const std::vector<CTqTracker*>* pExtra,
                       CTqString& scratch);
    // Typed text that is no value of the request: true when it ends the
    // request with code: an empty text with a default (written to
    // *pOutput, 5100); -5005 under initget 128 (the text is the user
    // input) or for an empty text without initget 1. False: it is refused.
    bool EndsUnreadable(const CTqString& text, const double* pDefault, double* pOutput, int& code);
    // A keyword (-5005), a cancel (also nil) or an error ends a value
    // request: echoed, with its code; false for other answers.
    bool EndsWithAnswer(const OdResBufPtr& pAnswer, int& code);
    // An answer of a kind the request does not take: its text becomes the
    // user input and code -5005; false with code -5001 when it has none.
    bool TakeAnswerText(const OdResBufPtr& pAnswer, int& code);
    // Stores point as LASTPOINT quietly.
    void SetLastPointQuietly(const OdGePoint3d& point);
    // The request's working plane: pPlane becomes the input-point
    // manager's, and initget bit 1024 says one was given. Null: nothing.
    void UsePlane(const OdGePlane* pPlane);

    // ---- end of angles and distances ----

    // ---- Selection sets and entity picks ----

    // The mode of a selection request: the low byte is one of these, and
    // kSelectNested asks for entities inside block references.
    enum _SelectMode
    {
        kSelectInteractive = 1,       // picks, automatic windows and options until Enter
        kSelectImplied = 2,           // the main (pickfirst) set
        kSelectCrossing = 3,
        kSelectCrossLine = 4,         // selects nothing
        kSelectCrossingPolygon = 5,
        kSelectFence = 6,
        kSelectLast = 7,
        kSelectPrevious = 8,
        kSelectWindow = 9,
        kSelectWindowPolygon = 10,
        kSelectAll = 11,
        kSelectBox = 12,
        kSelectPoint = 14,            // one pick
        kSelectNested = 0x200,
    };
    // Fills pSet with a selection. The keyword flags choose the selection
    // options the prompt accepts; the remove flags go to the set for the
    // request (0x4 during All, 0x10 drops invalid members at the end, 0x100
    // cuts a queued set to its first entity). pPoints gives the points of a
    // direct selection and receives the points used (may be null); pFilter
    // (may be null) is the extension interface's entity filter; pTrackers
    // (may be null) are shown during point input. 5100 the set holds the
    // selection; 5000 nothing selected; -5005 a keyword of the command
    // (GetUserInput); -5001 an error or, for a mode other than 1, an empty
    // set; -5002 cancelled (the previous selection set is kept). The set's
    // remove flags, filter and nested switch are as before on every way
    // out, an error raised in a wait included.
    int DoSSGet(int mode, CTqSelectionSetImplPrivate* pSet, int keywordFlags,
                const CTqString& prompt, const CTqString& removePrompt,
                const zpk_resbufW* pFilter, OdGePoint3dArray* pPoints, bool bSingle,
                int removeFlags, std::vector<CTqTracker*>* pTrackers);
    // One entity into pSet (its first member is the answer). point receives
    // the pick point and bPointGiven whether the user gave one. PICKDRAG is
    // 0 while it runs and as before afterwards, however it ends. Codes as
    // DoSSGet; Enter under initget 1 is -5001.
    int DoEntsel(const CTqString& prompt, CTqSelectionSetImplPrivate* pSet,
                 const zpk_resbufW* pFilter, OdGePoint3d& point, bool& bPointGiven,
                 int keywordFlags, int removeFlags, std::vector<CTqTracker*>* pTrackers);
    // One entity inside block references: containers receives the block
    // references that hold it, outermost first, and xform maps its block's
    // coordinates to the world. With usePoint the pick is at point, without
    // a prompt. The keyword flags choose the way of picking (a window for
    // Window ...). A cancel leaves point, xform and containers as they were.
    int DoNentsel(const CTqString& prompt, CTqSelectionSetImplPrivate* pSet,
                  const zpk_resbufW* pFilter, OdGePoint3d& point, int usePoint,
                  OdGeMatrix3d& xform, OdArray<OdDbObjectId>& containers, int keywordFlags,
                  int removeFlags, std::vector<CTqTracker*>* pTrackers);

    // The steps of a selection request.
    int DoSSGetInternal(int mode, const CTqString& prompt, const CTqString& removePrompt,
                        CTqSelectionSetImplPrivate* pSet, const zpk_resbufW* pFilter,
                        OdGePoint3dArray* pPoints, int keywordFlags, bool bSingle,
                        int removeFlags, std::vector<CTqTracker*>* pTrackers,
                        bool bTakePickfirst);
    int DoInteractiveSelect(const CTqString& prompt, const CTqString& removePrompt, int mode,
                            CTqSelectionSetImplPrivate* pSet, const zpk_resbufW* pFilter,
                            OdGePoint3dArray* pPoints, int keywordFlags, bool bSingle,
                            std::vector<CTqTracker*>* pTrackers, bool bTakePickfirst,
                            const OdGePoint3d* pFirstPoint);
    // With bTake and PICKFIRST on, a non-empty main set moves into pSet
    // (-5005: the request has its selection); otherwise the main set is
    // emptied (5100).
    int ProcessPickFirst(CTqSelectionSetImplPrivate* pSet, bool bTake);
    // The selection options of the keyword flags into resolver, and into
    // keywords followed by the command's own current keywords.
    void PrepareKeywords(int keywordFlags, CTqKeywordsResolver& resolver,
                         CTqKeywordArray& keywords) const;
    // The contents of a set after each step of one interactive selection,
    // newest last; Undo goes back through it.
    using SelectionHistory = std::vector<std::vector<OdDbObjectId>>;
    // A selection option typed at the prompt: true to go on selecting,
    // false to end with result.
    bool ProcessSelectionKeyword(const CTqKeywordsResolver& resolver,
                                 CTqSelectionSetImplPrivate* pSet, int& mode,
                                 const CTqString& retryText, bool& bSingle,
                                 const zpk_resbufW* pFilter, SelectionHistory& history,
                                 int& result);
    // One selection step at point in the given mode.
    int SelectEntities(const OdGePoint3d& point, CTqSelectionSetImplPrivate* pSet, int mode,
                       const zpk_resbufW* pFilter, OdGePoint3dArray& points,
                       std::vector<CTqTracker*>* pTrackers);
    // The corners of a polygon (modes 5, 10) or fence (mode 6) after those
    // points holds; 5100 when Enter ended it.
    int GetSelectionContour(OdGePoint3dArray& points, std::vector<CTqTracker*>* pTrackers,
                            int mode);
    // Asks for group names until one selects a group ("?" lists them, "*"
    // takes them all).
    void SelectGroup(CTqSelectionSetImplPrivate* pSet, const zpk_resbufW* pFilter);
    // The queued-value hooks of selection prompts: a selection set (5007)
    // or entity (5006) sent as input fills the request's set, a point
    // (5009) in a list is kept for it. Consumed with -5001 at the end of
    // the values; not consumed (false, -5001) for a value of another kind.
    static bool ProcessSSGet(const OdResBufPtr& pValues, int* pCode, CTqUserIOImpl* pUserIO);
    static bool ProcessEntSel(const OdResBufPtr& pValues, int* pCode, CTqUserIOImpl* pUserIO);

    // Whether a selection step prints what it found; every selection
    // request sets it back to true at its end.
    void SetIsPrintSelectResults(bool bPrint) { m_bPrintSelectResults = bPrint; }
    bool IsPrintSelectResults() const { return m_bPrintSelectResults; }

    void Fire_BeginSSGet();
    void Fire_EndSSGet(int result, const std::vector<OdDbObjectId>& ids);
    void Fire_BeginEntsel();
    void Fire_EndEntsel(int result, const OdDbObjectId& id);
    void Fire_BeginNentsel();
    void Fire_EndNentsel(int result, const OdDbFullSubentPath& path, const OdGePoint3d& point);

    // The kit's selection: every option, the selected ids in a kit set of
    // the document's drawing; Enter with nothing selected is an empty set.
    OdDbSelectionSetPtr select(const OdString& prompt, int options,
                               const OdDbSelectionSet* pDefault, const OdString& keywords,
                               OdEdInputTracker* pTracker, OdGePoint3dArray* pPoints) override;

private:
    // Writes the report of the set's last step unless the parser keeps
    // system output back or the request asked for none.
    void PrintSelectResults(const CTqSelectionSetImplPrivate* pSet);
    // The pick radius in drawing units: PICKBOX pixels in the active view.
    double PickRadius() const;
    bool m_bPrintSelectResults = true;
    // The Shift state of the interactive selection under way; not owned.
    const CTqShiftTracker* m_pShiftTracker = nullptr;

public:

    // ---- end of selection sets and entity picks ----

    // ---- File names and typed message boxes ----

    // A file name, typed or from the file dialog (the kernel interface
    // says how). The request counts as pending while it runs, a dialog
    // included.
    int GetFileName(bool& bUseDialog, const CTqString& prompt, const CTqString& defaultValue,
                    CTqUserIO::_FileNameRetVal* pRetVal, CTqString* pResult, int nDialogId,
                    CTqUserIO::_FileNameType type, const CTqString& caption,
                    const CTqString& defaultExtension, const CTqString& filter,
                    const CTqString& initialName, int* pFilterIndex, CTqString* pChosenFilter,
                    CTqUserIO::_FileNameFlags flags, OdCodePageId** ppCodePage) override;
    // Names appended to *pResults: the dialog may give several, a queued
    // name (enclosing double quotes dropped) or a typed one gives one; a
    // typed name already in the list is not added again. Typed, the option
    // CODEPAGE asks for a code page by its name and points *ppCodePage (when
    // given) at the one chosen, which every later request sees there too;
    // Enter without a default asks again.
    int GetFileNames(bool& bUseDialog, const CTqString& prompt, const CTqString& defaultValue,
                     CTqUserIO::_FileNameRetVal* pRetVal, std::vector<CTqString>* pResults,
                     int nDialogId, CTqUserIO::_FileNameType type, const CTqString& caption,
                     const CTqString& defaultExtension, const CTqString& filter,
                     const CTqString& initialName, int* pFilterIndex, CTqString* pChosenFilter,
                     CTqUserIO::_FileNameFlags flags, OdCodePageId** ppCodePage);
    // A question with fixed answers, chosen by the low four bits of type
    // (0 OK; 1 OK, Cancel; 2 Abort, Retry, Ignore; 3 Cancel, Yes, No; 4 Yes,
    // No; 5 Cancel, Retry; 9 Save, Discard, Cancel, with Yes and No taken
    // too), in the system message box or typed as keywords. -5005 with the
    // answer's global name in the user input, -5002 for Cancel, -5001 when
    // the box gives an answer of no name; typed, an empty answer is -5005
    // with no user input. The caption shows only in the box.
    int MessageBox(bool bUseDialog, const CTqString& text, const CTqString& caption,
                   unsigned int type);
    void Fire_BeginGetFileName();
    void Fire_EndGetFileName(int result, const CTqString& name);
    void Fire_BeginGetFileNames();
    void Fire_EndGetFileNames(int result, const std::vector<CTqString>& names);

    // ---- end of file names ----

    // ---- Raw input of the extension interface ----

    // Free-form input: the user's next answer of any kind as a new list
    // built by the document's interface object (the caller releases it),
    // first a 16-bit code: 0 error; 1 cancel; 4 a point (the point, the
    // point in the UCS, the text, 3); 8 text (the text, 2); 512 a keyword
    // (the text, the keyword, 1, 2); 2 a typed number followed by a point
    // (the number, the text). A typed number is remembered and asked again;
    // a point outside the limits is refused and asked again. Null when the
    // list cannot be built (ERRNO 52); ERRNO 0 otherwise. kinds: the
    // caller's input kinds (bit 0x20: keys in the view are not read).
    zpk_resbufW* GetInputZPK(const wchar_t* prompt, int kinds);
    // Graphic read: the next event into *type and pResult (its type and
    // value): 3 a point picked or typed, 5 a cursor move (only with
    // bReportMotion), both in the UCS; 2 a key pressed in the view (5003,
    // its character code) or typed text that is no point (5005, a copy the
    // caller frees). trackFlags bit 4: *type is the cursor type on entry
    // (1 none, 2 the pick box). 5100, -5002 cancelled, -5001 error; a null
    // node or type gives ERRNO 52 and -5001 without waiting.
    int GetGrReadZPK(int trackFlags, int* type, zpk_resbufW* pResult, bool bReportMotion);

private:
    // One answer of a raw-input request: a queued value first, else the
    // wait with pTracker (and pExtra) listed; the raw-input counter is
    // raised meanwhile. Recorded in the command's history; the engine's user
    // input is the answer's text, trimmed.
    OdResBufPtr TakeRawAnswer(const CTqString& prompt, bool bPointOnPress, CTqTracker* pTracker,
                              const std::vector<CTqTracker*>* pExtra);

public:
    // ---- end of raw input ----

    // ---- Texts edited in place ----

    // Edits a text in place (see the kernel interface). The request's
    // context, the disabled interface and the note-editor tracker are
    // undone on every way out, a kit error of the tracker included, which
    // then reaches the caller as it was raised.
    int GetNoteEditor(OdSmartPtr<OdDbEntity>& pEntity, int mode, int value, const CTqString& text,
                      std::vector<CTqTracker*>* pExtra, const OdGePlane* pPlane,
                      bool bFlag) override;
    // One wait of an edit in place: every event goes to pNoteTracker first
    // (CTqModalEventLoop in note-editor mode); pExtra are shown meanwhile.
    // -5002 at once while the application exits or nobody is there to
    // answer. Unlike MessageLoop it takes no queued input, keeps the
    // parser's white-space setting, waits in any document and leaves the
    // command window's document as it is. An error raised in the wait comes
    // out of here (pResult is then -5001); bUnused is not read.
    void MessageLoopEx(bool bPointOnPress, bool bPointOnRelease, bool bUnused,
                       CTqNoteEditorTracker* pNoteTracker, OdResBufPtr& pResult,
                       const std::vector<CTqTracker*>* pExtra);

    // ---- end of texts edited in place ----

    // The prompt of the request that runs now (empty for none); with bShow
    // a prompt is written to the document's command line as well.
    const CTqString& GetCurrentPrompt() const override { return m_currentPrompt; }
    void SetCurrentPrompt(const CTqString& prompt, bool bShow) override;
    // Restrictions of the next request (initget flags: 1 no empty answer,
    // 2 no zero, 4 no negative, 8 no limits check, 32 dashed rubber band,
    // 64 distances ignore Z, 128 any text, 512 parser points kept as given)
    // and the keywords it accepts, which go to the keyword resolver. Each
    // form empties the prompt explanation; the forms with keywords also
    // empty the current prompt. Lists of different lengths give no keywords.
    // The flags are the current context's: a request begun next takes them.
    int GetInitGetFlags() const override { return GetCurrentIOContext()->GetInitGetFlags(); }
    int InitgetFlags() const;
    void Initget(int flags);
    void Initget(int flags, const std::vector<CTqString>& keywords,
                 const std::vector<CTqString>& localKeywords) override;
    void Initget(int flags, const CTqKeywordArray& keywords);

    // The keywords the next request accepts: list gets their shortest
    // abbreviations (global ones without the underscore, or local ones);
    // the names themselves are given back.
    const std::vector<CTqString>& GetActiveGlobalKeywords(std::vector<CTqString>& list) const;
    const std::vector<CTqString>& GetActiveLocalKeywords(std::vector<CTqString>& list) const;

    // Text the keyword resolver puts before the option names of a prompt.
    void SetPromptExplanation(const CTqString& text) { m_promptExplanation = text; }
    const CTqString& GetPromptExplanation() const { return m_promptExplanation; }

    // The text of the last text answer, or the global form (with its
    // underscore) of the keyword chosen; the requests store it.
    int GetUserInput(CTqString* pText) const;
    const CTqString& GetUserInput() const { return m_userInput; }
    void SetUserInput(const CTqString& text) { m_userInput = text; }

    // Reads and writes values in the units of the document's drawing; null
    // while the document has none.
    CTqUnitsFormatter* GetUnitsFormatter() const;

    // Prompt lines, as rich text for the command window: a line break, the
    // default ("Default: <value>") when there is one, the keywords
    // ("Options: ... or") when there are any, then the prompt in bold ending
    // in "&raquo;". Defaults of numbers and points are written by the units
    // formatter; when it cannot write one, the line is empty. Every line is
    // empty while the GUI is off (automated runs).
    // While LISP code evaluates and the command line holds output of it that
    // is not a prompt and does not end in a blank, the prompt continues that
    // output on the same line instead of starting a new one.
    CTqString GetPrompt(const CTqString& prompt) const;
    CTqString GetPrompt(const CTqString& prompt, const CTqString& extra) const;
    CTqString GetPromptPoint(const CTqString& prompt, const OdGePoint2d* pDefault) const;
    CTqString GetPromptPoint(const CTqString& prompt, const OdGePoint3d* pDefault) const;
    // The default is shown as typed: markup in it is encoded. Without a
    // default (or an empty one) this is GetPrompt(prompt), extra text
    // included or not.
    CTqString GetPromptString(const CTqString& prompt, const CTqString* pDefault) const;
    CTqString GetPromptString(const CTqString& prompt, const CTqString* pDefault,
                              const CTqString& extra) const;
    CTqString GetPromptReal(const CTqString& prompt, const double* pDefault) const;
    CTqString GetPromptDist(const CTqString& prompt, const double* pDefault) const;
    // A default of exactly one full circle is written by AUNITS as the unit
    // names it ("360", "360d", "400g", radians with "r", "N 90d E"); other
    // AUNITS values, or no drawing, leave the default text empty.
    CTqString GetPromptAngle(const CTqString& prompt, const double* pDefault, int flag) const;
    CTqString GetPromptInt(const CTqString& prompt, const int* pDefault) const;
    CTqString GetPromptInt(const CTqString& prompt, const int* pDefault,
                           const CTqString& extra) const;
    // A keyword request: the options always show (empty without keywords),
    // ending in "or"; the prompt is "Specify option" when none is given.
    CTqString GetPromptKeyword(const CTqString* pDefault, const CTqString* pPrompt) const;
    // A yes-or-no style question: "Confirm: <question>" (with a period
    // added when there is a default and the question ends in neither "."
    // nor "?"), then "Specify <options>".
    CTqString GetPromptKeyword(const CTqString& question, const CTqString* pDefault) const;
    // A LISP request's prompt: the options only while INITGETFLAG has bit 2.
    CTqString GetLispPrompt(const CTqString& prompt) const;
    // Appends the options piece, or the prompt piece, to out.
    void FormatOptionsHead(const CTqString& ignored, CTqString& out) const;
    void FormatOptionsTail(const CTqString& prompt, CTqString& out) const;

    // A zoom scale typed by the user: a number or a fraction "a/b", then
    // "X" (relative to the view), "XP" (relative to paper space) or nothing
    // (relative to the drawing limits). 5100 with *pScale, or -5001 for text
    // that is no scale. pView: the view the zoom applies to.
    int GetZoomScale(double* pScale, const CTqString& text, const CTqView* pView) const;

    // Turns a keyword list of the kit's interface ("Yes No", or local names
    // followed by "_" and the global names: "Ja Nein _Yes No") into pairs
    // of a global name with its underscore and a local name. An empty list,
    // or local and global parts of different counts, gives no pairs.
    static void SplitKeywords(const CTqString& list, CTqKeywordArray& keywords);
    // The kit's conventions for a request's result: true for an answer;
    // a cancel throws OdEdCancel; text that is the global form of one of
    // keywords throws OdEdKeyword with its index; any other text is an
    // answer too; errors and every other code give false.
    bool ProcessResult(int result, const CTqKeywordArray& keywords) const;
    // Asks the user which of several keywords a typed text meant; indices
    // (one or more) are the candidates in pResolver. 5100 with *pOut the
    // chosen global form, -5001 for an answer that fits none, -5002 for a
    // cancel.
    static int ProcessAmbiguousKeywords(CTqUserIOImpl* pUserIO,
                                        const CTqKeywordsResolver* pResolver,
                                        const std::vector<int>& indices, CTqString* pOut);

    // A message of the document's, on a command-line line of its own: it
    // never joins the prompt or the typed text of the line it interrupts.
    void Write(const CTqString& text) const override;

    // The selection set the running command works on: the set the
    // innermost selection request under way fills, else the document's
    // main (pickfirst) set; null while the document has no drawing.
    CTqSelectionSetImplPrivate* GetTqCurrentSelectionSet() const override;
    // The document hands its main set over as it makes it and takes it
    // back before it goes; not owned.
    void SetMainSelectionSet(CTqSelectionSetImplPrivate* pSet) override
    {
        m_pMainSelectionSet = pSet;
    }

    const std::vector<OdDbObjectId>& GetPreviousSelectionSet() const override
    {
        return m_previousSelection;
    }
    void SetPreviousSelectionSet(const std::vector<OdDbObjectId>& ids) override
    {
        if (!ids.empty())
            m_previousSelection = ids;
    }

    // What kind of selection the request under way is part of.
    bool IsInsideSelect() const { return GetCurrentIOContext()->IsInsideSelect(); }
    bool IsInsideEntsel() const { return GetCurrentIOContext()->IsInsideEntsel(); }
    bool IsInsideNEntsel() const { return GetCurrentIOContext()->IsInsideNEntsel(); }
    bool IsInsideDragSelectSequence() const { return GetCurrentIOContext()->IsInsideDragSelectSequence(); }
    bool IsInsideDragDropSequence() const { return GetCurrentIOContext()->IsInsideDragDropSequence(); }

    // The document's drawing is going: the manager's release (no observer
    // is told any more, the request trackers go), every stacked context's
    // release from the bottom up, then the hit-test information forgets the
    // document (the next drawing gives it again).
    void FinalRelease() override;

    // The kit's user-input interface, for commands written against the kit:
    // each call is one request of the engine; a cancel leaves by
    // OdEdCancel, a listed keyword by OdEdKeyword, any other failure by
    // OdError naming the call ("error in getPoint()").
    OdGePoint3d getPoint(const OdString& prompt, int options, const OdGePoint3d* pDefault,
                         const OdString& keywords, OdEdPointTracker* pTracker) override;
    double getAngle(const OdString& prompt, int options, double defaultValue,
                    const OdString& keywords, OdEdInputTracker* pTracker) override;
    double getDist(const OdString& prompt, int options, double defaultValue,
                   const OdString& keywords, OdEdInputTracker* pTracker) override;
    double getReal(const OdString& prompt, int options, double defaultValue,
                   const OdString& keywords, OdEdInputTracker* pTracker) override;
    int getInt(const OdString& prompt, int options, int defaultValue, const OdString& keywords,
               OdEdInputTracker* pTracker) override;
    OdString getString(const OdString& prompt, int options, const OdString& defaultValue,
                       const OdString& keywords, OdEdInputTracker* pTracker) override;
    int getKeyword(const OdString& prompt, const OdString& keywords, int defaultIndex,
                   int options, OdEdInputTracker* pTracker) override;
    OdString getFilePath(const OdString& prompt, int options, const OdString& dialogCaption,
                         const OdString& defaultExtension, const OdString& fileName,
                         const OdString& filter, const OdString& keywords,
                         OdEdInputTracker* pTracker) override;
    void putString(const OdString& text) override;
    // The idle cursor's pick into the main set (TqUserIOImplMainSelect.cpp).
    void pickIntoPickfirst(const OdGePoint3d& point) override;
    // A zoom scale read by GetZoomScale; text that is no scale throws
    // OdError(eInvalidInput) naming it.
    double zoomScale(const OdString& text) override;
    // The drawing's LASTPOINT, which every point request keeps (the origin
    // without a drawing); setting it is quiet. No rubber band or frame is
    // made for kit commands: they ask for them by the request options.
    OdGePoint3d getLASTPOINT() const override;
    void setLASTPOINT(const OdGePoint3d& point) override;
    OdSmartPtr<OdEdPointTracker> createRubberBand(const OdGePoint3d&) override;
    OdSmartPtr<OdEdPointTracker> createRectFrame(const OdGePoint3d&) override;

    // A text of the engine in the user's language; disambiguation tells
    // option names apart.
    static CTqString Translated(const char* text, const char* disambiguation = nullptr);

private:
    CTqString OptionsText(bool bInclOr) const;
    CTqString OptionsPiece(const CTqString& head) const;
    CTqString DefaultPiece(const CTqString& text) const;
    // Writes a default into text; returns the formatter's code.
    using DefaultFormat = std::function<int(const CTqUnitsFormatter&, CTqString&)>;
    CTqString LineWithFormattedDefault(const CTqString& prompt, const DefaultFormat& format,
                                       const CTqString& optionsHead,
                                       const CTqString* pExtra = nullptr) const;
    bool IsLispContinuation(const CTqString& prompt, CTqString& continued) const;
    CTqDatabase* GetTqDatabase() const;
    CTqUserIOContext* PushContext();
    // The waits of a request: the nested loop itself, between the steps
    // MessageLoop takes before and after it.
    void RunModalLoop(bool bPointOnPress, bool bPointOnRelease, OdResBufPtr& pResult);
    // Hands the trackers the wait's begin or end event (1265, 1266), seen
    // in the active view.
    void TellTrackers(int eventType);

    struct TempTrackers
    {
        const std::vector<CTqTracker*>* pExtra;
        CTqTracker* pTracker;
    };

    CTqDocument* m_pDocument;
    CTqSelectionSetImplPrivate* m_pMainSelectionSet = nullptr;
    CTqTracker* m_pDefaultTracker = nullptr;
    std::vector<OdDbObjectId> m_previousSelection;
    CTqString m_userInput;
    CTqString m_currentPrompt;
    CTqString m_promptExplanation;
    CTqString m_waitingPrompt;   // the input step's, named when nothing answers a wait
    std::vector<std::unique_ptr<CTqUserIOContext>> m_contexts;   // the last is current
    std::vector<TempTrackers> m_tempTrackers;
    bool m_bParserPauseOwned = false;
};
