#pragma once

#include <kit/OdGePoint2d.h>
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

    // One typed getter and setter per application-wide variable of the
    // program, in id order (get3DMSENSITIVITY, set3DMSENSITIVITY, ...,
    // getRIBBONSTATE, setRIBBONSTATE), generated from the variable table. A
    // setter takes its value by value; read-only variables have one too.
    // Among them: RENDERENGINE, which render engine draws the views, 0 to 5,
    // where any other value throws OdError_InvalidSysvarValue("RENDERENGINE")
    // and changes nothing; LANGUAGE, the user-interface language, which a
    // caller sets to its own value to make its dependants look at it again.
#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors) \
    virtual type get##NAME() const = 0;                           \
    virtual void set##NAME(type value) = 0;
#include <TqHostAppVariables.inc>

    // Puts every application-wide variable of the store back to its
    // default, with no check, event or undo record.
    virtual void SetVariablesDefault() = 0;

    // One line of a drawing check's report, for the user to read. The
    // report level says which part of the report the line belongs to; every
    // line is shown alike.
    virtual void auditPrintReport(OdAuditInfo* pAuditInfo, const OdString& line,
                                  int printDest) = 0;
};
