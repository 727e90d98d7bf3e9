#pragma once

// The help viewer. Help pages open in the desktop's browser (see
// NTqHelpMacNative), a process the program neither starts as its own nor
// may end, so at the end of the main window there is no viewer to stop.
class CTqHelp
{
public:
    // Ends the help viewer the program started; the browser is not ours.
    static void terminateHelpProcess_win() {}
};
