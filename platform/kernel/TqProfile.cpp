#include "TqProfile.h"

CTqProfile::~CTqProfile() = default;
