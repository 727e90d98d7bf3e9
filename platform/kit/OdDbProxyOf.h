#pragma once

#include "TqExport.h"

#include "OdDbRecordRenames.h"
#include "OdString.h"

#include <string>
#include <utility>
#include <vector>

class OdDbDwgFiler;
class OdDbDxfFiler;

// What an object or entity of a kind the kit does not model holds, over its
// base (OdDbObject or OdDbEntity): the name it was read under and its groups
// exactly as read, written back unchanged while it is unchanged. What the
// base models is taken from those groups too: the extended data, extension
// dictionary and reactors, and an entity's layer, colour and other common
// properties, wherever they stand in the record. Once changed, what the
// base models replaces the groups it came from where it differs from what
// was read (an entity's common groups go under "100 AcDbEntity"); the other
// groups stay as read. Defined for the two bases only (OdDbProxyOf.cpp).
template <class Base>
class TQ_EXPORT OdDbProxyOf : public Base
{
public:
    using Group = std::pair<int, std::string>;  // code and value as text (UTF-8)

    // The DXF name it was read under ("MESH", "XRECORD" ...).
    OdString originalDxfName() const { return m_originalDxfName; }
    const std::vector<Group>& groups() const { return m_groups; }
    // Takes the name and the groups after the name; the handle (5) and
    // owner (330) among them stay as read. The object must be in its
    // drawing already: names of layers and applications resolve there (and
    // are made there when missing, as reading a file does). Groups the base
    // cannot take leave the base as it was; the groups are kept whole.
    void setOriginal(const OdString& dxfName, std::vector<Group> groups);
    // The groups a DXF file gets: groups() while the object is unchanged.
    std::vector<Group> groupsToWrite() const;
    // A record of the drawing was renamed: the groups that name it (an
    // entity's, OdDbRecordRenames) name it anew, changed or not. Nothing
    // for an object.
    void renameRecord(OdDbRecordRenames::Table table, const OdString& oldName, const OdString& newName);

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
    // What the base models, as the groups it writes (text as in a file).
    std::vector<Group> commonGroups() const;
    std::vector<Group> xdataGroups() const;

    OdString m_originalDxfName;
    std::vector<Group> m_groups;
    // commonGroups() and xdataGroups() right after the groups were taken:
    // a change leaves the groups as read where these still match.
    std::vector<Group> m_commonAsRead;
    std::vector<Group> m_xdataAsRead;
};
