#include "TqDocumentImplClass.h"

CTqDocumentImplClass::CTqDocumentImplClass()
    : OdRxClass(OD_T("CTqDocumentImpl"), OdRxObject::desc(), OD_T("CTqDocumentImpl"),
                OD_T("TQARX"))
{
}

OdRxObjectPtr CTqDocumentImplClass::create() const
{
    return OdRxObjectPtr();
}

int CTqDocumentImplClass::getClassVersion(int* pMaintVersion) const
{
    if (pMaintVersion)
        *pMaintVersion = 0;
    return kClassVersion;
}
