#include "TqAssistant.h"

CTqAssistant* CTqAssistant::Instance()
{
    static CTqAssistant s_assistant;
    return &s_assistant;
}
