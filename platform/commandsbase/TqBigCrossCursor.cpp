#include "TqBigCrossCursor.h"

#include <QStringLiteral>

CTqBigCrossCursor::CTqBigCrossCursor() : CTqTracker(QStringLiteral("CTqBigCrossCursor")) {}
