#pragma once

// Held around work that must not run with the desktop's window effects on.
// The window system here has no such effects to switch, so it does nothing.
class CTqWindowsAeroDisabler
{
public:
    CTqWindowsAeroDisabler();
    ~CTqWindowsAeroDisabler();

    CTqWindowsAeroDisabler(const CTqWindowsAeroDisabler&) = delete;
    CTqWindowsAeroDisabler& operator=(const CTqWindowsAeroDisabler&) = delete;
};
