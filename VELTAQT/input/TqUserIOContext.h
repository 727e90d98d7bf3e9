#pragma once

#include <renderbase/TqInputContext.h>

#include <kit/OdGePoint3d.h>
#include <kit/OdResBuf.h>

class CTqExecutionContext;
class CTqSelectionSetImplPrivate;
class CTqUserIOImpl;

// The context of one input request of a document's input engine, on the
// engine's stack: its input restrictions, what kind of selection it is part
// of, the execution context that ran when it began and the hook that may
// take an answer the request itself does not understand.
class CTqUserIOContext : public CTqInputContext
{
public:
    // Takes an answer; true when it consumed it and set *pCode.
    using AnswerHook = bool (*)(const OdResBufPtr& pAnswer, int* pCode, CTqUserIOImpl* pUserIO);

    // What values queued while a selection prompt waits gave: a selection
    // set or entity went into pSet, a point is kept for the request.
    struct PendingSelection
    {
        CTqSelectionSetImplPrivate* pSet = nullptr;   // not owned
        OdGePoint3d point;
        bool bSetGiven = false;
        bool bPointGiven = false;
    };

    explicit CTqUserIOContext(CTqDocument* pDocument);

    // The initget flags of the request (1 no empty answer, 2 no zero ...).
    int GetInitGetFlags() const { return m_nInitGetFlags; }
    void SetInitGetFlags(int flags) { m_nInitGetFlags = flags; }

    bool IsInsideSelect() const { return m_bInsideSelect; }
    void SetInsideSelect(bool bInside) { m_bInsideSelect = bInside; }
    bool IsInsideEntsel() const { return m_bInsideEntsel; }
    void SetInsideEntsel(bool bInside) { m_bInsideEntsel = bInside; }
    bool IsInsideNEntsel() const { return m_bInsideNEntsel; }
    void SetInsideNEntsel(bool bInside) { m_bInsideNEntsel = bInside; }
    bool IsInsideDragSelectSequence() const { return m_bInsideDragSelect; }
    void SetInsideDragSelectSequence(bool bInside) { m_bInsideDragSelect = bInside; }
    bool IsInsideDragDropSequence() const { return m_bInsideDragDrop; }
    void SetInsideDragDropSequence(bool bInside) { m_bInsideDragDrop = bInside; }

    // The execution context active when the request began; not owned.
    CTqExecutionContext* GetExecutionContext() const { return m_pExecutionContext; }
    void SetExecutionContext(CTqExecutionContext* pContext) { m_pExecutionContext = pContext; }

    AnswerHook GetAnswerHook() const { return m_pAnswerHook; }
    void SetAnswerHook(AnswerHook pHook) { m_pAnswerHook = pHook; }

    // The set a selection request fills; null outside one. Not owned.
    CTqSelectionSetImplPrivate* GetSelectionSet() const { return m_pSelectionSet; }
    void SetSelectionSet(CTqSelectionSetImplPrivate* pSet) { m_pSelectionSet = pSet; }
    // The record the queued-value hook of a selection request fills; null
    // outside one. Not owned: the request keeps it.
    PendingSelection* GetPendingSelection() const { return m_pPendingSelection; }
    void SetPendingSelection(PendingSelection* pPending) { m_pPendingSelection = pPending; }

private:
    int m_nInitGetFlags = 0;
    bool m_bInsideSelect = false;
    bool m_bInsideEntsel = false;
    bool m_bInsideNEntsel = false;
    bool m_bInsideDragSelect = false;
    bool m_bInsideDragDrop = false;
    CTqExecutionContext* m_pExecutionContext = nullptr;
    AnswerHook m_pAnswerHook = nullptr;
    CTqSelectionSetImplPrivate* m_pSelectionSet = nullptr;
    PendingSelection* m_pPendingSelection = nullptr;
};
