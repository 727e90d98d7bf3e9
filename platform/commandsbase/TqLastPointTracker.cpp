#include "TqLastPointTracker.h"

CTqLastPointTracker::CTqLastPointTracker() : CTqTracker(QStringLiteral("CTqLastPointTracker")) {}

CTqLastPointTracker::~CTqLastPointTracker() = default;
