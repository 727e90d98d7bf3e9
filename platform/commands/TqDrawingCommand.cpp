#include "TqDrawingCommand.h"

#include <kernel/TqResult.h>
#include <kernel/TqUnitsFormatter.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdEdCommandContext.h>
#include <kit/OdEdUserIO.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// A value of a header variable, or fallback when the drawing lacks it.
int shortHeaderValue(OdDbDatabase* pDb, const OdChar* name, int fallback)
{
    const OdResBufPtr pValue = CTqDrawingCommand::Variable(pDb, name);
    return pValue.isNull() ? fallback : pValue->getInt16();
}

} // namespace

OdString CTqDrawingCommand::GroupName()
{
    return OdString(L"TQCommands");
}

CTqDrawingCommand::CTqDrawingCommand(const OdChar* name, OdInt32 flags)
    : m_name(name), m_flags(flags)
{
}

void CTqDrawingCommand::execute(OdEdCommandContext* pCmdCtx)
{
    auto* pIO = pCmdCtx ? dynamic_cast<OdDbUserIO*>(pCmdCtx->userIO()) : nullptr;
    auto* pDb = pCmdCtx ? dynamic_cast<OdDbDatabase*>(pCmdCtx->baseDatabase()) : nullptr;
    if (!pIO || !pDb)
        throw OdError(eNoDatabase, m_name + L" needs an open drawing");
    Run(pIO, pDb);
}

OdDbObjectId CTqDrawingCommand::AddEntity(OdDbDatabase* pDb, OdDbEntity* pEntity)
{
    pEntity->setDatabaseDefaults(pDb);
    const OdDbBlockTableRecordPtr pSpace =
        OdDbBlockTableRecord::cast(pDb->getActiveLayoutBTRId().safeOpenObject(OdDb::kForWrite));
    return pSpace->appendOdDbEntity(pEntity);
}

OdResBufPtr CTqDrawingCommand::Variable(OdDbDatabase* pDb, const OdString& name)
{
    try {
        return pDb->getSysVar(name);
    } catch (const OdError&) {
        return OdResBufPtr();
    }
}

double CTqDrawingCommand::RealVariable(OdDbDatabase* pDb, const OdString& name, double fallback)
{
    const OdResBufPtr pValue = Variable(pDb, name);
    return pValue.isNull() ? fallback : pValue->getDouble();
}

bool CTqDrawingCommand::SetRealVariable(OdDbDatabase* pDb, const OdString& name, double value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
    pValue->setDouble(value);
    try {
        pDb->setSysVar(name, pValue.get());
        return true;
    } catch (const OdError&) {
        return false;
    }
}

bool CTqDrawingCommand::SetIntVariable(OdDbDatabase* pDb, const OdString& name, OdInt16 value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(value);
    try {
        pDb->setSysVar(name, pValue.get());
        return true;
    } catch (const OdError&) {
        return false;
    }
}

OdString CTqDrawingCommand::FormatDistance(OdDbDatabase* pDb, double value)
{
    CTqString text;
    const CTqUnitsFormatter formatter;
    if (formatter.FormatReal(value, shortHeaderValue(pDb, L"LUNITS", 2),
                             shortHeaderValue(pDb, L"LUPREC", 4), text)
        == TqResult::kSuccess)
        return text;
    // Units the formatter does not write, or a value it cannot: decimals.
    return OdString(QLocale::c().toString(value, 'f', 4));
}

OdString CTqDrawingCommand::FormatPoint(OdDbDatabase* pDb, const OdGePoint3d& point)
{
    return FormatDistance(pDb, point.x) + L"," + FormatDistance(pDb, point.y) + L","
           + FormatDistance(pDb, point.z);
}

OdString CTqDrawingCommand::FormatAngle(OdDbDatabase* pDb, double radians)
{
    CTqString text;
    const CTqUnitsFormatter formatter;
    if (formatter.FormatAngle(radians, shortHeaderValue(pDb, L"AUNITS", 0),
                              shortHeaderValue(pDb, L"AUPREC", 0), 0, text)
        == TqResult::kSuccess)
        return text;
    return OdString(QLocale::c().toString(radians * 180.0 / M_PI, 'f', 4));
}

bool CTqDrawingCommand::CircleThrough(const OdGePoint3d& a, const OdGePoint3d& b,
                                      const OdGePoint3d& c, OdGePoint3d& center, double& radius)
{
    // Where the perpendicular bisectors of ab and ac meet, taken from a.
    const double bx = b.x - a.x, by = b.y - a.y;
    const double cx = c.x - a.x, cy = c.y - a.y;
    const double d = 2.0 * (bx * cy - by * cx);
    const double scale = std::max({std::fabs(bx), std::fabs(by), std::fabs(cx), std::fabs(cy)});
    if (scale == 0.0 || std::fabs(d) <= 1e-12 * scale * scale)
        return false;
    const double b2 = bx * bx + by * by;
    const double c2 = cx * cx + cy * cy;
    const double ux = (cy * b2 - by * c2) / d;
    const double uy = (bx * c2 - cx * b2) / d;
    center = OdGePoint3d(a.x + ux, a.y + uy, a.z);
    radius = std::hypot(ux, uy);
    return true;
}

void CTqDrawingCommand::PutLine(OdEdUserIO* pIO, const OdString& text)
{
    pIO->putString(L"\n" + text);
}
