#pragma once

#include <kit/TqExport.h>

#include <memory>

class CTqInferencePointManager;

// The program's one keeper of temporary inference points, held by the
// system services through the kernel's interface.
TQ_EXPORT std::unique_ptr<CTqInferencePointManager> CreateTqInferencePointManager();
