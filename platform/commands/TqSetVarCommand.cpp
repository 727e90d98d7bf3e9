#include "TqSetVarCommand.h"

#include <kernel/TqCommandToken.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUnitsFormatter.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdDxfCode.h>
#include <kit/OdEdCommandContext.h>
#include <kit/OdEdUserIO.h>
#include <kit/OdError.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdSysVarInfo.h>

#include <QCoreApplication>
#include <QLocale>

#include <cstring>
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

OdInt64 integerOf(const OdResBuf& value)
{
    if (OdDxfCode::_getType(value.restype()) == OdDxfCode::Bool)
        return value.getBool() ? 1 : 0;
    return value.getInt64();
}

template <typename T>
bool fits(OdInt64 integer)
{
    return integer >= std::numeric_limits<T>::min() && integer <= std::numeric_limits<T>::max();
}

// The value as the prompt and the messages show it: an angle in the
// drawing's angular units, as the user types it, the rest as textOf.
QString shownText(const OdResBuf& value, const CTqUnitsFormatter* pFormatter)
{
    CTqString text;
    if (OdDxfCode::_getType(value.restype()) == OdDxfCode::Angle && pFormatter
        && pFormatter->FormatAngle(value.getDouble(), 0, text) == TqResult::kSuccess)
        return text.toQString();
    return textOf(value);
}

// The request a variable's new value is asked with, by what the variable
// holds. A variable of the table's type "b" holds a switch even though its
// value travels as a 16-bit integer.
enum class Request
{
    Integer,      // any integer that fits the current value's width
    Switch,       // 0 or 1
    WideInteger,  // beyond what the integer request holds: read from text
    Real,
    Angle,
    Point,        // 2D or 3D as the current value
    Text,
    None,         // no request gives such a value (ids, binary data)
};

// The variables the table declares as switches; the others are told apart
// by their value's code alone.
bool isSwitch(const OdString& name)
{
    struct Row
    {
        const char* name;
        const char* type;
    };
    static constexpr Row kRows[] = {
#define TQ_SYSVAR(id, NAME, text, code, ...) {text, #code},
#include <TqSysVarTable.inc>
    };
    const QString wanted = name.toQString();
    for (const Row& row : kRows) {
        if (wanted.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return std::strcmp(row.type, "b") == 0;
    }
    return false;
}

Request requestFor(const OdString& name, const OdResBuf& current)
{
    switch (OdDxfCode::_getType(current.restype())) {
    case OdDxfCode::Bool:
        return Request::Switch;
    case OdDxfCode::Integer8:
    case OdDxfCode::Integer16:
    case OdDxfCode::Integer32:
        return isSwitch(name) ? Request::Switch : Request::Integer;
    case OdDxfCode::Integer64: {
        const OdInt64 value = integerOf(current);
        return fits<int>(value) ? Request::Integer : Request::WideInteger;
    }
    case OdDxfCode::Double:
        return Request::Real;
    case OdDxfCode::Angle:
        return Request::Angle;
    case OdDxfCode::Point:
        return Request::Point;
    case OdDxfCode::String:
    case OdDxfCode::Name:
    case OdDxfCode::LayerName:
        return Request::Text;
    default:
        return Request::None;
    }
}

// What a request takes, for the message of a value it could not give.
QString takes(Request request)
{
    switch (request) {
    case Request::Integer:
    case Request::WideInteger:
        return tr("an integer");
    case Request::Switch:
        return tr("0 or 1");
    case Request::Real:
        return tr("a number");
    case Request::Angle:
        return tr("an angle");
    case Request::Point:
        return tr("a point");
    case Request::Text:
        return tr("a text");
    case Request::None:
        break;
    }
    return tr("no value that can be typed");
}

// An integer in a new value of the current value's code; null when it does
// not fit that code's width, or is no switch value where one is asked.
OdResBufPtr integerValue(OdInt64 integer, const OdResBuf& current, Request request)
{
    OdResBufPtr pValue = OdResBuf::newRb(current.restype());
    if (request == Request::Switch && integer != 0 && integer != 1)
        return OdResBufPtr();
    switch (OdDxfCode::_getType(current.restype())) {
    case OdDxfCode::Bool:
        pValue->setBool(integer != 0);
        return pValue;
    case OdDxfCode::Integer8:
        if (!fits<OdInt8>(integer))
            return OdResBufPtr();
        pValue->setInt8(static_cast<OdInt8>(integer));
        return pValue;
    case OdDxfCode::Integer16:
        if (!fits<OdInt16>(integer))
            return OdResBufPtr();
        pValue->setInt16(static_cast<OdInt16>(integer));
        return pValue;
    case OdDxfCode::Integer32:
        if (!fits<OdInt32>(integer))
            return OdResBufPtr();
        pValue->setInt32(static_cast<OdInt32>(integer));
        return pValue;
    default:
        pValue->setInt64(integer);
        return pValue;
    }
}

bool isVariable(const OdString& name)
{
    const OdRxDictionary* pVariables = odrxSysVarDictionary();
    return pVariables && pVariables->has(name);
}

// Ends the command as failed after telling the user why: a script or a
// LISP (command ...) that sent it then stops instead of feeding its next
// value to whatever prompt comes after.
[[noreturn]] void fail(const QString& message)
{
    writeLine(message);
    throw OdError(eInvalidInput);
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
    if (!pIO || !pDb)
        fail(tr("Variables cannot be set here: no drawing is open."));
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
    const QString shownName = name.toQString();
    if (!isVariable(name))
        fail(tr("Unknown variable name: \"%1\".").arg(shownName));

    OdResBufPtr pCurrent;
    try {
        pCurrent = pDb->getSysVar(name);
    } catch (const OdError& error) {
        fail(tr("%1 cannot be read: %2").arg(shownName, error.description().toQString()));
    }
    if (pCurrent.isNull())
        fail(tr("%1 cannot be read.").arg(shownName));
    const auto* pTqDb = dynamic_cast<const CTqDatabase*>(pDb);
    const CTqUnitsFormatter* pFormatter = pTqDb ? pTqDb->GetUnitsFormatter() : nullptr;
    const QString currentText = textOf(*pCurrent);
    const QString currentShown = shownText(*pCurrent, pFormatter);
    const OdString prompt(tr("Enter new value for %1 <%2>").arg(shownName, currentShown));

    const Request request = requestFor(name, *pCurrent);
    if (request == Request::None)
        fail(tr("%1 cannot be set by name: it takes %2.").arg(shownName, takes(request)));
    auto* pDbIO = dynamic_cast<OdDbUserIO*>(pIO);
    if ((request == Request::Angle || request == Request::Point) && !pDbIO)
        fail(tr("%1 cannot be set here: this input cannot give %2.")
                 .arg(shownName, takes(request)));
    // The request's default is the current value, so an empty answer (or
    // the same value written another way) gives back what the variable holds.
    OdResBufPtr pValue;
    QString wrongText;   // an answer that is no value of the variable's kind
    try {
        switch (request) {
        case Request::Integer:
        case Request::Switch: {
            const OdInt64 integer = pIO->getInt(prompt, 0, static_cast<int>(integerOf(*pCurrent)));
            pValue = integerValue(integer, *pCurrent, request);
            if (pValue.isNull())
                wrongText = QString::number(integer);
            break;
        }
        case Request::WideInteger: {
            const QString answer = pIO->getString(prompt, 0, OdString(currentText)).toQString();
            if (answer.trimmed().isEmpty())
                return;
            bool bNumber = false;
            const OdInt64 integer = answer.trimmed().toLongLong(&bNumber);
            pValue = bNumber ? integerValue(integer, *pCurrent, request) : OdResBufPtr();
            if (pValue.isNull())
                wrongText = answer;
            break;
        }
        case Request::Real:
        case Request::Angle: {
            const double current = pCurrent->getDouble();
            const double real = request == Request::Angle
                ? pDbIO->getAngle(prompt, 0, current)
                : pIO->getReal(prompt, 0, current);
            pValue = OdResBuf::newRb(pCurrent->restype());
            pValue->setDouble(real);
            break;
        }
        case Request::Point: {
            const OdGePoint3d current = pCurrent->getPoint3d();
            OdGePoint3d point = pDbIO->getPoint(prompt, 0, &current);
            // A 2D variable takes the point's place in the plane; a picked
            // point carries the elevation as its z.
            if (pCurrent->restype() == OdResBuf::kRtPoint2d)
                point.z = 0.0;
            pValue = OdResBuf::newRb(pCurrent->restype());
            pValue->setPoint3d(point);
            break;
        }
        case Request::Text: {
            // Only a text value may hold blanks; a blank ends a number as it
            // ends a command, so a script can go on after it.
            const OdString answer = pIO->getString(prompt, 1, OdString(currentText));
            if (answer.isEmpty())
                return;
            pValue = OdResBuf::newRb(pCurrent->restype());
            pValue->setString(answer);
            break;
        }
        case Request::None:
            break;
        }
    } catch (const OdError&) {
        // The request ends by an error only for an answer it cannot take
        // as it is sent (a real where an integer is asked, from a program);
        // a typed slip is refused and asked again inside the request.
        fail(tr("%1 was not set: it takes %2; it stays %3.")
                 .arg(shownName, takes(request), currentShown));
    }
    if (pValue.isNull())
        fail(tr("\"%1\" is not a valid value for %2; it stays %3.")
                 .arg(wrongText, shownName, currentShown));
    if (textOf(*pValue) == currentText)
        return;
    const QString answer = shownText(*pValue, pFormatter);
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
    fail(tr("%1 was not set to \"%2\": %3; it stays %4.")
             .arg(shownName, answer, reason, currentShown));
}
