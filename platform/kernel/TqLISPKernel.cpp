#include "TqLISPKernel.h"

CTqLISPKernel::~CTqLISPKernel() = default;

void CTqLISPKernel::InitializeLISP(CTqAPI*) {}

void CTqLISPKernel::UninitializeLISP() {}
