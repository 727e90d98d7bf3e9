#pragma once

#include <kit/TqExport.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdEditorReactor.h>

#include <vector>

class OdRxObject;

// The program's editor: the kit's editor with the kernel's extras. At kit
// start the shell creates one (createObject), copies the kit editor's
// reactors into it and puts it in the system registry in the kit editor's
// place; at stop it copies its reactors back and clears itself.
class TQ_EXPORT CTqEditor : public OdEditorImpl
{
    ODRX_DECLARE_MEMBERS(CTqEditor);

public:
    // Adds the reactors of pSource that this editor lacks, in pSource's
    // order; CopyTo does the same the other way. Throw OdError eInvalidInput
    // for null.
    void CopyFrom(const OdEditorImpl* pSource);
    void CopyTo(OdEditorImpl* pTarget) const;
    // Drops every reactor.
    void Clear();

    // Whether an entry of a reactor list is empty.
    static bool isNull(const OdRxObject* pEntry);

    // The veto handshake over a list of reactors (empty entries skipped):
    // AllowVeto lets each reactor veto (its byte's kVetoAllowed bit) and
    // answers true; IsVeto answers whether any reactor vetoed and clears
    // every reactor's byte, so a veto is reported once.
    static bool AllowVeto(const std::vector<OdEditorReactorPtr>& reactors);
    static bool IsVeto(const std::vector<OdEditorReactorPtr>& reactors);
    // The same over this editor's reactors.
    bool AllowVeto();
    bool IsVeto();
};

using CTqEditorPtr = OdSmartPtr<CTqEditor>;
