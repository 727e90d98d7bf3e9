#pragma once

#include <kit/OdString.h>

class OdAuditInfo;

// The program's side of the drawing kit's host services, as the kernel and
// the maker's libraries see it: the program-wide variables they read by
// name, and the report line of a drawing check. The shell's host services
// implement it beside the kit's OdDbHostAppServices; the services hub hands
// the one instance out while the kit runs.
class CTqHostAppServices
{
public:
    virtual ~CTqHostAppServices();

    // DEBUGMODE2: debug switches, one per bit.
    virtual int getDEBUGMODE2() const = 0;
    virtual void setDEBUGMODE2(int flags) = 0;
    // RENDERENGINE: which render engine draws the views, 0 to 5; any other
    // value throws OdError_InvalidSysvarValue("RENDERENGINE") and changes
    // nothing.
    virtual short getRENDERENGINE() const = 0;
    virtual void setRENDERENGINE(short engine) = 0;
    // LANGUAGE: the user-interface language. Setting it to its own value is
    // how a caller makes its dependants look at it again.
    virtual int getLANGUAGE() const = 0;
    virtual void setLANGUAGE(int language) = 0;
    // OPENGLTEXTURESIZEMAX: the largest texture edge, in pixels, the views
    // hand to OpenGL.
    virtual int getOPENGLTEXTURESIZEMAX() const = 0;
    virtual void setOPENGLTEXTURESIZEMAX(int size) = 0;

    // One line of a drawing check's report, for the user to read. The
    // report level says which part of the report the line belongs to; every
    // line is shown alike.
    virtual void auditPrintReport(OdAuditInfo* pAuditInfo, const OdString& line,
                                  int printDest) = 0;
};
