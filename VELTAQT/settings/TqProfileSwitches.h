#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

// What the profile manager's start asks of the program's start-up switches:
// the profile to start with, whether to reset it, and whether the program
// starts hidden (no questions then). The start-up switches implement it.
class TQ_EXPORT CTqProfileSwitches
{
public:
    virtual const CTqString& GetProfile() const = 0;
    virtual bool IsHidden() const = 0;
    virtual bool IsResetProfile() const = 0;

protected:
    ~CTqProfileSwitches() = default;
};
