#include "TqIconHandlerImpl.h"
#include "TqProgramIconHandler.h"

#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <QDir>
#include <QFileInfo>

#include <cmath>

CTqIconHandlerImpl tqIconHandler;

namespace {

// The file in the folder, or empty when there is none. An empty folder
// is no folder: it would otherwise send the name to the file system's root.
QString existingIn(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return QString();
    const QString path = QDir::cleanPath(folder + QDir::separator() + name);
    return QFileInfo::exists(path) ? path : QString();
}

double fractionOf(double size, double step)
{
    const double ratio = size / step;
    return std::fabs(std::trunc(ratio) - ratio);
}

} // namespace

QIcon& CTqIconHandlerImpl::GetIcon(const CTqString& name, int size,
                                   const CTqString& resourceFile)
{
    // Registered before the name is resolved: an icon that lives only in
    // this resource file is found once the file is registered.
    LoadIconResource(resourceFile);

    const QString resolved = GetIconNameBySize(name, size);
    const auto cached = m_cache.find(resolved);
    if (cached != m_cache.end())
        return cached.value();
    // The icon reads its file when it is first drawn.
    return m_cache.insert(resolved, resolved.isEmpty() ? QIcon() : QIcon(resolved)).value();
}

QString CTqIconHandlerImpl::GetIconNameBySize(const CTqString& name, int size) const
{
    const QString base = GetBaseIconName(name);
    if (base.isEmpty())
        return QString();

    // A small ribbon button draws its icon from the next larger variant.
    const double working =
        size == CTqUtils::GetRibbonSmallButtonSize() ? size + 4.0 : static_cast<double>(size);
    const QString suffix = GenerateSuffixBySize(fractionOf(working, 20.0),
                                                fractionOf(working, 24.0),
                                                fractionOf(working, 32.0));
    if (suffix.isEmpty())
        return base;

    const QFileInfo file(base);
    const QString candidate = QDir::cleanPath(file.path() + QDir::separator() + file.baseName()
                                              + suffix + file.suffix());
    return QFileInfo::exists(candidate) ? candidate : base;
}

QString CTqIconHandlerImpl::GetBaseIconName(const CTqString& name)
{
    QString unquoted = name.toQString();
    unquoted.remove(QLatin1Char('"'));
    if (unquoted.isEmpty())
        return QString();
    if (QFileInfo::exists(unquoted))
        return unquoted;

    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    if (!pFiles)
        return QString();

    QString found = existingIn(pFiles->GetCustomIconPath().toQString(), unquoted);
    if (!found.isEmpty())
        return found;
    for (const CTqString& folder : pFiles->GetSupportPath()) {
        found = existingIn(folder.toQString(), unquoted);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QString CTqIconHandlerImpl::GenerateSuffixBySize(double d20, double d24, double d32)
{
    if (d20 < d24 && d20 < d32)
        return QStringLiteral("-20.");
    if (d24 < d20 && d24 < d32)
        return QStringLiteral("-48.");
    return QString();
}

QIcon CTqIconHandlerImpl::LoadIcon(const CTqString& name, const CTqString& resourceFile)
{
    LoadIconResource(resourceFile);
    return QIcon(name.toQString());
}

void CTqIconHandlerImpl::LoadIconResource(const CTqString& resourceFile)
{
    if (resourceFile.isEmpty())
        return;
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices || !pServices->GetTqUI())
        return;
    // TODO(UI model): hand the file to CTqUIImpl::AddDynamicResource, which
    // registers each compiled resource file once; until then no resource
    // file is registered and only icon files on disk resolve.
}

CTqIconHandler& TqProgramIconHandler()
{
    return tqIconHandler;
}
