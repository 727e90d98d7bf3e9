#pragma once

#include <kit/TqExport.h>

#include "TqDatabase.h"
#include "TqFileData.h"
#include "TqString.h"

// Reading and writing the drawing formats the kit does not read itself:
// DWF, SHP, COLLADA and the program's native format. The shell implements
// it; the hub hands it out (CTqSystemServices::GetTqIO). A read gives null
// when the format cannot be read; a write answers whether the file was
// written.
class TQ_EXPORT CTqIO
{
public:
    virtual ~CTqIO();

    virtual CTqDatabasePtr ReadVYRFile(const CTqString& path, CTqFileData::VyrVersion& version) = 0;
    virtual bool WriteVYRFile(OdDbDatabasePtr pDb, const CTqString& path,
                              CTqFileData::VyrVersion version) = 0;
    virtual CTqDatabasePtr ReadDWFFile(const CTqString& path) = 0;
    virtual bool WriteDWFFile(OdDbDatabasePtr pDb, const CTqString& path) = 0;
    virtual CTqDatabasePtr ReadSHPFile(const CTqString& path) = 0;
    virtual bool WriteSHPFile(OdDbDatabasePtr pDb, const CTqString& path) = 0;
    virtual CTqDatabasePtr ReadCOLLADAFile(const CTqString& path) = 0;
    virtual bool WriteCOLLADAFile(OdDbDatabasePtr pDb, const CTqString& path) = 0;
    // Lets go of the format libraries it opened (kit stop), before the
    // modules that may still hold a drawing one of them read; the next use
    // opens them again. A service that opens none has nothing to let go.
    virtual void Unload() {}
};
