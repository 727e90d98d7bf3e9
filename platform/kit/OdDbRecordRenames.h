#pragma once

#include "OdString.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class OdDbDxfGroups;

// Carries the rename of a layer, linetype, text style or dimension style
// into the groups kept as read that name it by name: those of objects
// written back unchanged, and those of entities the kit does not model.
// Modelled objects hold their records by id and write the new name
// themselves. A group names a record by its code and where it stands: 8 a
// layer and 6 a linetype in an entity (6 also in a layer), 7 a text style
// in an entity outside an embedded object, 3 a dimension style in a
// dimension, leader or tolerance. Names match with letter case ignored, as
// records are found by them; a group naming another record stays as read.
class OdDbRecordRenames
{
public:
    enum Table
    {
        kLayer,
        kLinetype,
        kTextStyle,
        kDimStyle,
    };

    // Whether group code of a record read under dxfName in the section
    // (TABLES, BLOCKS, ENTITIES ...) names a record of table; inEmbedded:
    // the group follows a 101 marker in its record.
    static bool namesRecord(Table table, std::string_view section, std::string_view dxfName, int code,
                            bool inEmbedded);

    // Every group of a file's groups (text in its code page) that names
    // oldName in table is given newName.
    static void renameIn(OdDbDxfGroups& groups, Table table, const OdString& oldName, const OdString& newName);

    // The same in the groups of one record of the ENTITIES or BLOCKS
    // section read under dxfName, text in UTF-8.
    using Group = std::pair<int, std::string>;
    static void renameIn(std::vector<Group>& groups, std::string_view dxfName, Table table,
                         const OdString& oldName, const OdString& newName);
};
