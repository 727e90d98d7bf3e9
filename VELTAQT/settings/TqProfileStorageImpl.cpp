#include "TqProfileStorageImpl.h"

int CTqProfileStorageImpl::CreateNode(const CTqString&, QDomNode**)
{
    return 0;
}

int CTqProfileStorageImpl::GetNode(const CTqString&, QDomNode**)
{
    return 0;
}

int CTqProfileStorageImpl::ReplaceNode(const CTqString&, QDomNode*)
{
    return 0;
}

int CTqProfileStorageImpl::DeleteNode(const CTqString&)
{
    return 0;
}

int CTqProfileStorageImpl::GetStorageFile(CTqString&)
{
    return 0;
}

int CTqProfileStorageImpl::Save()
{
    return 0;
}
