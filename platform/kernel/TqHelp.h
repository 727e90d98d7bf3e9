#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <vector>

class QWidget;

// The help viewer. Help pages open in the desktop's browser (see
// NTqHelpMacNative), a process the program neither starts as its own nor
// may end, so at the end of the main window there is no viewer to stop.
class TQ_EXPORT CTqHelp
{
public:
    // One call of Help, as it was made.
    struct Request
    {
        CTqString file;
        int topic = 0;
        QWidget* pParent = nullptr;
        int flags = 0;
    };

    // Opens a topic of the help file: the topic's page, or the index when
    // the topic has none (NTqHelpMacNative::help_open_id). The pages live
    // in the help folder whatever the file names; the file, the parent and
    // the flags are kept with the request. True when a page was opened.
    static bool Help(const CTqString& file, int topic, QWidget* pParent, int flags);

    // Every Help call since the last clear, oldest first.
    static const std::vector<Request>& GetRequests();
    static void ClearRequests();

    // Ends the help viewer the program started; the browser is not ours.
    static void terminateHelpProcess_win() {}
};
