#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqHistoryStack.h>

#include <commandsbase/TqCCSInfo.h>

#include <kit/OdStaticRxObject.h>

#include <vector>

class OdDbDatabase;

// The previous coordinate systems of a drawing, kept apart for model space
// and paper space: every operation works on the stack of the space the user
// works in now. An entry whose named coordinate system was erased meanwhile
// is repaired before anyone sees it.
class TQ_EXPORT CTqUCSHistory : public CTqHistoryStack, public OdStaticRxObject<CTqDatabaseReactor>
{
public:
    // Watches pDatabase (may be null) for as long as the history lives.
    explicit CTqUCSHistory(OdDbDatabase* pDatabase);
    ~CTqUCSHistory() override;

    CTqUCSHistory(const CTqUCSHistory&) = delete;
    CTqUCSHistory& operator=(const CTqUCSHistory&) = delete;

    bool IsEmpty() override;
    CTqHistoryItem& Top() override;
    void Pop() override;
    // Refuses anything but a CTqCCSInfo; pushes nothing when the top already
    // equals item.
    void Push(CTqHistoryItem& item) override;
    OdUInt32 GetStackDepth() override;

    void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name) override;

    // Whether the user works in model space: on the model tab, or in a
    // model-space viewport of a sheet. Without a drawing, model space.
    static bool IsModelModeActive(const OdDbDatabase* pDatabase);

private:
    // The stack of the current space, its top validated.
    std::vector<CTqCCSInfo>& Current();

    std::vector<CTqCCSInfo> m_model;    // oldest first
    std::vector<CTqCCSInfo> m_paper;
    OdDbDatabase* m_pDatabase;          // not owned; the history dies with it
};
