#include "TqDatabaseHistoryImpl.h"

#include "TqFindFileDatabaseCache.h"
#include "TqRefEditHistory.h"
#include "TqRefEditHistoryForUndo.h"
#include "TqUCSHistory.h"

#include <commandsbase/TqAutoSaveHistory.h>
#include <commandsbase/TqDimensionHistory.h>
#include <commandsbase/TqHigherVersionDWGHistory.h>
#include <commandsbase/TqMLeaderCmdSettingsHistory.h>
#include <commandsbase/TqPLineVertexHistory.h>

#include <kit/OdError.h>

CTqDatabaseHistoryImpl::CTqDatabaseHistoryImpl(OdDbDatabase* pDatabase)
{
    // A stack that fails to build leaves the ones built so far to the map,
    // which destroys them as the constructor unwinds.
    Add(L"VERTEXMARKER", new CTqPLineVertexHistory(pDatabase));
    Add(L"CCS", new CTqUCSHistory(pDatabase));
    Add(L"REFEDIT", new CTqRefEditHistory(pDatabase));
    Add(L"REFEDITUNDO", new CTqRefEditHistoryForUndo(nullptr));
    Add(L"BEDIT", new CTqRefEditHistory(pDatabase));
    Add(L"BEDITUNDO", new CTqRefEditHistoryForUndo(nullptr));
    Add(L"FINDFILEDATA", new CTqFindFileDatabaseCache());
    Add(L"LASTDIM", new CTqDimensionHistory(pDatabase));
    Add(L"AUTOSAVE", new CTqAutoSaveHistory(pDatabase));
    Add(L"MLEADERCMDSETTINGS", new CTqMLeaderCmdSettingsHistory(pDatabase));
    Add(L"TRACK_UCS", new CTqUCSHistory(pDatabase));
    Add(L"DWG_HIGHER_VERSION", new CTqHigherVersionDWGHistory(pDatabase));
}

CTqDatabaseHistoryImpl::~CTqDatabaseHistoryImpl() = default;

CTqHistoryStack* CTqDatabaseHistoryImpl::Get(const CTqString& name)
{
    const auto it = m_stacks.find(name);
    return it == m_stacks.end() ? nullptr : it->second.get();
}

void CTqDatabaseHistoryImpl::Add(const CTqString& name, CTqHistoryStack* pStack)
{
    std::unique_ptr<CTqHistoryStack> pOwned(pStack);
    if (!pOwned)
        throw OdError(eInvalidInput, OdString(L"a history needs a stack"));
    std::unique_ptr<CTqHistoryStack>& slot = m_stacks[name];
    if (slot.get() == pStack) {
        // The stack stored here already: ownership stays as it is.
        pOwned.release();
        return;
    }
    slot = std::move(pOwned);
}
