#pragma once

class CTqExtendedApi;

// The module that would offer add-ins the program's extended programming
// interface. This build offers none through it: loading succeeds, and the
// interface it hands out is null, so every caller takes the path for a
// program without it.
class CTqExtendedApiModule
{
public:
    ~CTqExtendedApiModule() = default;

    bool Load() { return true; }
    void Initialize() {}
    void Uninitialize() {}
    void Unload() {}

    bool IsInitialized() const { return m_bInitialized; }
    void SetIsInitialized(bool bInitialized) { m_bInitialized = bInitialized; }
    CTqExtendedApi* GetTqExtendedApi() const { return m_pApi; }

private:
    bool m_bInitialized = false;
    CTqExtendedApi* m_pApi = nullptr;
};
