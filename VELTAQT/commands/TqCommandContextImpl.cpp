#include "TqCommandContextImpl.h"

#include <kernel/TqCommand.h>

#include <algorithm>

CTqCommandContextImpl::CTqCommandContextImpl()
    : m_topGroupName(CTqCommand::GetBuiltInGroupName())
{
}

CTqCommandContextImpl::~CTqCommandContextImpl() = default;

CTqString CTqCommandContextImpl::GetActiveCommandName() const
{
    return m_tokens.empty() ? CTqString() : m_tokens.back().GetCommandName();
}

bool CTqCommandContextImpl::IsSetVarActive() const
{
    return std::any_of(m_tokens.begin(), m_tokens.end(),
                       [](const CTqCommandToken& token) { return token.IsSetVarCommand(); });
}

bool CTqCommandContextImpl::IsLISPActive() const
{
    const bool bLISPStacked = std::any_of(
        m_tokens.begin(), m_tokens.end(),
        [](const CTqCommandToken& token) { return token.IsLISP(); });
    return bLISPStacked || m_bLISPActive;
}

bool CTqCommandContextImpl::IsTransparentCommandActive() const
{
    if (m_tokens.size() < 2)
        return false;
    return std::any_of(m_tokens.begin(), m_tokens.end(),
                       [](const CTqCommandToken& token) { return token.IsQuoted(); });
}

const CTqCommandToken* CTqCommandContextImpl::GetActiveCommandToken() const
{
    return m_tokens.empty() ? nullptr : &m_tokens.back();
}

const CTqCommandToken* CTqCommandContextImpl::GetCommandToken(unsigned index) const
{
    return index < m_tokens.size() ? &m_tokens[index] : nullptr;
}

void CTqCommandContextImpl::PushToken(const CTqCommandToken& token)
{
    m_tokens.push_back(token);
}

void CTqCommandContextImpl::PopToken()
{
    if (!m_tokens.empty())
        m_tokens.pop_back();
}

CTqString CTqCommandContextImpl::get_CMDNAMES() const
{
    CTqString names;
    for (const CTqCommandToken& token : m_tokens) {
        if (token.IsQuoted())
            names += L'\'';
        const OdEdCommand* pCommand = token.GetCommand();
        if (pCommand && !token.IsLISPRegisteredCommand())
            names += pCommand->localName();
    }
    return names;
}

void CTqCommandContextImpl::EnableMultipleMode(bool bOn, const OdResBufPtr& pChain)
{
    m_bMultipleMode = bOn;
    // A copy: the caller's chain goes on being parsed while the repeat
    // waits for the next round.
    m_pRepeatChain = (bOn && !pChain.isNull()) ? pChain->cloneChain() : OdResBufPtr();
}
