#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdString.h"

#include <map>
#include <vector>

class OdRxClass;
using OdRxClassPtr = OdSmartPtr<OdRxClass>;

// Makes a new instance of a class: a class's pseudo-constructor.
using OdPseudoConstructorType = OdRxObjectPtr (*)();

// A registered run-time class: its name, its parent, how to create an
// instance, and the protocol extensions attached to it. Classes exist only
// through newOdRxClass and live in odrxClassDictionary() until
// deleteOdRxClass; a pointer kept after that still answers its name and
// parent but refuses to create.
class TQ_EXPORT OdRxClass : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdRxClass);

public:
    OdRxClass() = default;
    ~OdRxClass() override;

    const OdString& name() const { return m_name; }
    virtual OdRxClass* myParent() const { return m_pParent.get(); }
    const OdString& dxfName() const { return m_dxfName; }
    const OdString& appName() const { return m_appName; }
    int dwgVersion() const { return m_nDwgVersion; }
    int maintenanceVersion() const { return m_nMaintVersion; }
    // The drawing version the class's objects are filed for, and in
    // *pMaintVersion its maintenance release.
    virtual int getClassVersion(int* pMaintVersion = nullptr) const;
    virtual int proxyFlags() const { return m_nProxyFlags; }
    virtual int customFlags() const { return 0; }
    // True for a class made by newOdRxClass and not yet deleted; a class
    // object written by hand (below) answers false.
    bool isRegistered() const { return m_bRegistered; }

    // True for this class and every class below it.
    bool isDerivedFrom(const OdRxClass* pOther) const;

    // A new instance through the current pseudo-constructor. Throws
    // OdError eNotRegistered once the class is unregistered and
    // eNotApplicable when the class has no constructor (an abstract class).
    virtual OdRxObjectPtr create() const;

    OdPseudoConstructorType constructor() const { return m_pConstructor; }
    // Replaces the pseudo-constructor, so create() (and createObject() of
    // the class) makes instances of a subclass. Setting back the constructor
    // that was replaced undoes the last replacement; unregistering the class
    // whose own constructor was put here restores the one it replaced.
    virtual void setConstructor(OdPseudoConstructorType pConstructor);

    // Attaches a protocol extension for pProtocolClass and returns the one
    // it replaces. Subclasses inherit it unless they attach their own.
    OdRxObjectPtr addX(OdRxClass* pProtocolClass, OdRxObject* pExtension);
    // This class's extension for the protocol, else its nearest base's.
    OdRxObjectPtr getX(const OdRxClass* pProtocolClass) const;
    // Detaches this class's own extension and returns it (null if none).
    OdRxObjectPtr delX(OdRxClass* pProtocolClass);

    // The class name (lets a class sort and compare like other entries).
    OdRx::Ordering comparedTo(const OdRxObject* pOther) const override;

protected:
    // For a class object written by hand: a subclass that answers create()
    // and the other virtuals itself, and that its owner puts into
    // odrxClassDictionary() and takes out again. It has no constructor and
    // is not in the kit's registry, so kit stop leaves it alone.
    OdRxClass(const OdString& name, OdRxClass* pParent, const OdString& dxfName,
              const OdString& appName);

private:
    friend OdRxClass* newOdRxClass(const OdString&, OdRxClass*, OdPseudoConstructorType, int, int,
                                   int, const OdString&, const OdString&, OdRxClass**);
    friend void deleteOdRxClass(OdRxClass*);
    friend class OdRxKitState;

    struct Extension
    {
        OdRxClassPtr pProtocol;     // held so a key is never a reused address
        OdRxObjectPtr pObject;
    };
    struct Replacement
    {
        OdPseudoConstructorType pPrevious;
        OdPseudoConstructorType pInstalled;
    };

    void restoreConstructorOf(OdPseudoConstructorType pRemoved);

    OdString m_name;
    OdRxClassPtr m_pParent;
    OdString m_dxfName;
    OdString m_appName;
    int m_nDwgVersion = 0;
    int m_nMaintVersion = 0;
    int m_nProxyFlags = 0;
    OdPseudoConstructorType m_pOwnConstructor = nullptr;
    OdPseudoConstructorType m_pConstructor = nullptr;
    std::vector<Replacement> m_replacements;
    std::map<const OdRxClass*, Extension> m_extensions;
    OdRxClass** m_ppDescSlot = nullptr;
    bool m_bRegistered = false;
};

// Registers a class under its name in odrxClassDictionary(). Throws OdError
// eAlreadyRegistered when the name is taken, eNotRegistered when pParent is
// null for any class but the root, and eInvalidInput while the kit is
// stopped. ppDescSlot, when given, is the class's desc() storage: the kit
// sets it here and clears it when the class goes, also when the kit stops.
TQ_EXPORT OdRxClass* newOdRxClass(const OdString& name, OdRxClass* pParent,
                        OdPseudoConstructorType pConstructor = nullptr, int dwgVersion = 0,
                        int maintVersion = 0, int proxyFlags = 0,
                        const OdString& dxfName = OdString::kEmpty,
                        const OdString& appName = OdString::kEmpty,
                        OdRxClass** ppDescSlot = nullptr);

// Unregisters a class: drops its dictionary entry (when the entry is still
// this class), its protocol extensions, and every constructor replacement it
// made. Throws OdError eNotRegistered for null or an unregistered class.
TQ_EXPORT void deleteOdRxClass(OdRxClass* pClass);

// A new object of the class registered under className, or null when no
// class has that name.
TQ_EXPORT OdRxObjectPtr odrxCreateObject(const OdString& className);

// What ClassName::createObject() runs: the class registered under the name
// of pClass (a subclass put over it in the dictionary wins), else pClass.
// Throws OdError eNotRegistered naming className when pClass is null.
TQ_EXPORT OdRxObjectPtr odrxCreateByClass(const OdRxClass* pClass, const OdChar* className);
