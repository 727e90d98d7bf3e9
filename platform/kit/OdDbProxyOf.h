#pragma once

#include "OdString.h"

#include <string>
#include <utility>
#include <vector>

class OdDbDwgFiler;
class OdDbDxfFiler;

// What an object or entity of a kind the kit does not model holds, over its
// base (OdDbObject or OdDbEntity): the name it was read under and its groups
// exactly as read, written back unchanged. Its groups cannot be changed.
// Defined for the two bases only (OdDbProxyOf.cpp).
template <class Base>
class OdDbProxyOf : public Base
{
public:
    using Group = std::pair<int, std::string>;  // code and value as text (UTF-8)

    // The DXF name it was read under ("MESH", "XRECORD" ...).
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
