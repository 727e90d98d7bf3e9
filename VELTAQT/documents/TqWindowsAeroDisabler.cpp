#include "TqWindowsAeroDisabler.h"

CTqWindowsAeroDisabler::CTqWindowsAeroDisabler() = default;

CTqWindowsAeroDisabler::~CTqWindowsAeroDisabler() = default;
