#pragma once

#include <kit/TqExport.h>

class CTqDbExtension;
class CTqDbExtensionImpl;
class CTqDbRootExtension;
class CTqDbRootExtensionImpl;
class CTqGeExtension;
class CTqGeExtensionImpl;
class CTqRootExtension;
class CTqRootExtensionImpl;

// Installs the program's four kit hooks while the kit runs and takes them
// back at its stop. The hooks are plain objects owned here; the kit only
// borrows them between the two calls. Never instantiated: both operations
// are class-wide. GUI thread only.
class TQ_EXPORT CTqDDExtensionImpl
{
public:
    CTqDDExtensionImpl() = delete;

    // Database, geometry, database-root, root: each made, kept and handed
    // to its setter. A hook whose making fails lets the failure through;
    // those installed before it stay.
    static void OnDWGDirectInitialized();
    // In the same order: each setter told null, then the hook deleted. Safe
    // with any hook missing, and without an install before.
    static void OnDWGDirectUninitialized();

    static CTqDbExtensionImpl* DbExtension() { return s_pDbExtension; }
    static CTqGeExtensionImpl* GeExtension() { return s_pGeExtension; }
    static CTqDbRootExtensionImpl* DbRootExtension() { return s_pDbRootExtension; }
    static CTqRootExtensionImpl* RootExtension() { return s_pRootExtension; }

    // The kit's setters the two operations call: the kit's own unless a
    // test puts recording ones in (and back).
    struct KitSetters
    {
        void (*pDb)(CTqDbExtension*);
        void (*pGe)(CTqGeExtension*);
        void (*pDbRoot)(CTqDbRootExtension*);
        void (*pRoot)(CTqRootExtension*);
    };
    static KitSetters& Setters();

private:
    static CTqDbExtensionImpl* s_pDbExtension;
    static CTqGeExtensionImpl* s_pGeExtension;
    static CTqDbRootExtensionImpl* s_pDbRootExtension;
    static CTqRootExtensionImpl* s_pRootExtension;
};
