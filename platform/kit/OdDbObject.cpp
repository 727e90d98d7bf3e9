#include "OdDbObject.h"

#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdError.h"
#include "OdRxClassMacros.h"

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
}

void OdDbObject::assertWriteEnabled(bool autoUndo, bool recordModified)
{
    OdDbDatabase* pDb = database();
    if (!pDb) {
        m_bModified = m_bModified || recordModified;
        return;
    }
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
    m_bErased = erased;
    m_bModified = true;
    pDb->assertWriteEnabled(false, true);
}
