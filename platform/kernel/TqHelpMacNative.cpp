#include "TqHelpMacNative.h"

#include "TqUtils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace {

NTqHelpMacNative::HelpOpener& opener()
{
    static NTqHelpMacNative::HelpOpener s_opener;
    return s_opener;
}

bool openPage(const QString& path)
{
    const QFileInfo page(path);
    return page.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(page.absoluteFilePath()));
}

} // namespace

bool NTqHelpMacNative::help_open_id(int topic, bool bTopicOnly)
{
    if (opener())
        return opener()(topic, bTopicOnly);
    const QString folder =
        QDir::cleanPath(CTqUtils::applicationDirPath() + QStringLiteral("/../Help"));
    if (topic > 0 && openPage(QStringLiteral("%1/%2.html").arg(folder).arg(topic)))
        return true;
    if (topic > 0 && bTopicOnly)
        return false;
    return openPage(folder + QStringLiteral("/index.html"));
}

NTqHelpMacNative::HelpOpener NTqHelpMacNative::SetHelpOpener(HelpOpener newOpener)
{
    return std::exchange(opener(), std::move(newOpener));
}
