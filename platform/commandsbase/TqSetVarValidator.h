#pragma once

#include <kit/TqExport.h>

// The process-wide check that a system variable may take a value. It exists
// from CreateValidator until DestroyValidator; no rule is written yet, so it
// refuses nothing.
class TQ_EXPORT CTqSetVarValidator
{
public:
    // Makes the validator unless one exists; returns it.
    static CTqSetVarValidator* CreateValidator();
    // Destroys it; nothing happens when none exists.
    static void DestroyValidator();
    // The validator, null outside CreateValidator .. DestroyValidator.
    static CTqSetVarValidator* GetValidator();

    CTqSetVarValidator(const CTqSetVarValidator&) = delete;
    CTqSetVarValidator& operator=(const CTqSetVarValidator&) = delete;

private:
    CTqSetVarValidator() = default;
    ~CTqSetVarValidator() = default;
};
