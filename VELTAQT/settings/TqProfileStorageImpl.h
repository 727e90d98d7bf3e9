#pragma once

#include <kernel/TqProfileStorage.h>

// A profile's node storage. The program keeps nothing in it: every operation
// answers 0 and leaves its out-arguments alone.
class CTqProfileStorageImpl : public CTqProfileStorage
{
public:
    int CreateNode(const CTqString& path, QDomNode** ppNode) override;
    int GetNode(const CTqString& path, QDomNode** ppNode) override;
    int ReplaceNode(const CTqString& path, QDomNode* pNode) override;
    int DeleteNode(const CTqString& path) override;
    int GetStorageFile(CTqString& file) override;
    int Save() override;
};
