#include "ZPKWrapper.h"

// TODO(LISP bridge): variables by name.
int CZPKWrapper::zpk_getvarW(const wchar_t*, zpk_resbufW*)
{
    return -5001;
}

int CZPKWrapper::zpk_setvarW(const wchar_t*, const zpk_resbufW*)
{
    return -5001;
}
