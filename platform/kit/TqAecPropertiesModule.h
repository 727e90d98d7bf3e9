#pragma once

#include "TqExport.h"

#include "OdRxModule.h"

// The "TqAecProperties" module: the properties the program offers for the
// kit's AEC objects. An AEC family is present while one of its base modules
// is loaded; the program's AEC module loader tells this module when a family
// arrives and when it is about to go, by its family bit (1 "AecBase",
// 2 "AecArchBase", 4 "AecStructureBase", 8 "AecArchDACHBase"). It keeps the
// bits of the families present; unloading forgets them all.
// TODO(AEC objects): the properties of each family's objects, once the kit
// has AEC object classes.
class TQ_EXPORT CTqAecPropertiesModule : public OdRxModule
{
    ODRX_DECLARE_MEMBERS(CTqAecPropertiesModule);

public:
    void initApp() override;
    void uninitApp() override;

    virtual void OnAecModuleLoaded(int familyBit);
    virtual void OnAecModuleUnloading(int familyBit);

    // The bits of the families told present and not yet told gone.
    int families() const { return m_families; }

private:
    int m_families = 0;
};

using CTqAecPropertiesModulePtr = OdSmartPtr<CTqAecPropertiesModule>;
