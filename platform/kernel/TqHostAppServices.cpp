#include "TqHostAppServices.h"

CTqHostAppServices::~CTqHostAppServices() = default;
