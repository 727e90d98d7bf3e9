#pragma once

#include <kit/TqExport.h>

// Whether the program runs as an automation server, as its start-up switch
// says: a process-wide slot the application fills before the main window is
// built; false until then.
TQ_EXPORT bool IsTqAutomationServer();
TQ_EXPORT void SetTqAutomationServer(bool bAutomation);
