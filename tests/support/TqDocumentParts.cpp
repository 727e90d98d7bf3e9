#include "support/TqDocumentParts.h"

#include <commands/TqCommandDocument.h>
#include <commands/TqLISPKernelImpl.h>
#include <commands/TqScriptEngineImpl.h>
#include <input/TqUserIOImpl.h>

#include <kernel/TqDocument.h>

#include <stdexcept>

namespace {

CTqCommandDocument* CommandsOf(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    if (!pCommands)
        throw std::logic_error("not a document of the program");
    return pCommands;
}

CTqUserIOImpl* UserIOOf(CTqDocument* pDocument)
{
    return CommandsOf(pDocument)->GetTqUserIOImpl();
}

} // namespace

void TqSetScriptActive(CTqDocument* pDocument, bool bActive)
{
    auto* pEngine = dynamic_cast<CTqScriptEngineImpl*>(pDocument->GetTqScriptEngine());
    if (!pEngine)
        throw std::logic_error("the document has no script engine of the program");
    pEngine->SetActive(bActive);
}

int TqGetString(CTqDocument* pDocument, bool bAllowSpaces, const CTqString& prompt,
                const CTqString& defaultValue, CTqString* pText)
{
    return UserIOOf(pDocument)->GetString(bAllowSpaces, prompt, defaultValue, pText);
}

int TqGetInt(CTqDocument* pDocument, const CTqString& prompt, int* pValue)
{
    return UserIOOf(pDocument)->GetInt(prompt, nullptr, pValue);
}

OdResBufPtr TqAskRawInput(CTqDocument* pDocument, const CTqString& prompt)
{
    CTqUserIOImpl* pUserIO = UserIOOf(pDocument);
    pUserIO->BeginInput();
    pUserIO->SetCurrentPrompt(prompt, false);
    OdResBufPtr pResult;
    pUserIO->GetInput(nullptr, prompt, true, false, false, nullptr, pResult);
    pUserIO->EndInput();
    return pResult;
}

void TqExecuteLISP(CTqDocument* pDocument, const CTqString& expression,
                   OdResBufPtr& pResult, bool bWanted)
{
    CommandsOf(pDocument)->GetLISPProcessor()->ExecuteLISP(expression, pResult, bWanted);
}

int TqLispInitializationCount(CTqDocument* pDocument)
{
    return CommandsOf(pDocument)->GetLISPProcessor()->InitializationCount();
}

void TqSetRequestState(CTqDocument* pDocument, const TqRequestState& state)
{
    CTqUserIOImpl* pUserIO = UserIOOf(pDocument);
    pUserIO->Initget(state.initget, state.keywords, state.localKeywords);
    pUserIO->SetCurrentPrompt(state.prompt, false);
}

TqRequestState TqRequestStateOf(CTqDocument* pDocument)
{
    const CTqUserIOImpl* pUserIO = UserIOOf(pDocument);
    TqRequestState state;
    state.initget = pUserIO->GetInitGetFlags();
    state.keywords = pUserIO->GetKeywordsResolver()->GetKeywords();
    state.localKeywords = pUserIO->GetKeywordsResolver()->GetKeywordsLocal();
    state.prompt = pUserIO->GetCurrentPrompt();
    return state;
}

CTqSelectionSetImplPrivate* TqCurrentSelectionSet(CTqDocument* pDocument)
{
    return UserIOOf(pDocument)->GetTqCurrentSelectionSet();
}
