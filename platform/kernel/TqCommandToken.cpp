#include "TqCommandToken.h"

#include "TqCommand.h"
#include "TqExpressionParser.h"

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdSysVarInfo.h>

#include <cwctype>

namespace {

const OdChar* const kLineEnds = L" \t\r\n";

// Whether groupName holds "LISP" in any letter case; looked at for every
// command a token finds, so it makes no copies.
bool isLISPGroup(const OdString& groupName)
{
    static const wchar_t kWord[] = L"LISP";
    const std::wstring& text = groupName.toStdWString();
    for (std::size_t i = 0; i + 4 <= text.size(); ++i) {
        std::size_t j = 0;
        while (j < 4 && std::towupper(text[i + j]) == static_cast<std::wint_t>(kWord[j]))
            ++j;
        if (j == 4)
            return true;
    }
    return false;
}

bool matches(const OdEdCommand* pCommand, const OdString& name, int lookupFlags)
{
    return ((lookupFlags & OdEdCommandStack::kGlobal)
            && pCommand->globalName().iCompare(name.c_str()) == 0)
        || ((lookupFlags & OdEdCommandStack::kLocal)
            && pCommand->localName().iCompare(name.c_str()) == 0);
}

// The rules a command has to pass to be found by a token.
struct Acceptance
{
    const CTqDocument* pDocument;   // whose LISP commands are visible
    bool bUndefinedToo;             // "." asked for the command even when undefined

    bool accepts(const OdEdCommand* pCommand) const
    {
        const CTqCommand* pTqCommand = dynamic_cast<const CTqCommand*>(pCommand);
        if (pTqCommand && pTqCommand->isUndefined() && !bUndefinedToo)
            return false;
        const OdString group = pCommand->groupName();
        if (!isLISPGroup(group))
            return true;
        // LISP commands of other documents stay hidden.
        const OdString lispGroup = CTqCommand::GetLISPGroupName(pDocument);
        return !lispGroup.isEmpty() && group.iCompare(lispGroup.c_str()) == 0;
    }
};

OdEdCommandPtr findAccepted(const OdEdCommandStack* pStack, const OdString& name, int lookupFlags,
                            const Acceptance& acceptance)
{
    OdEdCommandPtr pCommand = pStack->lookupCmd(name, lookupFlags);
    if (pCommand.isNull() || acceptance.accepts(pCommand.get()))
        return pCommand;
    // The first match is hidden: the next acceptable one, in the stack's order.
    for (const OdString& group : pStack->groupNames()) {
        for (const OdEdCommandPtr& pCandidate : pStack->groupCommands(group)) {
            if (matches(pCandidate.get(), name, lookupFlags)
                && acceptance.accepts(pCandidate.get()))
                return pCandidate;
        }
    }
    return OdEdCommandPtr();
}

// name has no prefixes. With the underscore the global name is asked for,
// spelt with its underscore or, for a command registered without one,
// without it. A plain name is a local or global name as registered, else a
// global name spelt with an underscore.
OdEdCommandPtr resolve(const OdEdCommandStack* pStack, const OdString& name, bool bGlobal,
                       const Acceptance& acceptance)
{
    const OdString underscored = OdString(L"_") + name;
    OdEdCommandPtr pCommand;
    if (bGlobal) {
        pCommand = findAccepted(pStack, underscored, OdEdCommandStack::kGlobal, acceptance);
        if (pCommand.isNull())
            pCommand = findAccepted(pStack, name, OdEdCommandStack::kGlobal, acceptance);
    } else {
        pCommand = findAccepted(pStack, name, OdEdCommandStack::kGlobalOrLocal, acceptance);
        if (pCommand.isNull())
            pCommand = findAccepted(pStack, underscored, OdEdCommandStack::kGlobal, acceptance);
    }
    return pCommand;
}

} // namespace

CTqCommandToken::CTqCommandToken(const CTqString& text, const CTqExpressionParser* pParser)
    : m_text(text), m_bSystemOutputSuppressed(pParser && pParser->IsSystemOutputSuppressed())
{
    CTqString name = text;
    name.trimRight(kLineEnds);
    int nStart = 0;
    while (name.getAt(nStart) == L'\'') {
        m_bQuoted = true;
        ++nStart;
    }
    const OdChar first = name.getAt(nStart);
    if (first == L'(' || first == L'!') {
        m_bLISP = true;
        m_name = name.mid(nStart);
        return;
    }
    bool bGlobal = false;
    bool bUndefinedToo = false;
    for (;; ++nStart) {
        const OdChar ch = name.getAt(nStart);
        if (ch == L'_')
            bGlobal = true;
        else if (ch == L'.')
            bUndefinedToo = true;
        else
            break;
    }
    m_name = name.mid(nStart);

    const OdEdCommandStack* pStack = odedRegCmds();
    if (!pStack || m_name.isEmpty())
        return;
    Acceptance acceptance;
    acceptance.pDocument = pParser ? pParser->GetTqDocument() : nullptr;
    acceptance.bUndefinedToo = bUndefinedToo;
    m_pCommand = resolve(pStack, m_name, bGlobal, acceptance);
    if (!m_pCommand.isNull())
        return;

    // A system variable typed as a command sets it.
    const OdRxDictionary* pVariables = odrxSysVarDictionary();
    if (pVariables && pVariables->has(m_name)) {
        m_pCommand = resolve(pStack, OdString(L"SETVAR"), true, acceptance);
        m_bSetVar = !m_pCommand.isNull();
    }
}

CTqString CTqCommandToken::GetCommandName() const
{
    if (!m_pCommand.isNull() && !m_bSetVar)
        return m_pCommand->localName();
    return m_name;
}

bool CTqCommandToken::IsLISPRegisteredCommand() const
{
    return !m_pCommand.isNull() && isLISPGroup(m_pCommand->groupName());
}
