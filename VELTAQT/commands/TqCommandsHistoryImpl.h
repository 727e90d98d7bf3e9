#pragma once

#include <kit/TqExport.h>

#include "TqHistoryImplT.h"

#include <kernel/TqModule.h>
#include <kernel/TqString.h>

#include <commandsbase/TqLastPointTracker.h>

#include <kit/OdGePoint3d.h>
#include <kit/OdResBuf.h>

#include <optional>
#include <vector>

class CTqCommandToken;
class CTqCommandDocument;
class CTqHistoryCommand;
class CTqHistoryObject;
class OdEdCommand;

// What the user entered in one document: the command names run at the
// quiescent prompt, the last command's name and one value history per kind
// of prompt, through which the Up and Down keys of the command line step.
// The document derives from it and lists it as an observer of its input
// requests: every answer to a prompt is recorded under the prompt's kind
// unless the command, LISP or a script asked for no record.
//
// The class also keeps the program-wide tree of command records (commands
// with the commands run inside them and their arguments), shared by all
// documents.
class TQ_EXPORT CTqCommandsHistoryImpl : public CTqInputContextReactor
{
public:
    // Value items are equal when both are null or the kit finds code and
    // value of the two items equal.
    struct ResBufEqual
    {
        bool operator()(const OdResBufPtr& a, const OdResBufPtr& b) const
        {
            if (a.isNull() || b.isNull())
                return a.isNull() && b.isNull();
            return *a == *b;
        }
    };

    using CommandNameHistory = CTqHistoryImplT<CTqString>;
    using ParamHistory = CTqHistoryImplT<OdResBufPtr, ResBufEqual>;

    // The value histories by the kind of request; the item type each one
    // stores follows the kind.
    enum ParamKind
    {
        kCommandInput = 0,   // 5005: input at the quiescent prompt and recorded tokens
        kPoint = 1,          // 5009: points and corners
        kAngle = 2,          // 5004
        kDistance = 3,       // 5001
        kOrientation = 4,    // 5004
        kUnused = 5,
        kScaleFactor = 6,    // 5001
        kString = 7,         // 5005
        kKeyword = 8,        // 5005
        kColor = 9,          // 5010
        kInteger = 10,       // 5010
        kReal = 11,          // 5001
        kParamKindCount = 12
    };

    CTqCommandsHistoryImpl();
    ~CTqCommandsHistoryImpl() override;

    // Input requests. Begin makes the kind's history current; End records
    // an answer (result 5100) while recording is on, then Reset.
    void BeginGetPoint(CTqUserIO* pUserIO) override;
    void EndGetPoint(int result, CTqUserIO* pUserIO, const OdGePoint3d& point) override;
    void BeginGetAngle(CTqUserIO* pUserIO) override;
    void EndGetAngle(int result, CTqUserIO* pUserIO, double value) override;
    void BeginGetDistance(CTqUserIO* pUserIO) override;
    void EndGetDistance(int result, CTqUserIO* pUserIO, double value) override;
    void BeginGetOrientation(CTqUserIO* pUserIO) override;
    void EndGetOrientation(int result, CTqUserIO* pUserIO, double value) override;
    void BeginGetCorner(CTqUserIO* pUserIO) override;
    void EndGetCorner(int result, CTqUserIO* pUserIO, const OdGePoint3d& point) override;
    void BeginGetScaleFactor(CTqUserIO* pUserIO) override;
    void EndGetScaleFactor(int result, CTqUserIO* pUserIO, double value) override;
    void BeginGetString(CTqUserIO* pUserIO) override;
    void EndGetString(int result, CTqUserIO* pUserIO, const CTqString& text) override;
    void BeginGetKeyword(CTqUserIO* pUserIO) override;
    void EndGetKeyword(int result, CTqUserIO* pUserIO, const CTqString& keyword) override;
    void BeginGetInteger(const int* pDefault, CTqUserIO* pUserIO) override;
    void EndGetInteger(int result, CTqUserIO* pUserIO, int value) override;
    void BeginGetColor(const int* pDefault, CTqUserIO* pUserIO) override;
    void EndGetColor(int result, CTqUserIO* pUserIO, int colorIndex) override;
    void BeginGetReal(const double* pDefault, CTqUserIO* pUserIO) override;
    void EndGetReal(int result, CTqUserIO* pUserIO, double value) override;
    // Object picks step through the point history (a typed point picks
    // too); the object picked is no value to recall, so nothing is added.
    void BeginEntsel(CTqUserIO* pUserIO) override;
    void EndEntsel(int result, CTqUserIO* pUserIO, const OdDbObjectId& id) override;
    void BeginNentsel(CTqUserIO* pUserIO) override;
    void EndNentsel(int result, CTqUserIO* pUserIO, const OdDbFullSubentPath& path,
                    const OdGePoint3d& point) override;

    // The document the history belongs to.
    virtual CTqCommandDocument* GetTqCommandDocument() = 0;

    // Every index to its end, no recalled point, no current history.
    void Reset();
    // Empties the command-name list and every value history (the
    // document is going).
    void Clear();

    // bFromList false: the last command run, for a repeat on Enter; true:
    // the last entry of the command-name list (empty when there is none),
    // leaving the list's index at its end.
    CTqString GetLastCommandName(bool bFromList);

    // The Up and Down keys: the previous or next entry of the current
    // history (the command input at the quiescent prompt). At a keyword
    // prompt only entries that are keywords of the request count, answered
    // by their local name. With bKeepPoint a point answered from the point
    // history becomes the recalled point. Null when nothing fits or the
    // document has no drawing.
    OdResBufPtr GetPrevHistory(bool bKeepPoint);
    OdResBufPtr GetNextHistory(bool bKeepPoint);

    const CommandNameHistory& GetCommandNames() const { return m_commandNames; }
    const ParamHistory& GetParamHistory(ParamKind kind) const { return m_paramHistories[kind]; }
    // Null at the quiescent prompt.
    ParamHistory* GetCurrentParamHistory() const { return m_pCurrentHistory; }
    bool IsQuiescentMode() const { return m_pCurrentHistory == nullptr; }
    bool IsGetPointMode() const { return IsCurrent(kPoint); }
    bool IsGetKeywordMode() const { return IsCurrent(kKeyword); }
    // Whether the answers of the token under way are recorded.
    bool IsRecording() const { return m_bRecord; }
    // The point last recalled from the point history; null when none.
    const OdGePoint3d* GetRecalledPoint() const
    {
        return m_recalledPoint ? &*m_recalledPoint : nullptr;
    }

    // Around every command or LISP token the command parser runs, before
    // the token is stacked: decides whether its answers are recorded and
    // records its name.
    void BeginTokenProcessing(const CTqCommandToken* pToken);
    void EndTokenProcessing(const CTqCommandToken* pToken, const OdResBufPtr& pResult);

    // Made and destroyed with the history; the document lists it with its
    // input-point manager while a drawing is attached.
    CTqLastPointTracker* GetLastPointTracker() { return &m_lastPointTracker; }

    // The program-wide command records. The top-level records (owned);
    // the record of the innermost running command, or null.
    static const std::vector<CTqHistoryObject*>& GetHistoryImpl();
    static CTqHistoryCommand* GetCurrentCommand();
    // A command starts: its record goes under the running one (or to the
    // top level) and runs; null: the running record ends.
    static void SetCurrentCommand(OdEdCommand* pCommand);
    // The same for a text (a LISP expression, an unknown name), kept as
    // the record's argument; an empty text ends the running record.
    static void SetCurrentCommand(const CTqString& text);
    // Deletes every record (shut-down).
    static void Destroy();

private:
    bool IsCurrent(ParamKind kind) const { return m_pCurrentHistory == &m_paramHistories[kind]; }
    void Begin(ParamKind kind) { m_pCurrentHistory = &m_paramHistories[kind]; }
    // Adds pValue to the kind's history when result is 5100 and recording
    // is on; then Reset.
    void End(ParamKind kind, int result, const OdResBufPtr& pValue);
    // The text of value as a keyword of the request under way, by its
    // local name; false when it is none.
    bool LocalKeyword(const OdResBufPtr& pValue, CTqString& local);
    // The recalled point follows an answer of the point history.
    void RecallPoint(const OdResBufPtr& pValue, bool bKeepPoint);
    bool HasDatabase();
    static void PlaceRecord(CTqHistoryCommand* pRecord);

    CommandNameHistory m_commandNames;
    CTqString m_lastCommandName;
    std::vector<ParamHistory> m_paramHistories;
    bool m_bRecord = true;
    ParamHistory* m_pCurrentHistory = nullptr;
    CTqLastPointTracker m_lastPointTracker;
    std::optional<OdGePoint3d> m_recalledPoint;

    static std::vector<CTqHistoryObject*> s_History;
    static std::vector<CTqHistoryCommand*> s_Commands;
};
