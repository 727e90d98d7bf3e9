#include "TqSettings.h"

CTqSettings::~CTqSettings() = default;
