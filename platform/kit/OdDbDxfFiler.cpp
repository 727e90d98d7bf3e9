#include "OdDbDxfFiler.h"

#include "OdDbSymbolTableRecord.h"
#include "OdError.h"

OdDbDxfFiler::~OdDbDxfFiler() = default;

bool OdDbDxfFiler::atSubclassData(const OdString& name)
{
    if (atEOF())
        return false;
    if (nextItem() == 100 && rdString() == name)
        return true;
    pushBackItem();
    return false;
}

void odDxfExpectSubclass(OdDbDxfFiler* pFiler, const OdString& name)
{
    if (!pFiler->atSubclassData(name))
        throw OdError(eInvalidInput, OdString(L"the groups lack the subclass marker ") + name);
}

bool odDxfIsCommonEntityCode(int code)
{
    switch (code) {
    case 6:     // linetype
    case 8:     // layer
    case 48:    // linetype scale
    case 60:    // visibility
    case 62:    // colour
    case 370:   // lineweight
    case 380:   // plot style type
    case 390:   // plot style
    case 420:   // true colour
    case 430:   // colour name
    case 440:   // transparency
        return true;
    default:
        return false;
    }
}

void OdDbDxfFiler::wrRecordName(int code, const OdDbObjectId& recordId)
{
    wrString(code, OdDbSymbolTableRecord::nameOf(recordId));
}
