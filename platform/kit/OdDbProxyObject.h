#pragma once

#include "OdDbObject.h"

#include <string>
#include <utility>
#include <vector>

// An object of a kind the kit does not model, read from a drawing file: it
// keeps the name it was written under and its groups exactly as read, and
// writes them back unchanged. Its groups cannot be changed.
class OdDbProxyObject : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbProxyObject);

public:
    using Group = std::pair<int, std::string>;  // code and value as text

    // The DXF name the object was read under ("MESH", "XRECORD" ...).
    OdString originalDxfName() const { return m_originalDxfName; }
    const std::vector<Group>& groups() const { return m_groups; }
    // Takes the name and the groups after the name; the handle (5) and
    // owner (330) among them stay as read.
    void setOriginal(const OdString& dxfName, std::vector<Group> groups);

    // Writes the groups kept (a DXF file's filer takes them as text, other
    // filers as values of their codes' kinds), after the name (0) the
    // object has no class of its own for.
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    // The groups of an unmodelled object cannot be taken apart:
    // OdError(eNotApplicable) naming it.
    void dxfInFields(OdDbDxfFiler* pFiler) override;
    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;

private:
    OdString m_originalDxfName;
    std::vector<Group> m_groups;
};

using OdDbProxyObjectPtr = OdSmartPtr<OdDbProxyObject>;
