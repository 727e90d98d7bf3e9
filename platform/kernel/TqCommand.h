#pragma once

#include <kit/TqExport.h>

#include <kit/OdEdCommand.h>
#include <kit/OdString.h>

class CTqDocument;

// A command of the program in the kit's command stack. A command can be
// undefined (the UNDEFINE command): it stays registered but is no longer
// found by its plain name.
class TQ_EXPORT CTqCommand : public OdEdCommand
{
public:
    // The command-stack group of the LISP commands defined in pDocument:
    // each document has its own, so that a LISP command of one drawing is
    // not run in another. Empty for no document.
    static OdString GetLISPGroupName(const CTqDocument* pDocument);
    // The group of the commands built into the program.
    static OdString GetBuiltInGroupName();

    void undefine(bool bUndefine) { m_bUndefined = bUndefine; }
    bool isUndefined() const { return m_bUndefined; }

private:
    bool m_bUndefined = false;
};
