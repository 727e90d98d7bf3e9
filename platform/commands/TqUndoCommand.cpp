#include "TqUndoCommand.h"

#include <kernel/TqSystemServices.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEdCommandContext.h>
#include <kit/OdEdUserIO.h>
#include <kit/OdError.h>

#include <QCoreApplication>

namespace {

// The undo commands change the drawing only through its undo, which must
// find the last command's step on top: no undo mark at their start.
constexpr OdInt32 kFlags = OdEdCommand::kNoUndoMarker;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqUndoCommand", text);
}

void writeLine(const QString& text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(text));
}

const OdChar* globalNameOf(CTqUndoCommand::Kind kind)
{
    switch (kind) {
    case CTqUndoCommand::Kind::Undo: return OD_T("_UNDO");
    case CTqUndoCommand::Kind::U: return OD_T("_U");
    case CTqUndoCommand::Kind::Redo: return OD_T("_REDO");
    }
    return OD_T("_UNDO");
}

// The number of steps to undo: asked until the answer is a positive whole
// number; an empty answer is one step. A cancel leaves by OdEdCancel.
int askStepCount(OdEdUserIO* pIO)
{
    for (;;) {
        const QString answer =
            pIO->getString(OdString(tr("Enter the number of operations to undo <1>")))
                .toQString()
                .trimmed();
        if (answer.isEmpty())
            return 1;
        bool bNumber = false;
        const int count = answer.toInt(&bNumber);
        if (bNumber && count > 0)
            return count;
        writeLine(tr("Requires a positive whole number."));
    }
}

} // namespace

CTqUndoCommand::CTqUndoCommand(Kind kind)
    : CTqBuiltInCommand(globalNameOf(kind), globalNameOf(kind) + 1, kFlags), m_kind(kind)
{
}

void CTqUndoCommand::execute(OdEdCommandContext* pCmdCtx)
{
    OdDbDatabase* pDb = pCmdCtx ? dynamic_cast<OdDbDatabase*>(pCmdCtx->baseDatabase()) : nullptr;
    OdEdUserIO* pIO = pCmdCtx ? pCmdCtx->userIO() : nullptr;
    if (!pDb) {
        writeLine(tr("Nothing can be undone here: no drawing is open."));
        return;
    }
    const bool bRedo = m_kind == Kind::Redo;
    int count = 1;
    if (m_kind == Kind::Undo) {
        if (!pIO) {
            writeLine(tr("Nothing can be undone here: no answers can be asked for."));
            return;
        }
        count = askStepCount(pIO);
    }
    for (int step = 0; step < count; ++step) {
        if (bRedo ? !pDb->hasRedo() : !pDb->hasUndo()) {
            writeLine(bRedo ? tr("Nothing to redo.") : tr("Nothing to undo."));
            return;
        }
        try {
            if (bRedo)
                pDb->redo();
            else
                pDb->undo();
        } catch (const OdError& error) {
            // What was restored before the failure stays restored.
            writeLine((bRedo ? tr("Redo stopped: %1") : tr("Undo stopped: %1"))
                          .arg(error.description().toQString()));
            return;
        }
    }
}
