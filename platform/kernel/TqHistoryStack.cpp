#include "TqHistoryStack.h"

CTqHistoryStack::~CTqHistoryStack() = default;
