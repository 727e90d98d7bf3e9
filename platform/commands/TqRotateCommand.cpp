#include "TqRotateCommand.h"

#include "TqEditSelection.h"

#include <kit/OdDbUserIO.h>
#include <kit/OdEdEmptyInput.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdGeMatrix3d.h>

#include <QCoreApplication>

#include <cmath>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqRotateCommand", text);
}

} // namespace

CTqRotateCommand::CTqRotateCommand() : CTqDrawingCommand(L"ROTATE", kUsePickset) {}

void CTqRotateCommand::Run(OdDbUserIO* pIO, OdDbDatabase* /*pDb*/)
{
    const std::vector<OdDbObjectId> ids =
        CTqEditSelection::Ask(pIO, CTqEditSelection::Use::Change);
    if (ids.empty())
        return;
    const OdGePoint3d base = pIO->getPoint(OdString(tr("Specify base point:")));
    double angle = 0.0;
    try {
        angle = pIO->getAngle(OdString(tr("Specify rotation angle or [Reference]:")),
                              OdEd::kInpThrowEmpty | OdEd::kGanFromLastPoint, 0.0, L"Reference");
    } catch (const OdEdEmptyInput&) {
        return;
    } catch (const OdEdKeyword&) {
        const double reference =
            pIO->getAngle(OdString(tr("Specify the reference angle <0>:")), 0, 0.0);
        // The new angle shown by a point is measured from the base point too.
        pIO->setLASTPOINT(base);
        const double target = pIO->getAngle(OdString(tr("Specify the new angle:")),
                                            OdEd::kGanFromLastPoint, 0.0);
        angle = target - reference;
    }
    if (std::remainder(angle, 2.0 * M_PI) == 0.0)
        return;
    CTqEditSelection::ReportUnchanged(
        pIO, CTqEditSelection::TransformAll(
                 ids, OdGeMatrix3d::rotation(angle, OdGeVector3d::kZAxis, base)));
}
