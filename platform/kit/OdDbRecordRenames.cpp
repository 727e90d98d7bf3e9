#include "OdDbRecordRenames.h"

#include "OdCharMapper.h"
#include "OdDbDxfGroups.h"

namespace {

bool isDrawnSection(std::string_view section)
{
    return section == "ENTITIES" || section == "BLOCKS";
}

// Whether text (in codePage) names the record: its length in bytes first,
// which is never below the name's in characters.
bool isName(std::string_view text, OdCodePageId codePage, const OdString& name)
{
    if (text.size() < static_cast<std::size_t>(name.getLength()))
        return false;
    return OdCharMapper::decode(text, codePage).iCompare(name.c_str()) == 0;
}

} // namespace

bool OdDbRecordRenames::namesRecord(Table table, std::string_view section, std::string_view dxfName,
                                    int code, bool inEmbedded)
{
    switch (table) {
    case kLayer:
        return code == 8 && isDrawnSection(section);
    case kLinetype:
        return code == 6 && (isDrawnSection(section) || (section == "TABLES" && dxfName == "LAYER"));
    case kTextStyle:
        return code == 7 && isDrawnSection(section) && !inEmbedded;
    case kDimStyle:
        return code == 3 && isDrawnSection(section)
               && (dxfName == "DIMENSION" || dxfName == "ARC_DIMENSION" || dxfName == "LARGE_RADIAL_DIMENSION"
                   || dxfName == "LEADER" || dxfName == "TOLERANCE");
    }
    return false;
}

void OdDbRecordRenames::renameIn(OdDbDxfGroups& groups, Table table, const OdString& oldName,
                                 const OdString& newName)
{
    const std::string newText = OdCharMapper::encode(newName, groups.codePage());
    std::string section;
    std::string dxfName;
    bool inEmbedded = false;
    std::string scratch;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int code = groups.code(i);
        if (code == 0) {
            dxfName = groups.text(i);
            inEmbedded = false;
            continue;
        }
        if (code == 2 && dxfName == "SECTION") {
            section = groups.text(i);
            continue;
        }
        if (code == 101) {
            inEmbedded = true;
            continue;
        }
        if (namesRecord(table, section, dxfName, code, inEmbedded)
            && isName(groups.textIn(i, scratch), groups.codePage(), oldName))
            groups.replaceText(i, newText);
    }
}

void OdDbRecordRenames::renameIn(std::vector<Group>& groups, std::string_view dxfName, Table table,
                                 const OdString& oldName, const OdString& newName)
{
    const std::string newText = newName.toUtf8();
    bool inEmbedded = false;
    for (auto& [code, text] : groups) {
        inEmbedded = inEmbedded || code == 101;
        if (namesRecord(table, "ENTITIES", dxfName, code, inEmbedded) && isName(text, CP_UTF_8, oldName))
            text = newText;
    }
}
