#include "TqCommandRecords.h"

#include "TqCommandsHistoryImpl.h"

CTqHistoryCommand* TqCurrentCommandRecord()
{
    return CTqCommandsHistoryImpl::GetCurrentCommand();
}
