#pragma once

#include <kit/TqExport.h>

#include <kit/TqDbExtension.h>

// The program's database hook, installed while the kit runs. So far it
// answers the file name of the program's drawings; the switches saving sets
// (ActualWriteFileName, SuppressWriteFileEvents) are the base's.
class TQ_EXPORT CTqDbExtensionImpl : public CTqDbExtension
{
public:
    // The path of the drawing's file record for the program's drawings;
    // empty for any other drawing.
    OdString getFilename(const OdDbDatabase* pDb) const override;
};
