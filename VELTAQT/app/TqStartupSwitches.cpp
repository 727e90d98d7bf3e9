#include "TqStartupSwitches.h"
