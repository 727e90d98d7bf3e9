#pragma once

#include <kit/TqExport.h>

#include "TqPlotSettingsList.h"

class OdDbDatabase;

// The plot engine's settings of one sheet. What the program asks of it so far
// is where print settings are kept: storage type 4 keeps them as files in a
// print-settings folder of their own, and only then does that folder count
// as a file location of a profile. The print settings of a drawing are
// those the print-settings manager keeps for its layouts.
class TQ_EXPORT CTqPlotSettingsBase
{
public:
    static constexpr int kFolderStorage = 4;

    // How print settings are stored; kFolderStorage unless a test set another.
    static int defaultStorageType();
    // Lets a test run the program as built with another storage type.
    static void SetDefaultStorageType(int storageType);

    // The print settings kept for pDb's layouts, by layout name, each named
    // after its layout and marked model when that is pDb's model layout;
    // bModelOnly keeps only the model ones. Empty without a database or a
    // print-settings manager.
    static CTqPlotSettingsList availablePlotSettings(bool bModelOnly, OdDbDatabase* pDb);
};
