#include "TqSetVarCommand.h"

#include <kernel/TqCommandToken.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDxfCode.h>
#include <kit/OdEdCommandContext.h>
#include <kit/OdEdUserIO.h>
#include <kit/OdError.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdSysVarInfo.h>

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <limits>

namespace {

constexpr OdInt32 kTransparent = 0x1;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqSetVarCommand", text);
}

void writeLine(const QString& text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(text));
}

QString number(double value)
{
    return QLocale::c().toString(value, 'g', 15);
}

// The value as the user types it: numbers with a point, points as x,y,z.
QString textOf(const OdResBuf& value)
{
    switch (OdDxfCode::_getType(value.restype())) {
    case OdDxfCode::Bool:
        return value.getBool() ? QStringLiteral("1") : QStringLiteral("0");
    case OdDxfCode::Integer8:
    case OdDxfCode::Integer16:
    case OdDxfCode::Integer32:
        return QString::number(value.getInt32());
    case OdDxfCode::Integer64:
        return QString::number(value.getInt64());
    case OdDxfCode::Double:
    case OdDxfCode::Angle:
        return number(value.getDouble());
    case OdDxfCode::Point: {
        const OdGePoint3d point = value.getPoint3d();
        QString text = number(point.x) + QLatin1Char(',') + number(point.y);
        if (value.restype() != OdResBuf::kRtPoint2d)
            text += QLatin1Char(',') + number(point.z);
        return text;
    }
    default:
        return value.getString().toQString();
    }
}

bool toInteger(const QString& text, OdInt64 minimum, OdInt64 maximum, OdInt64& value)
{
    bool bNumber = false;
    value = text.trimmed().toLongLong(&bNumber);
    return bNumber && value >= minimum && value <= maximum;
}

// The typed text as a value of the current value's kind; null when the text
// is no such value.
OdResBufPtr valueOf(const QString& text, const OdResBuf& current)
{
    OdResBufPtr pValue = OdResBuf::newRb(current.restype());
    const QLocale c = QLocale::c();
    bool bOk = false;
    OdInt64 integer = 0;
    switch (OdDxfCode::_getType(current.restype())) {
    case OdDxfCode::Bool:
        if (!toInteger(text, 0, 1, integer))
            return OdResBufPtr();
        pValue->setBool(integer != 0);
        return pValue;
    case OdDxfCode::Integer8:
        if (!toInteger(text, std::numeric_limits<OdInt8>::min(),
                       std::numeric_limits<OdInt8>::max(), integer))
            return OdResBufPtr();
        pValue->setInt8(static_cast<OdInt8>(integer));
        return pValue;
    case OdDxfCode::Integer16:
        if (!toInteger(text, std::numeric_limits<OdInt16>::min(),
                       std::numeric_limits<OdInt16>::max(), integer))
            return OdResBufPtr();
        pValue->setInt16(static_cast<OdInt16>(integer));
        return pValue;
    case OdDxfCode::Integer32:
        if (!toInteger(text, std::numeric_limits<OdInt32>::min(),
                       std::numeric_limits<OdInt32>::max(), integer))
            return OdResBufPtr();
        pValue->setInt32(static_cast<OdInt32>(integer));
        return pValue;
    case OdDxfCode::Integer64:
        if (!toInteger(text, std::numeric_limits<OdInt64>::min(),
                       std::numeric_limits<OdInt64>::max(), integer))
            return OdResBufPtr();
        pValue->setInt64(integer);
        return pValue;
    case OdDxfCode::Double:
    case OdDxfCode::Angle: {
        const double real = c.toDouble(text.trimmed(), &bOk);
        if (!bOk)
            return OdResBufPtr();
        pValue->setDouble(real);
        return pValue;
    }
    case OdDxfCode::Point: {
        const QStringList parts = text.split(QLatin1Char(','));
        const bool b2d = current.restype() == OdResBuf::kRtPoint2d;
        if (parts.size() < 2 || parts.size() > (b2d ? 2 : 3))
            return OdResBufPtr();
        double coordinates[3] = {0.0, 0.0, current.getPoint3d().z};
        for (int i = 0; i < parts.size(); ++i) {
            coordinates[i] = c.toDouble(parts[i].trimmed(), &bOk);
            if (!bOk)
                return OdResBufPtr();
        }
        pValue->setPoint3d(OdGePoint3d(coordinates[0], coordinates[1], coordinates[2]));
        return pValue;
    }
    case OdDxfCode::String:
    case OdDxfCode::Name:
    case OdDxfCode::LayerName:
        pValue->setString(OdString(text));
        return pValue;
    default:
        return OdResBufPtr();
    }
}

bool isVariable(const OdString& name)
{
    const OdRxDictionary* pVariables = odrxSysVarDictionary();
    return pVariables && pVariables->has(name);
}

} // namespace

CTqSetVarCommand::CTqSetVarCommand()
    : CTqBuiltInCommand(OD_T("_SETVAR"), OD_T("SETVAR"), kTransparent)
{
}

void CTqSetVarCommand::execute(OdEdCommandContext* pCmdCtx)
{
    OdEdUserIO* pIO = pCmdCtx ? pCmdCtx->userIO() : nullptr;
    OdDbDatabase* pDb = pCmdCtx ? dynamic_cast<OdDbDatabase*>(pCmdCtx->baseDatabase()) : nullptr;
    if (!pIO || !pDb) {
        writeLine(tr("Variables cannot be set here: no drawing is open."));
        return;
    }
    const auto* pContext = dynamic_cast<const CTqCommandContext*>(pCmdCtx);
    const CTqCommandToken* pToken = pContext ? pContext->GetActiveCommandToken() : nullptr;
    OdString name;
    if (pToken && pToken->IsSetVarCommand())
        name = pToken->GetCommandName();
    else
        name = pIO->getString(OdString(tr("Enter variable name")));
    name.trimLeft().trimRight();
    name.makeUpper();
    if (name.isEmpty())
        return;
    if (!isVariable(name)) {
        writeLine(tr("Unknown variable name: \"%1\".").arg(name.toQString()));
        return;
    }

    OdResBufPtr pCurrent;
    try {
        pCurrent = pDb->getSysVar(name);
    } catch (const OdError& error) {
        writeLine(tr("%1 cannot be read: %2").arg(name.toQString(),
                                                  error.description().toQString()));
        return;
    }
    if (pCurrent.isNull()) {
        writeLine(tr("%1 cannot be read.").arg(name.toQString()));
        return;
    }
    const QString currentText = textOf(*pCurrent);
    // Only a text value may hold blanks; a blank ends a number as it ends a
    // command, so a script can go on after it.
    const bool bText = OdDxfCode::_getType(pCurrent->restype()) == OdDxfCode::String;
    const QString answer =
        pIO->getString(OdString(tr("Enter new value for %1 <%2>").arg(name.toQString(),
                                                                       currentText)),
                       bText ? 1 : 0, OdString(currentText))
            .toQString();
    if (answer.isEmpty() || answer == currentText)
        return;
    const OdResBufPtr pValue = valueOf(answer, *pCurrent);
    if (pValue.isNull()) {
        writeLine(tr("\"%1\" is not a valid value for %2; it stays %3.")
                      .arg(answer, name.toQString(), currentText));
        return;
    }
    if (textOf(*pValue) == currentText)
        return;   // the value it holds, written another way
    QString reason;
    try {
        pDb->setSysVar(name, pValue.get());
        // Some variables keep their value quietly when their rule refuses
        // the new one.
        const OdResBufPtr pAfter = pDb->getSysVar(name);
        if (!pAfter.isNull() && textOf(*pAfter) != currentText)
            return;
        reason = tr("the value is out of range");
    } catch (const OdError& error) {
        reason = error.description().toQString();
    }
    writeLine(tr("%1 was not set to \"%2\": %3; it stays %4.")
                  .arg(name.toQString(), answer, reason, currentText));
}
