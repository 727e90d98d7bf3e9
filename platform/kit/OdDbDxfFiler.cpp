#include "OdDbDxfFiler.h"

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
