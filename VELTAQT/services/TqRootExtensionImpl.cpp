#include "TqRootExtensionImpl.h"

#include "TqSystemServicesImpl.h"

#include <kernel/TqEditor.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqModule.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdString.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

std::vector<OdEditorReactorPtr> ProgramReactors(const std::vector<OdEditorReactorPtr>& reactors)
{
    std::vector<OdEditorReactorPtr> result;
    for (const OdEditorReactorPtr& pReactor : reactors) {
        if (!CTqEditor::isNull(pReactor) && dynamic_cast<const CTqEditorReactor*>(pReactor.get()))
            result.push_back(pReactor);
    }
    return result;
}

} // namespace

bool CTqRootExtensionImpl::AllowVeto(const std::vector<OdEditorReactorPtr>& reactors)
{
    return CTqEditor::AllowVeto(ProgramReactors(reactors));
}

bool CTqRootExtensionImpl::IsVeto(const std::vector<OdEditorReactorPtr>& reactors)
{
    return CTqEditor::IsVeto(ProgramReactors(reactors));
}

QString CTqRootExtensionImpl::LogFilePath()
{
    const QString folder =
        CTqSystemServicesImpl::ProfileTempPath().toQString();
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QLatin1String(kLogFileName));
}

QString CTqRootExtensionImpl::LogLine(const QString& time, const OdChar* message,
                                      const OdChar* file, const OdChar* line)
{
    QString text = time;
    if (file)
        text += QStringLiteral("\tFile %1").arg(OdString(file).toQString());
    if (line)
        text += QStringLiteral("\tLine %1").arg(OdString(line).toQString());
    text += QStringLiteral("\t%1").arg(OdString(message).toQString());
    return text + QLatin1Char('\n');
}

void CTqRootExtensionImpl::ExceptionCallback(const OdChar* message, const OdChar* file,
                                             const OdChar* line)
{
    if (!message)
        return;
    // The hook outlives the services' registration by a moment at kit stop;
    // a report then has nowhere to go.
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return;
    pServices->WriteLine(
        CTqString(tr("Drawing kit error: %1").arg(OdString(message).toQString())));

    const CTqHostAppServices* pHost = pServices->GetHostAppServices();
    if (!pHost || !(pHost->getDEBUGMODE() & kDebugModeExceptionLog))
        return;
    // Opened and closed for each report, so no handle stays open between
    // them; a log that cannot be opened loses only the log line, the user
    // has seen the report already.
    const QString path = LogFilePath();
    if (path.isEmpty())
        return;
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    log.write(LogLine(QDateTime::currentDateTime().toString(Qt::TextDate), message, file, line)
                  .toLocal8Bit());
}
