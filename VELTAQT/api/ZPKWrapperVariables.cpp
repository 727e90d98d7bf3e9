#include "ZPKWrapper.h"

#include "TqApiResBufs.h"

#include <kernel/TqDocument.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDxfCode.h>
#include <kit/OdError.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdSysVarInfo.h>

#include <QCoreApplication>

namespace {

OdString upperName(const wchar_t* name)
{
    OdString text(name);
    text.makeUpper();
    return text;
}

const OdSysVarInfo* entryOf(const OdString& name)
{
    OdRxDictionary* pDictionary = odrxSysVarDictionary();
    return pDictionary ? dynamic_cast<const OdSysVarInfo*>(pDictionary->getAt(name).get())
                       : nullptr;
}

bool isReal(const OdResBuf& value)
{
    const OdDxfCode::Type kind = OdDxfCode::_getType(value.restype());
    return kind == OdDxfCode::Double || kind == OdDxfCode::Angle;
}

// Whether setting the value would change nothing. A real given for an
// angle compares by its number.
bool sameValue(const OdResBuf& current, const OdResBuf& incoming)
{
    if (isReal(current) && isReal(incoming))
        return current.getDouble() == incoming.getDouble();
    return current == incoming;
}

} // namespace

// TODO(extension interface): colours, object ids and LASTPOINT in the
// working plane when read; the set-variable validator's check, colour
// indices and the LISP run's undo mark when set; the reset of ZVERRNO.
int CZPKWrapper::zpk_getvarW(const wchar_t* name, zpk_resbufW* pResult)
{
    const OdDbDatabase* pDatabase = m_pDocument ? m_pDocument->baseDatabase() : nullptr;
    if (!pDatabase || !name || !pResult)
        return TqResult::kError;
    try {
        const OdResBufPtr pValue = pDatabase->getSysVar(upperName(name));
        if (pValue.isNull())
            return TqResult::kError;
        return TqApiNodeFromValue(*this, *pValue, pResult);
    } catch (const OdError&) {
        return TqResult::kError;
    }
}

int CZPKWrapper::zpk_setvarW(const wchar_t* name, const zpk_resbufW* pValue)
{
    if (!name)
        return TqResult::kError;
    OdResBufPtr pIncoming;
    const int converted = TqApiListToChain(pValue, pIncoming, 1);
    if (converted != TqResult::kSuccess)
        return converted;
    if (pIncoming.isNull())
        return TqResult::kError;
    const OdString variable = upperName(name);
    const OdSysVarInfo* pEntry = entryOf(variable);
    OdDbDatabase* pDatabase = m_pDocument ? m_pDocument->baseDatabase() : nullptr;
    if (!pEntry || !pDatabase)
        return TqResult::kError;
    try {
        const OdResBufPtr pCurrent = pDatabase->getSysVar(variable);
        if (pCurrent.isNull())
            return TqResult::kError;
        if (!pEntry->m_setFn) {
            if (CTqSystemServices* pServices = GetTqSystemServices())
                pServices->WriteLine(CTqString(
                    QCoreApplication::translate("CTqAPIImpl", "%1 is read only.\n")
                        .arg(variable.toQString())));
            return TqResult::kNil;
        }
        // Unchanged values leave no change behind, not even an undo record.
        if (sameValue(*pCurrent, *pIncoming))
            return TqResult::kSuccess;
        pDatabase->setSysVar(variable, pIncoming.get());
        return TqResult::kSuccess;
    } catch (const OdError&) {
        return TqResult::kError;
    }
}
