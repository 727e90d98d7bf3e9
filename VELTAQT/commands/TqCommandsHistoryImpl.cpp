#include "TqCommandsHistoryImpl.h"

#include "TqCommandDocument.h"

#include <kernel/TqCommandToken.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqHistoryArg.h>
#include <kernel/TqHistoryCommand.h>
#include <kernel/TqResult.h>

#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqKeywordsResolver.h>

namespace
{
// Commands with this flag keep their input out of the history.
constexpr OdInt32 kNoHistoryFlag = 0x800000;

OdResBufPtr MakeString(const CTqString& text)
{
    OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtString);
    pItem->setString(text);
    return pItem;
}

OdResBufPtr MakeReal(int restype, double value)
{
    OdResBufPtr pItem = OdResBuf::newRb(restype);
    pItem->setDouble(value);
    return pItem;
}

OdResBufPtr MakeInt32(int value)
{
    OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtInt32);
    pItem->setInt32(value);
    return pItem;
}

OdResBufPtr MakePoint(const OdGePoint3d& point)
{
    OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pItem->setPoint3d(point);
    return pItem;
}

bool StartsWithNoCase(const CTqString& text, const OdChar* prefix)
{
    const CTqString head(prefix);
    return text.getLength() >= head.getLength() && text.left(head.getLength()).equalNoCase(head);
}
} // namespace

std::vector<CTqHistoryObject*> CTqCommandsHistoryImpl::s_History;
std::vector<CTqHistoryCommand*> CTqCommandsHistoryImpl::s_Commands;

CTqCommandsHistoryImpl::CTqCommandsHistoryImpl() : m_paramHistories(kParamKindCount) {}

CTqCommandsHistoryImpl::~CTqCommandsHistoryImpl() = default;

// -- input requests ---------------------------------------------------------

void CTqCommandsHistoryImpl::End(ParamKind kind, int result, const OdResBufPtr& pValue)
{
    if (result == TqResult::kSuccess && m_bRecord)
        m_paramHistories[kind].Add(pValue);
    Reset();
}

void CTqCommandsHistoryImpl::BeginGetPoint(CTqUserIO*) { Begin(kPoint); }
void CTqCommandsHistoryImpl::EndGetPoint(int result, CTqUserIO*, const OdGePoint3d& point)
{
    End(kPoint, result, MakePoint(point));
}

void CTqCommandsHistoryImpl::BeginGetAngle(CTqUserIO*) { Begin(kAngle); }
void CTqCommandsHistoryImpl::EndGetAngle(int result, CTqUserIO*, double value)
{
    End(kAngle, result, MakeReal(OdResBuf::kRtAngle, value));
}

void CTqCommandsHistoryImpl::BeginGetDistance(CTqUserIO*) { Begin(kDistance); }
void CTqCommandsHistoryImpl::EndGetDistance(int result, CTqUserIO*, double value)
{
    End(kDistance, result, MakeReal(OdResBuf::kRtDouble, value));
}

void CTqCommandsHistoryImpl::BeginGetOrientation(CTqUserIO*) { Begin(kOrientation); }
void CTqCommandsHistoryImpl::EndGetOrientation(int result, CTqUserIO*, double value)
{
    End(kOrientation, result, MakeReal(OdResBuf::kRtAngle, value));
}

void CTqCommandsHistoryImpl::BeginGetCorner(CTqUserIO*) { Begin(kPoint); }
void CTqCommandsHistoryImpl::EndGetCorner(int result, CTqUserIO*, const OdGePoint3d& point)
{
    End(kPoint, result, MakePoint(point));
}

void CTqCommandsHistoryImpl::BeginGetScaleFactor(CTqUserIO*) { Begin(kScaleFactor); }
void CTqCommandsHistoryImpl::EndGetScaleFactor(int result, CTqUserIO*, double value)
{
    End(kScaleFactor, result, MakeReal(OdResBuf::kRtDouble, value));
}

void CTqCommandsHistoryImpl::BeginGetString(CTqUserIO*) { Begin(kString); }
void CTqCommandsHistoryImpl::EndGetString(int result, CTqUserIO*, const CTqString& text)
{
    End(kString, result, MakeString(text));
}

void CTqCommandsHistoryImpl::BeginGetKeyword(CTqUserIO*) { Begin(kKeyword); }
void CTqCommandsHistoryImpl::EndGetKeyword(int result, CTqUserIO*, const CTqString& keyword)
{
    End(kKeyword, result, MakeString(keyword));
}

void CTqCommandsHistoryImpl::BeginGetInteger(const int*, CTqUserIO*) { Begin(kInteger); }
void CTqCommandsHistoryImpl::EndGetInteger(int result, CTqUserIO*, int value)
{
    End(kInteger, result, MakeInt32(value));
}

void CTqCommandsHistoryImpl::BeginGetColor(const int*, CTqUserIO*) { Begin(kColor); }
void CTqCommandsHistoryImpl::EndGetColor(int result, CTqUserIO*, int colorIndex)
{
    End(kColor, result, MakeInt32(colorIndex));
}

void CTqCommandsHistoryImpl::BeginGetReal(const double*, CTqUserIO*) { Begin(kReal); }
void CTqCommandsHistoryImpl::EndGetReal(int result, CTqUserIO*, double value)
{
    End(kReal, result, MakeReal(OdResBuf::kRtDouble, value));
}

void CTqCommandsHistoryImpl::BeginEntsel(CTqUserIO*) { Begin(kPoint); }
void CTqCommandsHistoryImpl::EndEntsel(int, CTqUserIO*, const OdDbObjectId&) { Reset(); }

void CTqCommandsHistoryImpl::BeginNentsel(CTqUserIO*) { Begin(kPoint); }
void CTqCommandsHistoryImpl::EndNentsel(int, CTqUserIO*, const OdDbFullSubentPath&,
                                        const OdGePoint3d&)
{
    Reset();
}

// -- lists --------------------------------------------------------------------

void CTqCommandsHistoryImpl::Reset()
{
    for (ParamHistory& history : m_paramHistories)
        history.MoveToEnd();
    m_recalledPoint.reset();
    m_pCurrentHistory = nullptr;
}

void CTqCommandsHistoryImpl::Clear()
{
    m_commandNames.Clear();
    for (ParamHistory& history : m_paramHistories)
        history.Clear();
}

CTqString CTqCommandsHistoryImpl::GetLastCommandName(bool bFromList)
{
    if (!bFromList)
        return m_lastCommandName;
    m_commandNames.MoveToEnd();
    return m_commandNames.IsEmpty() ? CTqString() : m_commandNames.GetLast();
}

// -- navigation ---------------------------------------------------------------

bool CTqCommandsHistoryImpl::HasDatabase()
{
    CTqCommandDocument* pDocument = GetTqCommandDocument();
    return pDocument && pDocument->baseDatabase() != nullptr;
}

bool CTqCommandsHistoryImpl::LocalKeyword(const OdResBufPtr& pValue, CTqString& local)
{
    if (pValue.isNull() || pValue->restype() != OdResBuf::kRtString)
        return false;
    CTqCommandDocument* pDocument = GetTqCommandDocument();
    if (!pDocument)
        return false;
    const CTqInputPointManagerImpl* pInput = pDocument->GetTqInputPointManager();
    return pInput->GetKeywordsResolver()->GetLocalKeyword(pValue->getString(), local);
}

void CTqCommandsHistoryImpl::RecallPoint(const OdResBufPtr& pValue, bool bKeepPoint)
{
    if (bKeepPoint && !pValue.isNull() && pValue->restype() == OdResBuf::kRtPoint3d)
        m_recalledPoint = pValue->getPoint3d();
    else
        m_recalledPoint.reset();
}

OdResBufPtr CTqCommandsHistoryImpl::GetPrevHistory(bool bKeepPoint)
{
    if (!HasDatabase())
        return OdResBufPtr();
    ParamHistory& history =
        m_pCurrentHistory ? *m_pCurrentHistory : m_paramHistories[kCommandInput];
    OdResBufPtr pValue;
    if (IsGetKeywordMode()) {
        // Only the entries the open request takes as keywords; past the
        // oldest one, the search turns round.
        while (history.StepBack(pValue)) {
            CTqString local;
            if (LocalKeyword(pValue, local))
                return MakeString(local);
            if (history.IsAtStart())
                return GetNextHistory(true);
        }
        return OdResBufPtr();
    }
    if (!history.StepBack(pValue))
        return OdResBufPtr();
    if (IsGetPointMode())
        RecallPoint(pValue, bKeepPoint);
    return pValue;
}

OdResBufPtr CTqCommandsHistoryImpl::GetNextHistory(bool bKeepPoint)
{
    if (!HasDatabase())
        return OdResBufPtr();
    ParamHistory& history =
        m_pCurrentHistory ? *m_pCurrentHistory : m_paramHistories[kCommandInput];
    OdResBufPtr pValue;
    if (IsGetKeywordMode()) {
        OdResBufPtr pTaken;
        while (history.StepForward(pValue)) {
            CTqString local;
            if (LocalKeyword(pValue, local))
                return MakeString(local);
            pTaken = pValue;
        }
        return pTaken;
    }
    if (!history.StepForward(pValue))
        return OdResBufPtr();
    if (IsGetPointMode())
        RecallPoint(pValue, bKeepPoint);
    return pValue;
}

// -- tokens -------------------------------------------------------------------

void CTqCommandsHistoryImpl::BeginTokenProcessing(const CTqCommandToken* pToken)
{
    if (!pToken)
        return;
    CTqCommandDocument* pDocument = GetTqCommandDocument();
    if (!pDocument)
        return;
    const CTqExpressionParser* pParser = pDocument->GetTqInputPointManager()->GetParameterParser();
    if (pParser && pParser->IsHistoryDisabled()) {
        m_bRecord = false;
        return;
    }

    const bool bLISPActive = pDocument->IsLISPActive();
    const bool bScriptActive = pDocument->IsScriptActive();
    // The token is not stacked yet: quiescent means it starts at the
    // quiescent prompt.
    const bool bQuiescent = pDocument->IsQuiescent();
    const OdEdCommand* pCommand = pToken->GetCommand();

    CTqString name = pToken->GetToken();
    name.trimRight(L" \t\r\n");
    if (pCommand && !pToken->IsSetVarCommand() && !pToken->IsLISPRegisteredCommand()) {
        // The local name, also when the user typed the global one.
        name = pCommand->localName();
        if (name.getAt(0) == L'+' && !name.equalNoCase(L"+OPTIONS"))
            name = name.mid(1);
    }

    bool bCommandName = false;
    if (pCommand) {
        const bool bHistoryAllowed = (pCommand->flags() & kNoHistoryFlag) == 0;
        m_bRecord = bHistoryAllowed && !bLISPActive && !bScriptActive;
        bCommandName = bHistoryAllowed && !bLISPActive && bQuiescent;
    } else if (pToken->IsLISP()) {
        m_bRecord = !bLISPActive && !bScriptActive;
    } else {
        m_bRecord = false;
        if (bQuiescent)
            m_paramHistories[kCommandInput].Add(MakeString(name));
    }

    if (bCommandName && bQuiescent)
        m_lastCommandName = name;

    if (!m_bRecord)
        return;
    if (pCommand && bQuiescent)
        m_commandNames.Add(name);
    // A call of a LISP-defined command, "(C:NAME)", is recorded by the
    // command's name.
    if (pToken->IsLISP() && StartsWithNoCase(name, L"(C:"))
        name = name.mid(3, name.getLength() - 4);
    const OdResBufPtr pItem = MakeString(name);
    m_paramHistories[kCommandInput].Add(pItem);
    if (m_pCurrentHistory && m_pCurrentHistory != &m_paramHistories[kCommandInput])
        m_pCurrentHistory->Add(pItem);
}

void CTqCommandsHistoryImpl::EndTokenProcessing(const CTqCommandToken*, const OdResBufPtr&) {}

// -- program-wide records -----------------------------------------------------

const std::vector<CTqHistoryObject*>& CTqCommandsHistoryImpl::GetHistoryImpl()
{
    return s_History;
}

CTqHistoryCommand* CTqCommandsHistoryImpl::GetCurrentCommand()
{
    return s_Commands.empty() ? nullptr : s_Commands.back();
}

void CTqCommandsHistoryImpl::PlaceRecord(CTqHistoryCommand* pRecord)
{
    if (CTqHistoryCommand* pRunning = GetCurrentCommand())
        pRunning->AddChild(pRecord);
    else
        s_History.push_back(pRecord);
    s_Commands.push_back(pRecord);
}

void CTqCommandsHistoryImpl::SetCurrentCommand(OdEdCommand* pCommand)
{
    if (!pCommand) {
        if (!s_Commands.empty())
            s_Commands.pop_back();
        return;
    }
    PlaceRecord(CTqHistoryCommand::Create(pCommand->localName(), pCommand->globalName(),
                                          pCommand->flags()));
}

void CTqCommandsHistoryImpl::SetCurrentCommand(const CTqString& text)
{
    if (text.isEmpty()) {
        if (!s_Commands.empty())
            s_Commands.pop_back();
        return;
    }
    CTqHistoryCommand* pRecord = CTqHistoryCommand::Create(CTqString(), CTqString(), -1);
    pRecord->AddChild(CTqHistoryArg::Create(MakeString(text)));
    PlaceRecord(pRecord);
}

void CTqCommandsHistoryImpl::Destroy()
{
    s_Commands.clear();
    for (CTqHistoryObject* pRecord : s_History)
        delete pRecord;
    s_History.clear();
}
