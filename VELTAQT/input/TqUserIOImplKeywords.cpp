#include "TqUserIOImpl.h"
#include "TqInputAnswer.h"

#include <kernel/TqExpressionParser.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEdKeyword.h>
#include <kit/OdError.h>

#include <QCoreApplication>

namespace {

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
    case TqResult::kSuccess:
        return true;
    case TqResult::kText:
        if (!m_userInput.isEmpty()) {
            for (std::size_t i = 0; i < keywords.size(); ++i) {
                if (keywords.GetGlobal(i).equalNoCase(m_userInput))
                    throw OdEdKeyword(static_cast<int>(i), m_userInput);
            }
        }
        return true;
    case TqResult::kCancel:
        throw OdEdCancel();
    default:
        return false;
    }
}

int CTqUserIOImpl::ProcessAmbiguousKeywords(CTqUserIOImpl* pUserIO,
                                            const CTqKeywordsResolver* pResolver,
                                            const std::vector<int>& indices, CTqString* pOut)
{
    // The question is asked with a copy: answering runs further requests,
    // which set keywords of their own on the engine's resolver.
    CTqKeywordsResolver resolver;
    resolver.SetKeywords(pResolver->GetKeywords(), pResolver->GetKeywordsLocal());
    const CTqString ambiguous = L"\n" + Translated("Ambiguous response, please clarify...");
    const CTqString invalid = L"\n" + Translated("Invalid option keyword.");
    CTqSystemServices* pServices = GetTqSystemServices();
    const auto write = [&](const CTqString& text) {
        if (pServices)
            pServices->ExactWrite(text, pUserIO->GetDocument());
    };
    write(ambiguous);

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

    for (;;) {
        // TODO(dynamic input): the tooltip asks the question too, with the
        // message of the last answer; there is none in this build.
        pUserIO->SetUserInput(CTqString());
        OdResBufPtr pAnswer;
        pUserIO->GetInput(nullptr, question, false, false, false, nullptr, pAnswer);
        const int type = TqInputAnswer::TypeOf(pAnswer);
        if (type == TqResult::kCancel || type == TqResult::kNil) {
            pUserIO->PrintParameter(pAnswer);
            return TqResult::kCancel;
        }
        if (type == TqResult::kError) {
            pUserIO->PrintParameter(pAnswer);
            return TqResult::kError;
        }
        if (type != OdResBuf::kRtString)
            continue;
        pUserIO->PrintParameter(pAnswer);
        const CTqString text = TrimmedAnswer(pAnswer->getString());
        pUserIO->SetUserInput(text);
        if (text.isEmpty()) {
            const CTqExpressionParser* pParser = pUserIO->GetParameterParser();
            if (!pParser || !pParser->IsCommandOutputSuppressed())
                write(invalid);
            continue;
        }
        CTqString found;
        OdArray<int> matches;
        const int count = resolver.FindKeyword(text, found, matches);
        if (count == 0)
            return TqResult::kError;
        pUserIO->SetUserInput(found);
        if (count == 1) {
            if (pOut)
                *pOut = found;
            return TqResult::kSuccess;
        }
        write(ambiguous);
    }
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
