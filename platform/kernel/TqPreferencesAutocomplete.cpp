#include "TqPreferencesAutocomplete.h"

CTqPreferencesAutocomplete::~CTqPreferencesAutocomplete() = default;
