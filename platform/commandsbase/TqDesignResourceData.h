#pragma once

class QMimeData;

// Whether dragged data carries design resources (blocks, styles and the
// like dragged from the design-resource browser). There is no such browser
// here, so nothing does.
bool HasDesignResourceData(const QMimeData* pMimeData);
