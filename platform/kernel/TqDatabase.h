#pragma once

#include <kit/OdCodePageId.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDate.h>
#include <kit/OdDbObjectId.h>
#include <kit/OdEdCommandContext.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>
#include <kit/OdRxObject.h>
#include <kit/OdString.h>

// The kernel's drawing database, and the registration shells of the
// document classes: kit start registers each class (rxInit) and kit stop
// unregisters it (rxUninit); the shell implements most of them. The
// document classes' operations, and their own files, come with the
// documents.

// The program's drawing database: the kit's database with the program's
// per-drawing variables and the kit variables the program takes over. One
// typed getter and setter per such variable, generated from the variable
// table (getCIRCLERAD, setCIRCLERAD ...). A setter returns false when it
// refuses the value, and never throws for a refusal; read-only variables
// have a setter too, for the program's own use.
class CTqDatabase : public OdDbDatabase
{
    ODRX_DECLARE_MEMBERS(CTqDatabase);

public:
#define TQ_DATABASE_ACCESSORS(id, NAME, text, code, type, ...) \
    virtual type get##NAME() const = 0;                       \
    virtual bool set##NAME(type value) = 0;
#define TQ_SYSVAR_drawing TQ_DATABASE_ACCESSORS
#define TQ_SYSVAR_quasi TQ_DATABASE_ACCESSORS
#include <TqSysVarTable.inc>
#undef TQ_DATABASE_ACCESSORS
};

using CTqDatabasePtr = OdSmartPtr<CTqDatabase>;

// Walks the open documents.
class CTqDocumentIterator : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqDocumentIterator);
};

// Told when documents open, close and switch.
class CTqDocumentManagerReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqDocumentManagerReactor);
};

// Told when layouts are added, renamed and switched.
class CTqLayoutManagerReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqLayoutManagerReactor);
};

// A document's command context.
class CTqCommandContext : public OdEdCommandContext
{
    ODRX_DECLARE_MEMBERS(CTqCommandContext);
};

// Keeps a drawing's undo records.
class CTqUndoController : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqUndoController);
};

// Writes and reads object data as result buffers.
class CTqBagFiler : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqBagFiler);
};

// The kernel's bag filer.
class CTqBagFilerImpl : public CTqBagFiler
{
    ODRX_DECLARE_MEMBERS(CTqBagFilerImpl);
};

// A path to a sub-entity inside nested blocks.
class CTqSubentPath : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqSubentPath);
};

// A sub-entity path as a run-time object.
class CTqSubentRxPath : public CTqSubentPath
{
    ODRX_DECLARE_MEMBERS(CTqSubentRxPath);
};
