#include "OdDbObject.h"

#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbDwgFiler.h"
#include "OdDbObjectReactor.h"
#include "OdError.h"
#include "OdRxClassMacros.h"

#include <algorithm>

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbObject, OdRxObject)

OdDbObject::~OdDbObject() = default;

void OdDbObject::setOwnerId(const OdDbObjectId& ownerId)
{
    if (ownerId == m_ownerId)
        return;
    assertWriteEnabled();
    m_ownerId = ownerId;
}

void OdDbObject::erase(bool erasing)
{
    if (!database())
        throw OdError(eNoDatabase, OdString(L"an object outside a drawing cannot be erased"));
    if (erasing == m_bErased)
        return;
    assertWriteEnabled();
    m_bErased = erasing;
    notifyErased(erasing);
}

void OdDbObject::notifyErased(bool erasing)
{
    // Copies: a reactor may remove itself (or another) while being told.
    const auto reactors = m_reactors;
    for (const auto& pReactor : reactors)
        pReactor->erased(this, erasing);
    if (OdDbDatabase* pDb = database())
        pDb->fireObjectErased(this, erasing);
}

void OdDbObject::notifyModified()
{
    const auto reactors = m_reactors;
    for (const auto& pReactor : reactors)
        pReactor->modified(this);
    if (OdDbDatabase* pDb = database())
        pDb->fireObjectModified(this);
}

void OdDbObject::addReactor(OdDbObjectReactor* pReactor)
{
    if (!pReactor)
        throw OdError(eInvalidInput, OdString(L"no reactor to add"));
    const bool known = std::any_of(m_reactors.begin(), m_reactors.end(),
                                   [pReactor](const auto& pHeld) { return pHeld.get() == pReactor; });
    if (!known)
        m_reactors.emplace_back(pReactor);
}

void OdDbObject::removeReactor(OdDbObjectReactor* pReactor)
{
    m_reactors.erase(std::remove_if(m_reactors.begin(), m_reactors.end(),
                                    [pReactor](const auto& pHeld) { return pHeld.get() == pReactor; }),
                     m_reactors.end());
}

std::vector<OdDbObjectReactor*> OdDbObject::reactors() const
{
    std::vector<OdDbObjectReactor*> result;
    for (const auto& pReactor : m_reactors)
        result.push_back(pReactor.get());
    return result;
}

namespace {

// The DXF name of the object's class, or of its nearest base that has one: a
// host's subclass without a name of its own files as the kit's class.
OdString dxfNameOf(const OdRxClass* pClass)
{
    for (; pClass; pClass = pClass->myParent()) {
        if (!pClass->dxfName().isEmpty())
            return pClass->dxfName();
    }
    return OdString();
}

} // namespace

void OdDbObject::dxfOut(OdDbDxfFiler* pFiler) const
{
    if (const OdString name = dxfNameOf(isA()); !name.isEmpty())
        pFiler->wrString(0, name);
    if (!m_id.isNull())
        pFiler->wrObjectId(5, m_id);
    dxfOutFields(pFiler);
}

void OdDbObject::dxfIn(OdDbDxfFiler* pFiler)
{
    for (;;) {
        const int code = pFiler->nextItem();
        if (code == 0) {
            const OdString name = pFiler->rdString();
            if (name.iCompare(dxfNameOf(isA())) != 0)
                throw OdError(eInvalidInput, name + L" groups given to another kind of object");
        } else if (code == 5 || code == -1) {
            // The identity of the object that was written, not a value.
        } else {
            if (code != OdDbDxfFiler::kEndOfData)
                pFiler->pushBackItem();
            break;
        }
    }
    assertWriteEnabled();
    dxfInFields(pFiler);
    notifyModified();
}

void OdDbObject::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    pFiler->wrObjectId(330, m_ownerId);
}

void OdDbObject::dxfInFields(OdDbDxfFiler* pFiler)
{
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        if (code == 330 && pFiler->filerType() == OdDb::kFileFiler)
            m_ownerId = pFiler->rdObjectId();
    });
}

void OdDbObject::assertWriteEnabled(bool autoUndo, bool recordModified)
{
    const auto reactors = m_reactors;
    for (const auto& pReactor : reactors)
        pReactor->openedForModify(this);
    OdDbDatabase* pDb = database();
    if (!pDb) {
        m_bModified = m_bModified || recordModified;
        return;
    }
    pDb->fireObjectOpenedForModify(this);
    if (autoUndo) {
        // undoFiler() may open the group, which gives it its serial.
        OdDbDwgFiler* pFiler = pDb->undoFiler();
        if (pFiler && m_nUndoGroupSerial != pDb->m_nUndoGroupSerial)
            writeUndoRecord(pFiler, pDb->m_nUndoGroupSerial);
    }
    if (recordModified) {
        m_bModified = true;
        pDb->assertWriteEnabled(false, true);
    }
}

void OdDbObject::writeUndoRecord(OdDbDwgFiler* pFiler, OdUInt64 groupSerial)
{
    pFiler->wrClass(isA());
    pFiler->wrSoftPointerId(m_id);
    pFiler->wrBool(m_bErased);
    dwgOutFields(pFiler);
    m_nUndoGroupSerial = groupSerial;
}

void OdDbObject::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    pFiler->wrSoftPointerId(m_ownerId);
}

void OdDbObject::dwgInFields(OdDbDwgFiler* pFiler)
{
    m_ownerId = pFiler->rdSoftPointerId();
}

void OdDbObject::applyPartialUndo(OdDbDwgFiler* pFiler, OdRxClass*)
{
    OdDbDatabase* pDb = database();
    if (!pDb)
        throw OdError(eNoDatabase, OdString(L"an object outside a drawing has no undo records"));
    // The reverse record goes first, while the object still holds the state
    // it must get back on redo; the serial also keeps a setter that
    // dwgInFields might call from recording the object a second time.
    if (OdDbDwgFiler* pReverse = pDb->undoFiler())
        writeUndoRecord(pReverse, pDb->m_nUndoGroupSerial);
    const bool erased = pFiler->rdBool();
    dwgInFields(pFiler);
    const bool erasedChanged = erased != m_bErased;
    m_bErased = erased;
    m_bModified = true;
    pDb->assertWriteEnabled(false, true);
    if (erasedChanged && !erased && m_bUnAppended) {
        m_bUnAppended = false;
        pDb->fireObjectReAppended(this);
    } else if (erasedChanged) {
        notifyErased(erased);
    }
    notifyModified();
}
