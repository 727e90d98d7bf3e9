#pragma once

#include "OdRxClassMacros.h"

// Run-time members of the drawing's object classes. They register under the
// names drawings know them by ("AcDbLine"), with their DXF name ("LINE"), so
// that a class can be found from a file's groups and a host can put a
// subclass in its place under the same key.
template <class T>
OdRxObjectPtr odDbCreateImpl()
{
    return OdRxObjectImpl<T>::createObject();
}

#define ODDB_DEFINE_INIT_MEMBERS(ClassName, ParentClass, Constructor, RuntimeName, DxfName) \
    void ClassName::rxInit()                                                                \
    {                                                                                       \
        newOdRxClass(RuntimeName, ParentClass::desc(), Constructor, 0, 0, 0, DxfName,       \
                     OdString::kEmpty, &ClassName::s_pDesc);                                \
    }

#define ODDB_DEFINE_MEMBERS(ClassName, ParentClass, RuntimeName, DxfName)                   \
    ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentClass)                                        \
    OdRxObjectPtr ClassName::pseudoConstructor() { return odDbCreateImpl<ClassName>(); }    \
    ODDB_DEFINE_INIT_MEMBERS(ClassName, ParentClass, &ClassName::pseudoConstructor,         \
                             RuntimeName, DxfName)

#define ODDB_DEFINE_ABSTRACT_MEMBERS(ClassName, ParentClass, RuntimeName)                   \
    ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentClass)                                        \
    OdRxObjectPtr ClassName::pseudoConstructor()                                            \
    {                                                                                       \
        throw OdError(eNotApplicable, OdString(RuntimeName));                               \
    }                                                                                       \
    ODDB_DEFINE_INIT_MEMBERS(ClassName, ParentClass, nullptr, RuntimeName, OdString::kEmpty)
