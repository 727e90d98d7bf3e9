#pragma once

#include <kit/TqExport.h>

class QMimeData;

// Whether dragged data carries design resources (blocks, styles and the
// like dragged from the design-resource browser). There is no such browser
// here, so nothing does.
TQ_EXPORT bool HasDesignResourceData(const QMimeData* pMimeData);
