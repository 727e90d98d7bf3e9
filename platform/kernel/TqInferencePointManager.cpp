#include "TqInferencePointManager.h"

// The texts are the program's own and the same in every drawing it writes:
// a drawing saved with points keeps them on this layer under this name.
const wchar_t* const CTqInferencePointManager::TQ_POINTS_LAYER = L"TQ_INFERENCE_POINTS_LAYER";
const wchar_t* const CTqInferencePointManager::TQ_POINTS_XDATA_APP = L"TQ_INFERENCE_POINT";
const wchar_t* const CTqInferencePointManager::TQ_INFERENCE_POINTS = L"TQ_INFERENCE_POINTS";

CTqInferencePointManager::~CTqInferencePointManager() = default;
