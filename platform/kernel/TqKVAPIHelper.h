#pragma once

#include <kit/TqExport.h>

// The application helper service: the work the maker's command modules ask
// of the shell (hatches from boundaries, coordinate-system history, colour
// picker, layout and viewport helpers, help). The shell implements it and
// registers it with SetKVAPIHelper at kit start.
// TODO(command modules): its operations, with the commands that ask them.
class CTqKVAPIHelper
{
public:
    virtual ~CTqKVAPIHelper() = 0;
};

// The registered service, or null before registration and after removal.
TQ_EXPORT void SetKVAPIHelper(CTqKVAPIHelper* pHelper);
CTqKVAPIHelper* GetKVAPIHelper();
