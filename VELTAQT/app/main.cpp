#include "app/TqStartup.h"

#include <kernel/TqIncrementalTimerManager.h>

int main(int argc, char** argv)
{
    CTqIncrementalTimerManager::markProcessMain();
    return TqRunApplication(argc, argv);
}
