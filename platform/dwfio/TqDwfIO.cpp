// The DWF library's two operations, exported under their C++ names. DWF
// is a format this program does not read or write: reading raises an error
// that says so, writing fails with the same words on the command line.
#include <kernel/TqDatabase.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>
#include <kit/TqExport.h>

#include <QString>

namespace {

const QString kNoDwf = QStringLiteral("DWF files cannot be read or written by this program.");

} // namespace

TQ_EXPORT CTqDatabasePtr DWFIO_READDWFFILE(const wchar_t* /*path*/)
{
    throw OdError(OdString(kNoDwf));
}

TQ_EXPORT bool DWFIO_WRITEDWFFILE(OdDbDatabase* /*pDb*/, const wchar_t* /*path*/)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(kNoDwf));
    return false;
}
