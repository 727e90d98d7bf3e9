#include "TqCustomImageTransformCalculator.h"

CTqCustomImageTransformCalculator::~CTqCustomImageTransformCalculator() = default;
