#pragma once

#include "OdDbDxfGroups.h"
#include "OdString.h"
#include "OdTypes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// What a drawing read from a DXF file keeps of the file: its groups (each
// object keeps where its own are), so that objects saved unchanged are
// written back group for group, and groups the kit does not model survive
// a round trip. An object counts as unchanged while it is not modified
// (OdDbObject::isModified, cleared once the read is done).
struct OdDbDxfSource
{
    struct Span
    {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;      // one past the last group
        bool isEmpty() const { return begin == end; }
    };

    OdDbDxfGroups groups;
    OdString version;                                       // $ACADVER as read
    Span header;                                            // between 2 HEADER and 0 ENDSEC
    Span classes;                                           // between 2 CLASSES and 0 ENDSEC
    bool hasClasses = false;
    std::vector<Span> otherSections;                        // 0 SECTION .. 0 ENDSEC, whole
    // The BLOCK and ENDBLK groups of each block record, by the record's handle.
    std::unordered_map<OdUInt64, std::pair<Span, Span>> blockEnds;
    // The entities that follow an entity in the file and belong to it
    // (vertices, attributes, the sequence end), by the owner's handle.
    std::unordered_map<OdUInt64, std::vector<OdUInt64>> followers;
    std::vector<OdUInt64> objectOrder;                      // the OBJECTS section as read
    bool hasObjects = false;                                // an OBJECTS section was read
};
