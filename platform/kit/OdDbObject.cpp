#include "OdDbObject.h"

#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbDwgFiler.h"
#include "OdDbMemoryDwgFiler.h"
#include "OdDbObjectReactor.h"
#include "OdDbOwnedEntities.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbXData.h"
#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxObjectImpl.h"
#include "TqDbExtension.h"

#include <algorithm>

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbObject, OdRxObject)

struct OdDbObject::Rare
{
    std::vector<OdSmartPtr<OdDbObjectReactor>> reactors;
    OdResBufPtr pXData;                     // every application's 1001 and values, in order
    OdDbObjectId extensionDictionaryId;
    std::vector<OdDbObjectId> persistentReactors;
    OdDbKeptGroups appData;                 // other 102 {APPNAME ... } groups, as read
    OdGsNode* pGsNode = nullptr;            // not owned
};

namespace {

const std::vector<OdDbObjectId> kNoIds;

} // namespace

OdDbObject::OdDbObject() = default;
OdDbObject::~OdDbObject()
{
    // The host may keep data about the object (boxes, say) by its address.
    if (CTqDbExtension* pHook = GetTqDbExtension())
        pHook->OnObjectAboutToDestroy(this);
}

OdDbObject::Rare& OdDbObject::rare()
{
    if (!m_pRare)
        m_pRare = std::make_unique<Rare>();
    return *m_pRare;
}

OdGsNode* OdDbObject::gsNode() const
{
    return m_pRare ? m_pRare->pGsNode : nullptr;
}

void OdDbObject::setGsNode(OdGsNode* pNode)
{
    if (pNode || m_pRare)
        rare().pGsNode = pNode;
}

OdDbObjectId OdDbObject::extensionDictionary() const
{
    return m_pRare ? m_pRare->extensionDictionaryId : OdDbObjectId();
}

const std::vector<OdDbObjectId>& OdDbObject::getPersistentReactors() const
{
    return m_pRare ? m_pRare->persistentReactors : kNoIds;
}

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
    // Entities not built yet find their records by the names they were
    // read with: a record must not go from under them.
    if (isKindOf(OdDbSymbolTableRecord::desc()))
        database()->buildPending();
    assertWriteEnabled();
    m_bErased = erasing;
    notifyErased(erasing);
}

void OdDbObject::notifyErased(bool erasing)
{
    if (m_pRare && !m_pRare->reactors.empty()) {
        // Copies: a reactor may remove itself (or another) while being told.
        const auto reactors = m_pRare->reactors;
        for (const auto& pReactor : reactors)
            pReactor->erased(this, erasing);
    }
    if (OdDbDatabase* pDb = database())
        pDb->fireObjectErased(this, erasing);
}

void OdDbObject::notifyModified()
{
    if (CTqDbExtension* pHook = GetTqDbExtension())
        pHook->OnObjectModified(this);
    if (m_pRare && !m_pRare->reactors.empty()) {
        const auto reactors = m_pRare->reactors;
        for (const auto& pReactor : reactors)
            pReactor->modified(this);
    }
    if (OdDbDatabase* pDb = database())
        pDb->fireObjectModified(this);
}

void OdDbObject::addReactor(OdDbObjectReactor* pReactor)
{
    if (!pReactor)
        throw OdError(eInvalidInput, OdString(L"no reactor to add"));
    auto& reactors = rare().reactors;
    const bool known = std::any_of(reactors.begin(), reactors.end(),
                                   [pReactor](const auto& pHeld) { return pHeld.get() == pReactor; });
    if (!known)
        reactors.emplace_back(pReactor);
}

void OdDbObject::removeReactor(OdDbObjectReactor* pReactor)
{
    if (!m_pRare)
        return;
    auto& reactors = m_pRare->reactors;
    reactors.erase(std::remove_if(reactors.begin(), reactors.end(),
                                  [pReactor](const auto& pHeld) { return pHeld.get() == pReactor; }),
                   reactors.end());
}

std::vector<OdDbObjectReactor*> OdDbObject::reactors() const
{
    std::vector<OdDbObjectReactor*> result;
    if (m_pRare) {
        for (const auto& pReactor : m_pRare->reactors)
            result.push_back(pReactor.get());
    }
    return result;
}

namespace {

// The DXF name of the object's class, or of its nearest base that has one: a
// host's subclass without a name of its own files as the kit's class.
const OdString& dxfNameOf(const OdRxClass* pClass)
{
    for (; pClass; pClass = pClass->myParent()) {
        if (!pClass->dxfName().isEmpty())
            return pClass->dxfName();
    }
    return OdString::kEmpty;
}

} // namespace

void OdDbObject::dxfOut(OdDbDxfFiler* pFiler) const
{
    if (const OdString& name = dxfNameOf(isA()); !name.isEmpty())
        pFiler->wrString(0, name);
    if (!m_id.isNull())
        pFiler->wrObjectId(5, m_id);
    dxfOutFields(pFiler);
    writeXData(pFiler);
}

void OdDbObject::dxfIn(OdDbDxfFiler* pFiler)
{
    for (;;) {
        const int code = pFiler->nextItem();
        if (code == 0) {
            // Files spell the name as the class does, almost always: the
            // case-folding comparison only for the rest.
            const OdString name = pFiler->rdString();
            const OdString& own = dxfNameOf(isA());
            if (name != own && name.iCompare(own) != 0)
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
    readXData(pFiler);
    notifyModified();
}

void OdDbObject::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    if (const Rare* pRare = m_pRare.get()) {
        pRare->appData.write(pFiler);
        if (!pRare->persistentReactors.empty()) {
            pFiler->wrString(102, L"{ACAD_REACTORS");
            for (const OdDbObjectId& id : pRare->persistentReactors)
                pFiler->wrObjectId(330, id);
            pFiler->wrString(102, L"}");
        }
        if (!pRare->extensionDictionaryId.isNull()) {
            pFiler->wrString(102, L"{ACAD_XDICTIONARY");
            pFiler->wrObjectId(360, pRare->extensionDictionaryId);
            pFiler->wrString(102, L"}");
        }
    }
    pFiler->wrObjectId(330, m_ownerId);
}

void OdDbObject::dxfInFields(OdDbDxfFiler* pFiler)
{
    // The 102 groups bracket what other objects hold of this one. Only a
    // file sets them: a list cannot make an object another's reactor or
    // give it a dictionary, and its 330s inside brackets are no owner.
    enum class Bracket { kNone, kReactors, kDictionary, kOther };
    Bracket bracket = Bracket::kNone;
    const bool fromFile = pFiler->filerType() == OdDb::kFileFiler;
    if (fromFile && m_pRare) {
        m_pRare->appData.clear();
        m_pRare->persistentReactors.clear();
        m_pRare->extensionDictionaryId = OdDbObjectId();
    }
    odDxfReadGroups(pFiler, [&](int code) {
        if (code == 102) {
            const OdString text = pFiler->rdString();
            if (bracket == Bracket::kNone) {
                if (text == L"{ACAD_REACTORS")
                    bracket = Bracket::kReactors;
                else if (text == L"{ACAD_XDICTIONARY")
                    bracket = Bracket::kDictionary;
                else if (text.left(1) == L"{")
                    bracket = Bracket::kOther;
            } else if (text == L"}") {
                if (bracket == Bracket::kOther && fromFile)
                    rare().appData.read(pFiler, code);
                bracket = Bracket::kNone;
                return;
            }
            if (bracket == Bracket::kOther && fromFile)
                rare().appData.read(pFiler, code);
            return;
        }
        if (!fromFile)
            return;
        switch (bracket) {
        case Bracket::kReactors:
            if (code == 330) {
                const OdDbObjectId id = pFiler->rdObjectId();
                if (!id.isNull())
                    rare().persistentReactors.push_back(id);
            }
            break;
        case Bracket::kDictionary:
            if (code == 360)
                rare().extensionDictionaryId = pFiler->rdObjectId();
            break;
        case Bracket::kOther:
            rare().appData.read(pFiler, code);
            break;
        case Bracket::kNone:
            if (code == 330)
                m_ownerId = pFiler->rdObjectId();
            break;
        }
    });
}

void OdDbObject::addPersistentReactor(const OdDbObjectId& id)
{
    if (id.isNull())
        throw OdError(eInvalidInput, OdString(L"no object to add as a persistent reactor"));
    const std::vector<OdDbObjectId>& held = getPersistentReactors();
    if (std::find(held.begin(), held.end(), id) != held.end())
        return;
    assertWriteEnabled();
    rare().persistentReactors.push_back(id);
    notifyModified();
}

void OdDbObject::removePersistentReactor(const OdDbObjectId& id)
{
    if (!m_pRare)
        return;
    auto& held = m_pRare->persistentReactors;
    const auto found = std::find(held.begin(), held.end(), id);
    if (found == held.end())
        return;
    assertWriteEnabled();
    held.erase(found);
    notifyModified();
}

namespace {

// One application's extended data: its 1001 node, then its values.
struct XApp
{
    OdString name;
    std::vector<OdResBufPtr> nodes;
};

OdResBufPtr copyOf(const OdResBuf* pNode)
{
    OdResBufPtr pCopy = OdResBuf::newRb(pNode->restype());
    pCopy->copyFrom(pNode);
    return pCopy;
}

// Splits a chain into applications; with check, a value before the first
// application or a code that is no extended data is refused.
std::vector<XApp> splitXData(const OdResBuf* pChain, bool check)
{
    std::vector<XApp> apps;
    for (const OdResBuf* pNode = pChain; pNode; pNode = pNode->next().get()) {
        const int code = pNode->restype();
        if (code == -3 && apps.empty())
            continue;
        if (code == 1001) {
            const OdString name = pNode->getString();
            if (check && name.isEmpty())
                throw OdError(eInvalidInput, OdString(L"extended data names no application (1001)"));
            apps.push_back(XApp{name, {copyOf(pNode)}});
            continue;
        }
        if (check && apps.empty())
            throw OdError(eInvalidInput, OdString(L"extended data must start with its application's name (1001)"));
        if (check && odDbXDataKind(code) == OdDbXDataKind::kNone) {
            OdString text;
            text.format(L"group code %d is no extended data code (1000 to 1071)", code);
            throw OdError(eInvalidInput, text);
        }
        if (!apps.empty())
            apps.back().nodes.push_back(copyOf(pNode));
    }
    return apps;
}

OdResBufPtr joinXData(const std::vector<XApp>& apps)
{
    OdResBufPtr pHead;
    OdResBufPtr pLast;
    for (const XApp& app : apps) {
        for (const OdResBufPtr& pNode : app.nodes) {
            if (pLast.isNull())
                pHead = pNode;
            else
                pLast->setNext(pNode.get());
            pLast = pNode;
        }
    }
    if (!pLast.isNull())
        pLast->setNext(nullptr);
    return pHead;
}

} // namespace

OdResBufPtr OdDbObject::xData(const OdString& app) const
{
    std::vector<XApp> apps = splitXData(m_pRare ? m_pRare->pXData.get() : nullptr, false);
    if (!app.isEmpty()) {
        apps.erase(std::remove_if(apps.begin(), apps.end(),
                                  [&app](const XApp& held) { return held.name.iCompare(app) != 0; }),
                   apps.end());
    }
    return joinXData(apps);
}

void OdDbObject::setXData(const OdResBuf* pChain)
{
    // Checked before the change starts, so a refused chain changes nothing.
    splitXData(pChain, true);
    assertWriteEnabled();
    mergeXData(pChain, false);
    notifyModified();
}

void OdDbObject::mergeXData(const OdResBuf* pChain, bool registerMissing)
{
    const std::vector<XApp> incoming = splitXData(pChain, true);
    if (incoming.empty())
        return;
    const OdDbDatabase* pDb = database();
    const OdDbSymbolTablePtr pApps =
        pDb ? OdDbSymbolTable::cast(pDb->getRegAppTableId().openObject().get()) : OdDbSymbolTablePtr();
    if (!pApps.isNull()) {
        std::vector<OdString> missing;
        for (const XApp& app : incoming) {
            if (!pApps->has(app.name))
                missing.push_back(app.name);
        }
        if (!missing.empty() && !registerMissing) {
            throw OdError(eInvalidInput, OdString(L"extended data of an application the drawing has not registered (APPID): ")
                                             + missing.front());
        }
        for (const OdString& name : missing) {
            const OdDbSymbolTableRecordPtr pRecord = OdRxObjectImpl<OdDbRegAppTableRecord>::createObject();
            pRecord->setName(name);
            pApps->add(pRecord.get());
        }
    }
    std::vector<XApp> apps = splitXData(m_pRare ? m_pRare->pXData.get() : nullptr, false);
    for (const XApp& app : incoming) {
        const auto held = std::find_if(apps.begin(), apps.end(), [&app](const XApp& other) {
            return other.name.iCompare(app.name) == 0;
        });
        if (app.nodes.size() == 1) {
            if (held != apps.end())
                apps.erase(held);
        } else if (held != apps.end()) {
            *held = app;
        } else {
            apps.push_back(app);
        }
    }
    OdResBufPtr pJoined = joinXData(apps);
    if (m_pRare || !pJoined.isNull())
        rare().pXData = pJoined;
}

void OdDbObject::readXData(OdDbDxfFiler* pFiler)
{
    OdResBufPtr pHead;
    OdResBufPtr pLast;
    for (;;) {
        const int code = pFiler->nextItem();
        if (code == -3)
            continue;
        if (odDbXDataKind(code) == OdDbXDataKind::kNone && code != 1001) {
            if (code != OdDbDxfFiler::kEndOfData)
                pFiler->pushBackItem();
            break;
        }
        OdResBufPtr pNode = odDbReadXDataNode(pFiler, code);
        if (pLast.isNull())
            pHead = pNode;
        else
            pLast->setNext(pNode.get());
        pLast = pNode;
    }
    if (!pHead.isNull())
        mergeXData(pHead.get(), pFiler->filerType() == OdDb::kFileFiler);
}

void OdDbObject::writeXData(OdDbDxfFiler* pFiler) const
{
    if (!m_pRare || m_pRare->pXData.isNull())
        return;
    // A file goes on from the object's last group to the first 1001; a
    // list marks where the extended data starts.
    if (pFiler->filerType() != OdDb::kFileFiler)
        pFiler->wrString(-3, OdString());
    for (const OdResBuf* pNode = m_pRare->pXData.get(); pNode; pNode = pNode->next().get())
        odDbWriteXDataNode(pFiler, pNode, database());
}

void OdDbObject::assertWriteEnabled(bool autoUndo, bool recordModified)
{
    if (m_pRare && !m_pRare->reactors.empty()) {
        const auto reactors = m_pRare->reactors;
        for (const auto& pReactor : reactors)
            pReactor->openedForModify(this);
    }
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
    static const OdDbKeptGroups kNoGroups;
    const Rare* pRare = m_pRare.get();
    const std::vector<OdDbObjectId>& reactors = getPersistentReactors();
    pFiler->wrSoftPointerId(m_ownerId);
    pFiler->wrHardOwnershipId(extensionDictionary());
    pFiler->wrInt32(static_cast<OdInt32>(reactors.size()));
    for (const OdDbObjectId& id : reactors)
        pFiler->wrSoftPointerId(id);
    (pRare ? pRare->appData : kNoGroups).dwgOut(pFiler);
    odDbWriteXDataFiling(pFiler, pRare ? pRare->pXData.get() : nullptr, database());
}

void OdDbObject::dwgInFields(OdDbDwgFiler* pFiler)
{
    m_ownerId = pFiler->rdSoftPointerId();
    const OdDbObjectId dictionaryId = pFiler->rdHardOwnershipId();
    std::vector<OdDbObjectId> reactors(static_cast<std::size_t>(pFiler->rdInt32()));
    for (OdDbObjectId& id : reactors)
        id = pFiler->rdSoftPointerId();
    OdDbKeptGroups appData;
    appData.dwgIn(pFiler);
    OdResBufPtr pXData = odDbReadXDataFiling(pFiler);
    // An object that had none of it and gets none back stays without the
    // block.
    if (!m_pRare && dictionaryId.isNull() && reactors.empty() && appData.isEmpty()
        && pXData.isNull())
        return;
    Rare& held = rare();
    held.extensionDictionaryId = dictionaryId;
    held.persistentReactors.swap(reactors);
    held.appData = std::move(appData);
    held.pXData = pXData;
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

namespace {

// Counts the objects a state owns, as it is written: a copy can take the
// object's own entities and drop its dictionary, but it cannot own what
// the source owns.
class OwnershipCountingFiler : public OdDbMemoryDwgFiler
{
public:
    void wrSoftOwnershipId(const OdDbObjectId& id) override
    {
        m_nOwned += id.isNull() ? 0 : 1;
        OdDbMemoryDwgFiler::wrSoftOwnershipId(id);
    }
    void wrHardOwnershipId(const OdDbObjectId& id) override
    {
        m_nOwned += id.isNull() ? 0 : 1;
        OdDbMemoryDwgFiler::wrHardOwnershipId(id);
    }
    std::size_t owned() const { return m_nOwned; }

private:
    std::size_t m_nOwned = 0;
};

} // namespace

void OdDbObject::copyFrom(const OdRxObject* pSource)
{
    const auto* pObject = dynamic_cast<const OdDbObject*>(pSource);
    if (!pObject || pObject->isA() != isA()) {
        throw OdError(eNotThatKindOfClass,
                      isA()->name() + L" cannot copy "
                          + (pSource && pSource->isA() ? pSource->isA()->name() : OdString(L"nothing")));
    }
    if (pObject == this)
        return;
    if (database()) {
        throw OdError(eNotApplicable, isA()->name() + L" " + m_id.getHandle().ascii()
                                          + L" is in a drawing: only a new object takes a copy");
    }
    OwnershipCountingFiler filer;
    pObject->dwgOutFields(&filer);
    std::size_t ownable = pObject->extensionDictionary().isNull() ? 0 : 1;
    const OdDbOwnedEntities* pSourceOwned = pObject->ownedEntities();
    if (pSourceOwned)
        ownable += pSourceOwned->count() + (pSourceOwned->sequenceEndId().isNull() ? 0 : 1);
    if (filer.owned() > ownable) {
        throw OdError(eNotApplicable, isA()->name() + L" owns other objects, which a copy cannot share");
    }
    filer.seek(0, OdDb::kSeekFromStart);
    assertWriteEnabled();
    dwgInFields(&filer);
    m_ownerId = OdDbObjectId();
    if (m_pRare) {
        m_pRare->extensionDictionaryId = OdDbObjectId();
        m_pRare->persistentReactors.clear();
    }
    if (OdDbOwnedEntities* pOwned = owned())
        pOwned->holdCopiesOf(*pSourceOwned);
    notifyModified();
}
