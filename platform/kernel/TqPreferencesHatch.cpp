#include "TqPreferencesHatch.h"

CTqPreferencesHatch::~CTqPreferencesHatch() = default;
