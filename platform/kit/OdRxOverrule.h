#pragma once

#include "TqExport.h"

#include "OdRxObject.h"

#include <vector>

class OdRxClass;

// Changes how objects of a class behave without deriving from the class: an
// overrule registered on a class applies to objects of that class and of its
// subclasses, while overruling is switched on. Registrations last until they
// are removed or the kit stops; the switch is off after every kit start.
class TQ_EXPORT OdRxOverrule : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdRxOverrule);

public:
    // Whether this overrule wants pSubject; all of them unless overridden.
    virtual bool isApplicable(const OdRxObject* pSubject) const;

    // Registers pOverrule on pClass, behind the overrules already there
    // (bAddAtLast) or in front of them. Throws OdError eInvalidInput for a
    // null argument and eAlreadyRegistered when it is registered there.
    static void addOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule, bool bAddAtLast = false);
    // False when it was not registered on pClass.
    static bool removeOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule);
    static void setIsOverruling(bool bIsOverruling);
    static bool isOverruling();

    // The overrules registered exactly on pClass, first one first.
    static std::vector<OdSmartPtr<OdRxOverrule>> overrulesOf(const OdRxClass* pClass);
    // What applies to pSubject now: none while overruling is off; else the
    // overrules of kind pOverruleClass (any kind when null) registered on
    // its class and then on its bases, that find it applicable.
    static std::vector<OdSmartPtr<OdRxOverrule>> overrulesFor(const OdRxObject* pSubject,
                                                             const OdRxClass* pOverruleClass);

    // Kit stop: every registration goes and the switch is off.
    static void removeAll();
};

using OdRxOverrulePtr = OdSmartPtr<OdRxOverrule>;
