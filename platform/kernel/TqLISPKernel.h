#pragma once

#include <kit/TqExport.h>

class CTqAPI;
class CTqLISP;

// The call-back interface of a document's LISP engine: the program's side of
// the bridge, through which the engine registers the commands its programs
// define ("C:" functions), switches commands on and off, loads native
// libraries and reaches the extension interface.
class TQ_EXPORT CTqLISPKernel
{
public:
    virtual ~CTqLISPKernel();

    // The document's side: starts the engine with the document's
    // extension-interface object once the document has its first drawing,
    // and shuts it down for good. A bridge without an engine of its own
    // does nothing.
    virtual void InitializeLISP(CTqAPI* pApi);
    virtual void UninitializeLISP();

    // 1 found (state 1 defines the command again, 0 undefines it, other
    // states change nothing), -1 not found.
    virtual int ZVCO_SetCommandState(const wchar_t* name, short state) = 0;
    // Registers name (upper-cased) as a command of the document's LISP
    // group, replacing one of that name. 0, or -1 for a null or empty name.
    virtual int ZVCO_RegisterCmd(const wchar_t* name, short type) = 0;
    // 0, or -1 for a null or empty name or one not registered.
    virtual int ZVCO_UnregisterCmd(const wchar_t* name) = 0;
    virtual int ZVCO_SetExtCmdHelp(const wchar_t* name, const wchar_t* helpFile,
                                   const wchar_t* helpKey) = 0;
    // A native library's handle, or null.
    virtual void* LoadLib(const wchar_t* name) = 0;
    // The drawing's ERRNO (74 without a drawing).
    virtual short GetZVERRNO() = 0;
    virtual void SetZVERRNO(short value) = 0;
    virtual CTqLISP* GetTqLisp() = 0;
    virtual CTqAPI* GetTqAPI() = 0;
    // Asked every few thousand steps while the engine evaluates, so that an
    // endless loop can be broken off: the program lets its pending events
    // through and answers whether the user asked for a break. True ends the
    // evaluation as cancelled.
    virtual bool PollUserBreak() = 0;
};
