#include "TqMacStyle.h"

CTqMacStyle::CTqMacStyle() = default;

CTqMacStyle::~CTqMacStyle() = default;
