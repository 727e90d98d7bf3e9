#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>

#include <functional>

class OdDbLayout;
class OdGsDevice;

// Settings the export engine applies to a device before it writes a
// sheet.
class TQ_EXPORT CTqExportSettings
{
public:
    // How shaded viewports print.
    enum ShadePlotType
    {
        kAsDisplayed = 0,
    };

    // Sets up how the shaded viewports of a layout print on pDevice:
    // layoutId and pLayout name the layout whose print settings decide it,
    // or are null for print settings of no layout, which print as
    // displayed. Answers the type set up.
    // TODO(export): the layout's own shade plot setting, once layouts keep
    // it; every sheet prints as displayed so far.
    static ShadePlotType SetupShadePlotType(OdGsDevice* pDevice, const OdDbObjectId& layoutId,
                                            const OdDbLayout* pLayout);

    // Told of every set-up, with its arguments, before it is made: lets a
    // test see what the export asked for. An empty function tells no one.
    using Watcher = std::function<void(OdGsDevice* pDevice, const OdDbObjectId& layoutId,
                                       const OdDbLayout* pLayout)>;
    static void SetShadePlotWatcher(Watcher watcher);
};
