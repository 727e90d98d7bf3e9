#include "ZPKWrapper.h"

// TODO(LISP bridge): sending commands and prompts.
int CZPKWrapper::zpk_cmdW(zpk_resbufW*)
{
    return -5001;
}

int CZPKWrapper::zpk_promptW(const wchar_t*)
{
    return -5001;
}
