#include "TqUserIOImpl.h"

#include <kernel/TqSystemServices.h>

#include <kit/OdEdKeyword.h>
#include <kit/OdError.h>

#include <QCoreApplication>

namespace {

constexpr int kSucceeded = 5100;
constexpr int kFailed = -5001;
constexpr int kCancelled = -5002;
constexpr int kText = -5005;

// The blank-separated words of text; runs of blanks make no empty names.
std::vector<CTqString> words(const CTqString& text)
{
    std::vector<CTqString> result;
    for (const CTqString& word : text.SplitW(L' ')) {
        if (!word.isEmpty())
            result.push_back(word);
    }
    return result;
}

} // namespace

void CTqUserIOImpl::SplitKeywords(const CTqString& list, CTqKeywordArray& keywords)
{
    if (list.isEmpty())
        return;
    keywords.clear();
    const int underscore = list.find(L'_');
    if (underscore < 0) {
        for (const CTqString& word : words(list))
            keywords.push_back(L"_" + word, word);
        return;
    }
    const std::vector<CTqString> locals = words(list.left(underscore));
    const std::vector<CTqString> globals = words(list.mid(underscore + 1));
    if (locals.size() != globals.size())
        return;
    for (std::size_t i = 0; i < locals.size(); ++i)
        keywords.push_back(L"_" + globals[i], locals[i]);
}

bool CTqUserIOImpl::ProcessResult(int result, const CTqKeywordArray& keywords) const
{
    switch (result) {
    case kSucceeded:
        return true;
    case kText:
        if (!m_userInput.isEmpty()) {
            for (std::size_t i = 0; i < keywords.size(); ++i) {
                if (keywords.GetGlobal(i).equalNoCase(m_userInput))
                    throw OdEdKeyword(static_cast<int>(i), m_userInput);
            }
        }
        return true;
    case kCancelled:
        throw OdEdCancel();
    default:
        return false;
    }
}

int CTqUserIOImpl::ProcessAmbiguousKeywords(CTqUserIOImpl* pUserIO,
                                            const CTqKeywordsResolver* pResolver,
                                            const std::vector<int>& indices, CTqString* /*pOut*/)
{
    // The question is asked with a copy: answering runs further requests,
    // which set keywords of their own on the engine's resolver.
    CTqKeywordsResolver resolver;
    resolver.SetKeywords(pResolver->GetKeywords(), pResolver->GetKeywordsLocal());
    const CTqString ambiguous = L"\n" + Translated("Ambiguous response, please clarify...");
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->ExactWrite(ambiguous, pUserIO->GetDocument());

    const std::vector<CTqString>& locals = resolver.GetKeywordsLocal();
    CTqString question = L"\n";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= locals.size())
            continue;
        if (i > 0)
            question += Translated(" or ");
        question += locals[static_cast<std::size_t>(indices[i])];
    }
    question += L"? ";
    // TODO(input engine): ask question through the generic input step in the
    // nested input loop, again after an empty answer ("Invalid option
    // keyword.") or one that fits several keywords, until one keyword, no
    // keyword or a cancel decides. Until the loop exists no answer can come,
    // so the text stays unresolved.
    return kFailed;
}

const std::vector<CTqString>& CTqUserIOImpl::GetActiveGlobalKeywords(std::vector<CTqString>& list) const
{
    const CTqKeywordsResolver* pResolver = GetKeywordsResolver();
    list = pResolver->GetAbbreviations();
    return pResolver->GetKeywords();
}

const std::vector<CTqString>& CTqUserIOImpl::GetActiveLocalKeywords(std::vector<CTqString>& list) const
{
    const CTqKeywordsResolver* pResolver = GetKeywordsResolver();
    list = pResolver->GetLocalAbbreviations();
    return pResolver->GetKeywordsLocal();
}
