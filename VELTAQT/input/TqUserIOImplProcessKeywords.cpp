#include "TqUserIOImpl.h"

#include "TqGetPointModifier.h"

#include <QCoreApplication>

#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTracker.h>

namespace {

// The modifiers a point prompt offers, in the order a match is tested; an
// entry is offered only once the text (without underscores) is that long,
// so a single letter never runs one.
struct ModifierEntry
{
    const wchar_t* global;
    int minLength;
    int mask;   // a filter's coordinates; 0 for the others
};
constexpr ModifierEntry kModifiers[] = {
    {L"_.X", 2, CTqGetPointModifier::kMaskX},
    {L"_.Y", 2, CTqGetPointModifier::kMaskY},
    {L"_.Z", 2, CTqGetPointModifier::kMaskZ},
    {L"_TT", 2, 0},
    {L"_TK", 2, 0},
    {L"_.XY", 3, CTqGetPointModifier::kMaskX | CTqGetPointModifier::kMaskY},
    {L"_.XZ", 3, CTqGetPointModifier::kMaskX | CTqGetPointModifier::kMaskZ},
    {L"_.YZ", 3, CTqGetPointModifier::kMaskY | CTqGetPointModifier::kMaskZ},
    {L"_FROm", 3, 0},
    {L"_MTP", 3, 0},
    {L"_M2P", 3, 0},
    {L"_TRAcking", 3, 0},
    {L"_ENDpoint", 3, 0},
    {L"_MIDpoint", 3, 0},
    {L"_INTersection", 3, 0},
    {L"_EXTension", 3, 0},
    {L"_APPint", 3, 0},
    {L"_CENter", 3, 0},
    {L"_NODe", 3, 0},
    {L"_QUAdrant", 3, 0},
    {L"_INSert", 3, 0},
    {L"_PERpend", 3, 0},
    {L"_TANgent", 3, 0},
    {L"_NEArest", 3, 0},
    {L"_PARallel", 3, 0},
    {L"_NONe", 3, 0},
    {L"_.XYZ", 4, CTqGetPointModifier::kMaskAll},
};

CTqString LocalModifierName(const wchar_t* global)
{
    return CTqString(QCoreApplication::translate(
        "CTqUserIOImpl", QString::fromWCharArray(global + 1).toUtf8().constData(),
        "[PROCESS MODIFIER] Command Option: Upper- and Lowercase letters are relevant."));
}

} // namespace

bool CTqUserIOImpl::RunModifier(CTqString& text, CTqTracker* pTracker,
                                const std::vector<CTqTracker*>* pExtra, OdResBufPtr& pAnswer)
{
    std::vector<CTqTracker*> trackers;
    if (pExtra) {
        for (CTqTracker* pOther : *pExtra) {
            if (!pOther
                || pOther->GetName().compare(QLatin1String("CTqFilterTracker"), Qt::CaseInsensitive)
                       != 0)
                trackers.push_back(pOther);
        }
    }
    const int length = QString(text).remove(QLatin1Char('_')).size();
    std::vector<CTqString> globals;
    std::vector<CTqString> locals;
    for (const ModifierEntry& entry : kModifiers) {
        if (length >= entry.minLength) {
            globals.emplace_back(entry.global);
            locals.push_back(LocalModifierName(entry.global));
        }
    }
    CTqKeywordsResolver modifiers;
    modifiers.SetKeywords(globals, locals);
    CTqString found;
    OdArray<int> indices;
    if (modifiers.FindKeyword(text, found, indices) != 1)
        return false;

    DispatchInputReactorCallExtended(&CTqInputContextReactorExtended::BeginModifier, this);
    PrintParameter(TextAnswer(OdResBuf::kRtString, text));
    CTqGetPointModifier modifier(this, pTracker, &trackers);
    OdGePoint3d point;
    const QString name = found;
    const auto is = [&name](const QString& global) {
        return name.compare(global, Qt::CaseInsensitive) == 0;
    };
    int mask = 0;
    for (const ModifierEntry& entry : kModifiers) {
        if (is(QString::fromWCharArray(entry.global)))
            mask = entry.mask;
    }
    int code = TqResult::kError;
    if (CTqGetPointModifier::IsOsnapMode(found, nullptr))
        code = modifier.DoOsnap(found, point);
    else if (mask != 0)
        code = modifier.DoGetPoint(mask, point);
    else if (is(QStringLiteral("_FROm")))
        code = modifier.DoFrom(point);
    else if (is(QStringLiteral("_MTP")) || is(QStringLiteral("_M2P")))
        code = modifier.DoMTP(point);
    else if (is(QStringLiteral("_TRAcking")) || is(QStringLiteral("_TK")))
        code = modifier.DoTrack(point);
    else if (is(QStringLiteral("_TT")))
        code = modifier.DoTempTrackPoint(point);
    DispatchInputReactorCallExtended(&CTqInputContextReactorExtended::EndModifier, this, found);

    if (code == TqResult::kText) {
        // Text typed at the modifier's prompt answers the request instead.
        text = m_userInput;
        return false;
    }
    if (code == TqResult::kSuccess) {
        pAnswer = OdResBuf::newRb(OdResBuf::kRtPoint3d);
        pAnswer->setPoint3d(point);
    } else {
        pAnswer = OdResBuf::newRb(code);
    }
    return true;
}

OdResBufPtr CTqUserIOImpl::ProcessKeywords(const CTqString& typed, CTqTracker* pTracker,
                                           const std::vector<CTqTracker*>* pExtra,
                                           bool bModifiersAllowed)
{
    CTqString text = typed;
    OdResBufPtr pAnswer;
    if (bModifiersAllowed && RunModifier(text, pTracker, pExtra, pAnswer))
        return pAnswer;
    CTqString found;
    OdArray<int> indices;
    const int count = GetKeywordsResolver()->FindKeyword(text, found, indices);
    if (count == 0)
        return TextAnswer(OdResBuf::kRtString, text);
    int code = TqResult::kSuccess;
    if (count == 1) {
        m_userInput = found;
    } else {
        std::vector<int> candidates;
        for (unsigned i = 0; i < indices.size(); ++i)
            candidates.push_back(indices[i]);
        code = ProcessAmbiguousKeywords(this, GetKeywordsResolver(), candidates, nullptr);
    }
    if (code != TqResult::kSuccess)
        return OdResBuf::newRb(code);
    // The answer carries the keyword's global form, as the user input does.
    OdResBufPtr pKeyword = OdResBuf::newRb(TqResult::kText);
    pKeyword->setString(m_userInput);
    return pKeyword;
}

void CTqUserIOImpl::WriteRefusal(const CTqString& message) const
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->ExactWrite(message, m_pDocument);
    // TODO(dynamic input): the tooltip shows the message as its error
    // prompt; there is none in this build.
}

CTqString CTqUserIOImpl::TrimmedAnswer(const CTqString& text, bool bKeepBlanks)
{
    CTqString trimmed = text;
    if (!bKeepBlanks)
        trimmed.trimRight(L" ");
    trimmed.trimRight(L"\r\n");
    return trimmed;
}
