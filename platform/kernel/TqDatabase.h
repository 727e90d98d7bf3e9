#pragma once

#include <kit/OdEdCommandContext.h>
#include <kit/OdRxObject.h>

// Registration shells of the kernel's document and database classes. Kit
// start registers each class (rxInit) and kit stop unregisters it
// (rxUninit); the shell implements most of them. Their operations come
// with the issues that use them. Named after its first class; one file
// holds the group because each class is only its registration yet.

// The program's view of a drawing database.
class CTqDatabase : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqDatabase);
};

// Told about changes of a drawing database.
class CTqDatabaseReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqDatabaseReactor);
};

// An open drawing with its windows and command state.
class CTqDocument : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqDocument);
};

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
