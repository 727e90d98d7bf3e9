#include "TqLISPKernel.h"

CTqLISPKernel::~CTqLISPKernel() = default;
