#include "TqPickboxCursor.h"

#include <QStringLiteral>

CTqPickboxCursor::CTqPickboxCursor() : CTqTracker(QStringLiteral("CTqPickboxCursor")) {}
