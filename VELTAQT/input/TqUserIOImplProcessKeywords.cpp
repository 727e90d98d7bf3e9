#include "TqUserIOImpl.h"

#include "TqInputResult.h"

#include <kernel/TqSystemServices.h>

OdResBufPtr CTqUserIOImpl::ProcessKeywords(const CTqString& text, CTqTracker* /*pTracker*/,
                                           const std::vector<CTqTracker*>* /*pExtra*/,
                                           bool /*bModifiersAllowed*/)
{
    // TODO(point modifiers): filters, tracking and object-snap overrides
    // come first when modifiers are allowed.
    CTqString found;
    OdArray<int> indices;
    const int count = GetKeywordsResolver()->FindKeyword(text, found, indices);
    if (count == 0) {
        OdResBufPtr pText = OdResBuf::newRb(OdResBuf::kRtString);
        pText->setString(text);
        return pText;
    }
    int code = TqInputResult::kSuccess;
    if (count == 1) {
        m_userInput = found;
    } else {
        std::vector<int> candidates;
        for (unsigned i = 0; i < indices.size(); ++i)
            candidates.push_back(indices[i]);
        code = ProcessAmbiguousKeywords(this, GetKeywordsResolver(), candidates, nullptr);
    }
    if (code != TqInputResult::kSuccess)
        return OdResBuf::newRb(code);
    // The answer carries the keyword's global form, as the user input does.
    OdResBufPtr pKeyword = OdResBuf::newRb(TqInputResult::kText);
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
