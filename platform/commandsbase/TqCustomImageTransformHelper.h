#pragma once

#include <kit/TqExport.h>

class CTqCustomImageTransformCalculator;

// Where an add-on installs its image-placement calculator; the program
// makes one at start-up and hands it over with
// SetCustomImageTransformHelper.
class TQ_EXPORT CTqCustomImageTransformHelper
{
public:
    virtual ~CTqCustomImageTransformHelper();

    // Replaces any calculator installed before; not owned.
    virtual void installCustomImageTransformCalculator(
        CTqCustomImageTransformCalculator* pCalculator) = 0;
    virtual void uninstallCustomImageTransformCalculator() = 0;
    // Null when none is installed.
    virtual CTqCustomImageTransformCalculator* getCustomImageTransformCalculator() = 0;
    virtual const CTqCustomImageTransformCalculator* getCustomImageTransformCalculator() const = 0;
};

// The program's helper (not owned); null until the program sets one, and
// again after it is set to null.
TQ_EXPORT void SetCustomImageTransformHelper(CTqCustomImageTransformHelper* pHelper);
TQ_EXPORT CTqCustomImageTransformHelper* GetCustomImageTransformHelper();
