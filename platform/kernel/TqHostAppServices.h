#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <kit/OdDbHostAppServices.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdString.h>

class CTqSettings;
class OdAuditInfo;

// The program's drawing-kit host services, as the kernel and the maker's
// libraries see them: the kit's host services with the program-wide
// variables of the program, and the report line of a drawing check. The
// shell implements it; the services hub hands the one instance out while the
// kit runs.
class TQ_EXPORT CTqHostAppServices : public OdDbHostAppServices
{
public:
    // How a variable name reached the program, for isSysVarAllowed.
    enum InputMode {
        kInputCommandLine = 0,   // typed or sent as command text
        kInputTransparent,       // typed inside a running command
        kInputLisp,              // read or written by a LISP or DIESEL expression
        kInputProgramming        // read or written through the extension interface
    };

    ~CTqHostAppServices() override;

    // One typed getter and setter per application-wide variable of the
    // program, in id order (get3DMSENSITIVITY, set3DMSENSITIVITY, ...,
    // getRIBBONSTATE, setRIBBONSTATE), generated from the variable table. A
    // setter takes its value by value; read-only variables have one too. A
    // value the variable's rule refuses throws OdError_InvalidSysvarValue
    // with the variable's name and changes nothing; the value the variable
    // holds is always taken. LANGUAGE, the user-interface language, is set
    // to its own value by a caller that wants its dependants to look at it
    // again.
#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors, ...) \
    virtual type get##NAME() const = 0;                           \
    virtual void set##NAME(type value) = 0;
#include <TqHostAppVariables.inc>

    // The kernel's questions about variable names. The program keeps no
    // alias table they consult: every variable is known, and stored in the
    // settings, under its own name.
    // Whether name may be used when it arrives the given way.
    virtual bool isSysVarAllowed(const CTqString& name, InputMode mode) const = 0;
    // The variable name behind name.
    virtual CTqString getRawName(const CTqString& name) const = 0;
    // The settings key the variable name is stored under.
    virtual CTqString getKvName(const CTqString& name) const = 0;
    // The variable an alias stands for.
    virtual CTqString translateAlias(const CTqString& name) const = 0;

    // Puts every application-wide variable of the store back to its
    // default, with no check, event or undo record.
    virtual void SetVariablesDefault() = 0;

    // The application-wide variables of a profile, in its settings group
    // "variables". Loading reads the program's own variables straight into
    // the store and hands the kit-declared ones to their checked setters,
    // which may refuse a value; saving writes every persisted variable.
    virtual void LoadVariables(CTqSettings* pSettings) = 0;
    virtual void SaveVariables(CTqSettings* pSettings) = 0;

    // One line of a drawing check's report, for the user to read. The
    // report level says which part of the report the line belongs to; every
    // line is shown alike.
    virtual void auditPrintReport(OdAuditInfo* pAuditInfo, const OdString& line,
                                  int printDest) = 0;

    // The program's copies of the two kit-declared variables whose kit
    // accessors cannot be overridden. They hide the kit's own accessors of
    // the kit's fields, which by-name access and profile loading use.
    virtual unsigned int getVerticalApplicationsMode() const = 0;
    virtual void setVerticalApplicationsMode(unsigned int mode) = 0;
    virtual bool getPersistentUndoMode() const = 0;
    virtual void setPersistentUndoMode(bool bOn) = 0;
};
