#pragma once

#include <kernel/TqDatabase.h>
#include <kernel/TqString.h>

#include <kit/OdResBuf.h>

// The command context of one document: the repeat mode, the expression that
// runs after the current command, the INITDIA flag and the LISP flags. The
// stack of running command tokens comes with the command parser; until then
// no command is ever stacked, so the context is always quiescent.
class CTqCommandContextImpl : public CTqCommandContext
{
public:
    CTqCommandContextImpl();
    ~CTqCommandContextImpl() override;

    CTqString GetActiveCommandName() const;
    const CTqString& GetTopGroupName() const { return m_topGroupName; }
    void SetTopGroupName(const CTqString& name) { m_topGroupName = name; }
    bool IsQuiescent() const { return GetCommandStackDepth() == 0; }
    bool IsCommandActive() const { return GetCommandStackDepth() != 0; }
    bool IsLISPActive() const { return m_bLISPActive; }
    bool IsLISPOutputActive() const { return m_bLISPOutputActive; }
    void SetLISPActive(bool bActive) { m_bLISPActive = bActive; }
    void SetLISPOutputActive(bool bActive) { m_bLISPOutputActive = bActive; }
    bool IsMultipleActive() const { return m_bMultipleMode; }
    unsigned GetCommandStackDepth() const { return 0; }
    int GetInitdia() const { return m_nInitdia; }
    void SetInitdia(int value) { m_nInitdia = value; }
    const OdResBufPtr& GetExpressionToExecute() const { return m_pExpressionToExecute; }
    void SetExpressionToExecute(const OdResBufPtr& pChain) { m_pExpressionToExecute = pChain; }

    // With bOn the repeat chain becomes a copy of pChain; without, the
    // chain held for the repetition is released.
    void EnableMultipleMode(bool bOn, const OdResBufPtr& pChain = OdResBufPtr());
    const OdResBufPtr& GetRepeatChain() const { return m_pRepeatChain; }

private:
    CTqString m_topGroupName;
    bool m_bMultipleMode = false;
    OdResBufPtr m_pRepeatChain;
    int m_nInitdia = 0;
    OdResBufPtr m_pExpressionToExecute;
    bool m_bLISPActive = false;
    bool m_bLISPOutputActive = false;
};
