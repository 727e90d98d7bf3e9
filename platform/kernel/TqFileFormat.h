#pragma once

#include <kit/TqExport.h>

#include <QString>
#include <QStringList>

// Which code reads a drawing file of a format.
enum class ETqFileReader
{
    kKit,       // the drawing kit's reader (and its recovery)
    kDwf,       // the import service's DWF reader
    kShp,       // the import service's shape reader
    kCollada,   // the import service's COLLADA reader
    kNative,    // the import service's reader of the program's own format
};

// One format of drawing files, named by its suffix: which code reads it and
// which file type (CTqFileData::FileType) a file of it is recorded as when
// it is opened, recovered or saved. Every place that picks a format from a
// file name reads this one table, so that opening, recovering and saving
// agree on what a suffix means.
struct CTqFileFormat
{
    static constexpr int kNotRecoverable = -2;
    static constexpr int kNotWritten = -1;

    const char* suffix;   // lower case, without its dot
    ETqFileReader reader;
    int openType;         // recorded when a file is opened (-1: none of CTqFileData's)
    int recoverType;      // recorded when it is recovered, or kNotRecoverable
    int saveType;         // what a drawing is saved as under it, or kNotWritten
    // Read only while the debugging switch for experimental readers is on.
    bool bExperimental;
    // A file named with it is taken for what its name says; a file of any
    // other suffix is looked into (TqGuessFileFormat) before a recovery.
    bool bTrustedSuffix;
};

// The format of a file by its suffix (any case, no dot); null for a suffix
// of no format. The native format is found first and only while the
// resources enable it, under "qcd" and under the resources' own extension;
// otherwise its suffixes name no format.
TQ_EXPORT const CTqFileFormat* TqFileFormatForSuffix(const QString& suffix);

// Whether a file of the suffix (any case, no dot) is in the program's native
// format: its own extension or "qcd", while the format is enabled.
bool TqIsNativeSuffix(const QString& suffix);

// The suffixes of the formats whose files are taken for what their name
// says (bTrustedSuffix), in the table's order.
TQ_EXPORT QStringList TqTrustedFileSuffixes();

// The format the first 100 bytes of the file suggest ("dwg", "dxf", "dwf" or
// "vyr"); false, with format empty, when they suggest none or the file
// cannot be read. A guess only: letters and digits are kept and searched for
// the marks of each format, so it is for files whose suffix says nothing.
TQ_EXPORT bool TqGuessFileFormat(const QString& path, QString& format);
