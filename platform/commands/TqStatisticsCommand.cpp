#include "TqStatisticsCommand.h"

#include <kernel/TqIncrementalTimerManager.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEdCommandContext.h>
#include <kit/OdEdUserIO.h>

#include <QCoreApplication>

namespace {

// Runs inside a running command; changes no drawing, so no undo step and
// nothing to record.
constexpr OdInt32 kFlags =
    0x1 | OdEdCommand::kNoUndoMarker | OdEdCommand::kNoActionRecording;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqStatisticsCommand", text);
}

void writeLine(const QString& text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(text));
}

// keyword as typed or sent: with or without the "_" of the global form,
// abbreviated to at least its first letter.
bool isOption(QString answer, const QString& keyword)
{
    if (answer.startsWith(QLatin1Char('_')))
        answer.remove(0, 1);
    return !answer.isEmpty() && keyword.startsWith(answer, Qt::CaseInsensitive);
}

} // namespace

CTqStatisticsCommand::CTqStatisticsCommand()
    : CTqBuiltInCommand(OD_T("_STATISTICS"), OD_T("STATISTICS"), kFlags)
{
}

void CTqStatisticsCommand::execute(OdEdCommandContext* pCmdCtx)
{
    OdEdUserIO* pIO = pCmdCtx ? pCmdCtx->userIO() : nullptr;
    if (!pIO) {
        writeLine(tr("The statistics cannot be asked for here."));
        return;
    }
    // Both answers are read as text: a wrong one is reported once, here,
    // instead of being asked again of a caller that is not a person.
    const QString what = pIO->getString(OdString(tr("Enter an option [Counters]:"))).toQString();
    if (!isOption(what, QStringLiteral("COUNTERS"))) {
        writeLine(tr("Unknown option \"%1\"; nothing is shown.").arg(what));
        return;
    }
    const QString action = pIO->getString(OdString(tr("Enter an option [Show]:"))).toQString();
    if (!isOption(action, QStringLiteral("SHOW"))) {
        writeLine(tr("Unknown option \"%1\"; nothing is shown.").arg(action));
        return;
    }
    const QStringList lines =
        CTqIncrementalTimerManager::report().split(QLatin1Char('\n'), QString::SkipEmptyParts);
    if (lines.isEmpty()) {
        writeLine(tr("No timer has counted anything yet."));
        return;
    }
    for (const QString& line : lines)
        writeLine(line);
}
