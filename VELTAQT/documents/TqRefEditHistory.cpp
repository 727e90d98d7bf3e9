#include "TqRefEditHistory.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbObject.h>
#include <kit/OdError.h>

#include <utility>

// Through the kit's own list, as the per-variable events are for add-ons.
CTqRefEditHistory::CTqRefEditHistory(OdDbDatabase* pDatabase) : m_pDatabase(pDatabase)
{
    if (m_pDatabase)
        m_pDatabase->OdDbDatabase::addReactor(this);
}

CTqRefEditHistory::~CTqRefEditHistory()
{
    if (m_pDatabase)
        m_pDatabase->OdDbDatabase::removeReactor(this);
}

bool CTqRefEditHistory::IsEmpty()
{
    return m_settings.empty();
}

CTqHistoryItem& CTqRefEditHistory::Top()
{
    if (m_settings.empty())
        throw OdError(eInvalidIndex, OdString(L"the reference-edit history is empty"));
    return m_settings.back();
}

void CTqRefEditHistory::Pop()
{
    if (m_settings.empty())
        throw OdError(eInvalidIndex, OdString(L"the reference-edit history is empty"));
    m_settings.pop_back();
}

void CTqRefEditHistory::Push(CTqHistoryItem& item)
{
    auto* pSettings = dynamic_cast<CTqRefEditSettings*>(&item);
    if (!pSettings)
        throw OdError(eNotThatKindOfClass,
                      OdString(L"a reference-edit history keeps reference-edit settings only"));
    m_settings.push_back(*pSettings);
}

OdUInt32 CTqRefEditHistory::GetStackDepth()
{
    return static_cast<OdUInt32>(m_settings.size());
}

void CTqRefEditHistory::SetREFEDITNAME(OdString name)
{
    m_refEditName = std::move(name);
    if (!m_settings.empty())
        m_settings.back().LockXRef(!m_refEditName.isEmpty());
}

void CTqRefEditHistory::SetBEDITNAME(OdString name)
{
    m_bEditName = std::move(name);
    if (!m_settings.empty())
        m_settings.back().LockXRef(!m_bEditName.isEmpty());
}

CTqRefEditSettings* CTqRefEditHistory::WatchingRefEdit()
{
    if (m_settings.empty() || m_refEditName.isEmpty())
        return nullptr;
    return &m_settings.back();
}

CTqRefEditSettings* CTqRefEditHistory::WatchingBEdit()
{
    if (m_settings.empty() || !m_refEditName.isEmpty() || m_bEditName.isEmpty())
        return nullptr;
    return &m_settings.back();
}

void CTqRefEditHistory::MarkBlockChange(const OdDbObject* pObject)
{
    CTqRefEditSettings* pTop = WatchingBEdit();
    if (pTop && pObject && pObject->ownerId() == pTop->GetSpace())
        pTop->SetBEditModified(true);
}

void CTqRefEditHistory::objectAppended(const OdDbDatabase* /*pDb*/, const OdDbObject* pObject)
{
    if (CTqRefEditSettings* pTop = WatchingRefEdit())
        pTop->AppendObject(pObject, true);
    else
        MarkBlockChange(pObject);
}

void CTqRefEditHistory::objectReAppended(const OdDbDatabase* /*pDb*/, const OdDbObject* pObject)
{
    if (CTqRefEditSettings* pTop = WatchingRefEdit())
        pTop->AppendObject(pObject, true);
}

void CTqRefEditHistory::objectModified(const OdDbDatabase* /*pDb*/, const OdDbObject* pObject)
{
    if (CTqRefEditSettings* pTop = WatchingRefEdit())
        pTop->ObjectModified(pObject);
    else
        MarkBlockChange(pObject);
}

void CTqRefEditHistory::objectErased(const OdDbDatabase* /*pDb*/, const OdDbObject* pObject,
                                     bool bErased)
{
    if (CTqRefEditSettings* pTop = WatchingRefEdit())
        pTop->ObjectErased(pObject, bErased);
    else
        MarkBlockChange(pObject);
}

void CTqRefEditHistory::objectUnAppended(const OdDbDatabase* /*pDb*/, const OdDbObject* pObject)
{
    if (CTqRefEditSettings* pTop = WatchingRefEdit())
        pTop->ObjectUnAppended(pObject);
}
