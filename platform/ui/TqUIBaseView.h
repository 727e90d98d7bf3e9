#pragma once

#include "TqUIObject.h"

// A view of the common interface library: a panel that an add-on hands to
// the main window to dock. Its handle is the panel's widget, if it has one.
class CTqUIBaseView : public CTqUIObject
{
};
