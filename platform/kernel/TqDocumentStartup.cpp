#include "TqDocumentStartup.h"

namespace {

TqDocumentStartupFunction s_startup = nullptr;

} // namespace

void TqSetDocumentStartup(TqDocumentStartupFunction function)
{
    s_startup = function;
}

TqDocumentStartupFunction TqGetDocumentStartup()
{
    return s_startup;
}
