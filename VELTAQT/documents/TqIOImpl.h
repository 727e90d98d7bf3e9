#pragma once

#include <kit/TqExport.h>

#include <kernel/TqIO.h>

// Reading and writing the formats the kit does not read itself. DWF goes
// through the DWF library ("libTQDWFIO.so" beside the executable), opened
// on first use and closed by Unload; COLLADA has no library in this
// program, and the native format and SHP have no reader or writer: their
// reads are refused with an OdError(eUnsupportedFileFormat) that names the
// format, as the DWF library refuses DWF, and their writes fail, so nothing
// is ever taken for saved that was not written.
class TQ_EXPORT CTqIOImpl : public CTqIO
{
public:
    CTqIOImpl() = default;
    ~CTqIOImpl() override;

    CTqIOImpl(const CTqIOImpl&) = delete;
    CTqIOImpl& operator=(const CTqIOImpl&) = delete;

    CTqDatabasePtr ReadVYRFile(const CTqString& path, CTqFileData::VyrVersion& version) override;
    bool WriteVYRFile(OdDbDatabasePtr pDb, const CTqString& path,
                      CTqFileData::VyrVersion version) override;
    CTqDatabasePtr ReadDWFFile(const CTqString& path) override;
    bool WriteDWFFile(OdDbDatabasePtr pDb, const CTqString& path) override;
    CTqDatabasePtr ReadSHPFile(const CTqString& path) override;
    bool WriteSHPFile(OdDbDatabasePtr pDb, const CTqString& path) override;
    CTqDatabasePtr ReadCOLLADAFile(const CTqString& path) override;
    bool WriteCOLLADAFile(OdDbDatabasePtr pDb, const CTqString& path) override;

    // Opens the DWF library unless it is open; whether it is.
    bool LoadDWF();
    // The COLLADA library exists only in debugging sessions (DEBUGMODE2
    // bit 1), and not in this program at all.
    bool LoadCOLLADA();
    // No SHP or native-format reader comes with the program.
    bool LoadSHP() { return false; }
    bool LoadVYR() { return false; }
    // Closes the DWF library (kit stop); the next DWF use opens it again.
    void Unload() override;

    bool IsDWFLoaded() const { return m_pDWFLibrary != nullptr; }
    // The DWF library's file: beside the executable.
    static QString DWFLibraryPath();

private:
    void* m_pDWFLibrary = nullptr;        // dlopen handle
    void* m_pCOLLADALibrary = nullptr;    // dlopen handle
};
