#include "TqScaleCommand.h"

#include "TqEditSelection.h"

#include <kit/OdDbUserIO.h>
#include <kit/OdEdEmptyInput.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdGeMatrix3d.h>

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqScaleCommand", text);
}

// A factor or a length: above zero, or asked for again.
constexpr int kAboveZero = OdEd::kInpNonZero | OdEd::kInpNonNegative;

} // namespace

CTqScaleCommand::CTqScaleCommand() : CTqDrawingCommand(L"SCALE", kUsePickset) {}

void CTqScaleCommand::Run(OdDbUserIO* pIO, OdDbDatabase* /*pDb*/)
{
    const std::vector<OdDbObjectId> ids =
        CTqEditSelection::Ask(pIO, CTqEditSelection::Use::Change);
    if (ids.empty())
        return;
    const OdGePoint3d base = pIO->getPoint(OdString(tr("Specify base point:")));
    double factor = 1.0;
    try {
        factor = pIO->getDist(OdString(tr("Specify scale factor or [Reference]:")),
                              kAboveZero | OdEd::kInpThrowEmpty | OdEd::kGdsFromLastPoint, 1.0,
                              L"Reference");
    } catch (const OdEdEmptyInput&) {
        return;
    } catch (const OdEdKeyword&) {
        const double reference =
            pIO->getDist(OdString(tr("Specify reference length <1>:")), kAboveZero, 1.0);
        // The new length shown by a point is measured from the base point.
        pIO->setLASTPOINT(base);
        const double target = pIO->getDist(OdString(tr("Specify new length:")),
                                           kAboveZero | OdEd::kGdsFromLastPoint, 1.0);
        factor = target / reference;
    }
    if (factor == 1.0)
        return;
    CTqEditSelection::ReportUnchanged(
        pIO, CTqEditSelection::TransformAll(ids, OdGeMatrix3d::scaling(factor, base)));
}
