#include "TqInferencePointManagerFactory.h"

#include "TqInferencePointManagerImpl.h"

std::unique_ptr<CTqInferencePointManager> CreateTqInferencePointManager()
{
    return std::make_unique<CTqInferencePointManagerImpl>();
}
