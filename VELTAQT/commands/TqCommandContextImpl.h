#pragma once

#include <kit/TqExport.h>

#include <kernel/TqCommandToken.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqString.h>

#include <kit/OdResBuf.h>

#include <vector>

// The command context of one document: the stack of command tokens running
// in it (the outermost command at the bottom, transparent commands and LISP
// expressions above it), the repeat mode, the expression that runs after
// the current command (a loaded script), the INITDIA flag and the LISP
// flags. The document derives from it; the command parser pushes and pops
// the tokens around every command it runs.
class TQ_EXPORT CTqCommandContextImpl : public CTqCommandContext
{
public:
    CTqCommandContextImpl();
    ~CTqCommandContextImpl() override;

    // The name of the top token's command; empty when nothing runs.
    virtual CTqString GetActiveCommandName() const;
    virtual const CTqString& GetTopGroupName() const { return m_topGroupName; }
    virtual void SetTopGroupName(const CTqString& name) { m_topGroupName = name; }
    virtual bool IsQuiescent() const { return m_tokens.empty(); }
    // A stacked token names a system variable (run through SETVAR).
    virtual bool IsSetVarActive() const;
    virtual bool IsCommandActive() const { return !m_tokens.empty(); }
    // A LISP expression is stacked, or the LISP interpreter said it runs.
    virtual bool IsLISPActive() const;
    // A transparent command runs on top of another one: a lone quoted
    // token (typed at the quiescent prompt) is no transparent call.
    virtual bool IsTransparentCommandActive() const;
    // Whether a script drives the document; the document knows.
    virtual bool IsScriptActive() const = 0;
    virtual bool IsMultipleActive() const { return m_bMultipleMode; }
    virtual unsigned GetCommandStackDepth() const { return static_cast<unsigned>(m_tokens.size()); }
    // The top token; null when nothing runs.
    virtual const CTqCommandToken* GetActiveCommandToken() const;
    CTqCommandToken* GetActiveCommandToken()
    {
        return m_tokens.empty() ? nullptr : &m_tokens.back();
    }
    // The index-th token from the bottom (0 is the outermost command); null
    // out of range.
    virtual const CTqCommandToken* GetCommandToken(unsigned index) const;
    virtual int GetInitdia() const { return m_nInitdia; }
    // An empty chain clears the expression.
    virtual void SetExpressionToExecute(const OdResBufPtr& pChain)
    {
        m_pExpressionToExecute = pChain;
    }
    // Stacks a copy of the token.
    virtual void PushToken(const CTqCommandToken& token);
    // Drops the top token; nothing when the stack is empty.
    virtual void PopToken();

    // The value of CMDNAMES: the names of the stacked commands from the
    // bottom up, each transparent one after an apostrophe ("LINE'ZOOM").
    // Commands defined by LISP programs are left out.
    CTqString get_CMDNAMES() const;

    void SetInitdia(int value) { m_nInitdia = value; }
    const OdResBufPtr& GetExpressionToExecute() const { return m_pExpressionToExecute; }

    // The flags the LISP interpreter sets; see IsLISPActive for the query
    // that also looks at the stack.
    bool IsLISPOutputActive() const { return m_bLISPOutputActive; }
    void SetLISPActive(bool bActive) { m_bLISPActive = bActive; }
    void SetLISPOutputActive(bool bActive) { m_bLISPOutputActive = bActive; }

    // With bOn the repeat chain becomes a copy of pChain; without, the
    // chain held for the repetition is released.
    void EnableMultipleMode(bool bOn, const OdResBufPtr& pChain = OdResBufPtr());
    const OdResBufPtr& GetRepeatChain() const { return m_pRepeatChain; }

private:
    std::vector<CTqCommandToken> m_tokens;
    CTqString m_topGroupName;
    bool m_bMultipleMode = false;
    OdResBufPtr m_pRepeatChain;
    int m_nInitdia = 0;
    OdResBufPtr m_pExpressionToExecute;
    bool m_bLISPActive = false;
    bool m_bLISPOutputActive = false;
};
