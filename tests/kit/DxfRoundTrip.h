#pragma once

#include <kit/OdDbDatabase.h>

#include <QString>

#include <string>
#include <vector>

class OdDbHostAppServices;

// Opens a DXF file with the kit and saves it twice: once as read, and once
// after every entity (vertices and attributes too) was changed, so that each
// is written from what the kit holds of it rather than from the groups read.
// The two saves are what a user gets from opening a file and saving it,
// before and after editing it.
struct DxfRoundTrip
{
    bool recover = false;                       // open in recovery mode
    OdDb::SaveType type = OdDb::kDxf;
    OdDb::DwgVersion version = OdDb::kDHL_CURRENT;

    // Empty when both files were written; else what failed. A recovery's
    // report lines go to *pRecoveryReport when given.
    std::string run(OdDbHostAppServices& host, const QString& input, const QString& plain,
                    const QString& changed, std::vector<OdString>* pRecoveryReport = nullptr) const;
};

// Marks every entity of the drawing changed; gives how many.
int TqChangeEveryEntity(OdDbDatabase* pDb);
