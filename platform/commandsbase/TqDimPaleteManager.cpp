#include "TqDimPaleteManager.h"

CTqDimPaleteManager* CTqDimPaleteManager::getInstance()
{
    static CTqDimPaleteManager s_manager;
    return &s_manager;
}
