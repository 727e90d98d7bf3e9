#include "TqCIPVariableRecorder.h"

CTqCIPVariableRecorder* CTqCIPVariableRecorder::GetRecorder()
{
    return nullptr;
}
