#pragma once

// The groups of cached graphics data of a drawing's graphics model, which
// belong to the drawing surface (the platform context) they were made for.
// A model whose device goes must let go of that surface: afterwards the
// groups belong to no surface until one is associated again.
class CTqGsGroupedDataManager
{
public:
    void SetAssociatedPlatformContext(void* pContext) { m_pContext = pContext; }
    void* GetAssociatedPlatformContext() const { return m_pContext; }

private:
    void* m_pContext = nullptr;     // not owned
};
