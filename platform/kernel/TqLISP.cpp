#include "TqLISP.h"

CTqLISP::~CTqLISP() = default;
