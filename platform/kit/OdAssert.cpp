#include "OdAssert.h"

#include <atomic>
#include <cstdio>

namespace {

std::atomic<OdAssertFunc> s_pAssertFunc{nullptr};

} // namespace

void odSetAssertFunc(OdAssertFunc pFunc)
{
    s_pAssertFunc = pFunc;
}

OdAssertFunc odGetAssertFunc()
{
    return s_pAssertFunc;
}

void odAssert(const char* condition, const char* fileName, int lineNumber)
{
    if (const OdAssertFunc pFunc = s_pAssertFunc) {
        pFunc(condition, fileName, lineNumber);
        return;
    }
    std::fprintf(stderr, "%s:%d: kit assumption failed: %s\n", fileName ? fileName : "",
                 lineNumber, condition ? condition : "");
}
