#pragma once

#include "OdTimeStamp.h"

// Drawing dates (creation, update, editing time) are time stamps.
using OdDbDate = OdTimeStamp;
