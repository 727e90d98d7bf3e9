#include "ZPKWrapper.h"

// TODO(DIESEL): formatting through the drawing's units formatter.
int CZPKWrapper::zpk_rtosW(double, int, int, wchar_t*, unsigned long)
{
    return -5001;
}

int CZPKWrapper::zpk_angtosW(double, int, int, wchar_t*, unsigned long)
{
    return -5001;
}
