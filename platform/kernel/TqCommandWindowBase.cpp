#include "TqCommandWindowBase.h"

CTqCommandWindowBase::~CTqCommandWindowBase() = default;
