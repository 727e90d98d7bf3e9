#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

class QDomNode;

// Node storage of a profile. The program keeps nothing in it: every
// operation answers 0 at once and changes nothing, out-arguments included.
class TQ_EXPORT CTqProfileStorage
{
public:
    virtual ~CTqProfileStorage();

    virtual int CreateNode(const CTqString& path, QDomNode** ppNode) = 0;
    virtual int GetNode(const CTqString& path, QDomNode** ppNode) = 0;
    virtual int ReplaceNode(const CTqString& path, QDomNode* pNode) = 0;
    virtual int DeleteNode(const CTqString& path) = 0;
    virtual int GetStorageFile(CTqString& file) = 0;
    virtual int Save() = 0;
};
