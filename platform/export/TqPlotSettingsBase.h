#pragma once

#include <kit/TqExport.h>

// The plot engine's settings of one sheet. What the program asks of it so far
// is where print settings are kept: storage type 4 keeps them as files in a
// print-settings folder of their own, and only then does that folder count
// as a file location of a profile.
class TQ_EXPORT CTqPlotSettingsBase
{
public:
    static constexpr int kFolderStorage = 4;

    // How print settings are stored; kFolderStorage unless a test set another.
    static int defaultStorageType();
    // Lets a test run the program as built with another storage type.
    static void SetDefaultStorageType(int storageType);
};
