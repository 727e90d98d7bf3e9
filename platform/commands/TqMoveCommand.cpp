#include "TqMoveCommand.h"

#include "TqEditSelection.h"

#include <kit/OdDbUserIO.h>
#include <kit/OdEdEmptyInput.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdGeMatrix3d.h>

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqMoveCommand", text);
}

} // namespace

CTqMoveCommand::CTqMoveCommand() : CTqDrawingCommand(L"MOVE", kUsePickset) {}

std::optional<OdGeVector3d> CTqMoveCommand::AskBaseOrDisplacement(OdDbUserIO* pIO,
                                                                  const OdString& prompt,
                                                                  const OdString& keywords,
                                                                  OdGePoint3d& base)
{
    try {
        base = pIO->getPoint(prompt, OdEd::kInpThrowEmpty, nullptr, keywords);
        return std::nullopt;
    } catch (const OdEdKeyword& keyword) {
        // Displacement comes first in every list.
        if (keyword.keywordIndex() != 0)
            throw;
    } catch (const OdEdEmptyInput&) {
    }
    const OdGePoint3d zero = OdGePoint3d::kOrigin;
    return pIO->getPoint(OdString(tr("Specify displacement <0,0,0>:")), 0, &zero).asVector();
}

void CTqMoveCommand::Run(OdDbUserIO* pIO, OdDbDatabase* /*pDb*/)
{
    const std::vector<OdDbObjectId> ids =
        CTqEditSelection::Ask(pIO, CTqEditSelection::Use::Change);
    if (ids.empty())
        return;
    OdGePoint3d base;
    std::optional<OdGeVector3d> offset = AskBaseOrDisplacement(
        pIO, OdString(tr("Specify base point or [Displacement]:")), L"Displacement", base);
    if (!offset) {
        try {
            offset = pIO->getPoint(OdString(tr("Specify second point or <use first point as "
                                               "displacement>:")),
                                   OdEd::kInpThrowEmpty | OdEd::kGptRubberBand)
                     - base;
        } catch (const OdEdEmptyInput&) {
            offset = base.asVector();
        }
    }
    if (offset->isZeroLength())
        return;
    CTqEditSelection::ReportUnchanged(
        pIO, CTqEditSelection::TransformAll(ids, OdGeMatrix3d::translation(*offset)));
}
