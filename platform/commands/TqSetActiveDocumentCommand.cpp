#include "TqSetActiveDocumentCommand.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEdCommandContext.h>
#include <kit/OdEdUserIO.h>

#include <QCoreApplication>

namespace {

// Switching drawings changes nothing in either drawing: no undo step, and
// the window switch is no action of its own to record.
constexpr OdInt32 kFlags = OdEdCommand::kNoUndoMarker | OdEdCommand::kNoActionRecording;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqSetActiveDocumentCommand", text);
}

void writeLine(const QString& text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(text));
}

// "Number" as a keyword: its global form with or without the "_" that
// marks it, abbreviated to at least "NU".
bool isNumberOption(QString answer)
{
    if (answer.startsWith(QLatin1Char('_')))
        answer.remove(0, 1);
    return answer.size() >= 2
           && QStringLiteral("NUMBER").startsWith(answer, Qt::CaseInsensitive);
}

} // namespace

CTqSetActiveDocumentCommand::CTqSetActiveDocumentCommand()
    : CTqBuiltInCommand(OD_T("_SETACTIVEDOCUMENT"), OD_T("SETACTIVEDOCUMENT"), kFlags)
{
}

void CTqSetActiveDocumentCommand::execute(OdEdCommandContext* pCmdCtx)
{
    OdEdUserIO* pIO = pCmdCtx ? pCmdCtx->userIO() : nullptr;
    CTqDocumentManager* pManager = DocumentManager();
    if (!pIO || !pManager) {
        writeLine(tr("No drawing can be activated here."));
        return;
    }
    // Both answers are read as text: a wrong one is reported once, here,
    // instead of being asked again of a caller that is not a person.
    const QString option = pIO->getString(OdString(tr("Enter an option [Number]"))).toQString();
    if (!isNumberOption(option)) {
        writeLine(tr("Unknown option \"%1\"; the active drawing stays.").arg(option));
        return;
    }
    const QString numberText = pIO->getString(OdString(tr("Document number"))).toQString();
    bool bNumber = false;
    const int number = numberText.toInt(&bNumber);
    CTqDocument* pDocument =
        bNumber && number >= 0 && number <= 0xFFFF
            ? pManager->GetDocumentByTqNumber(static_cast<unsigned short>(number))
            : nullptr;
    if (!pDocument) {
        writeLine(tr("No open drawing has the number \"%1\"; the active drawing stays.")
                      .arg(numberText));
        return;
    }
    if (pManager->GetActiveDocument() != pDocument)
        pManager->SetActiveDocument(pDocument);
}
