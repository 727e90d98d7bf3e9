#pragma once

#include <kit/TqExport.h>

class QMimeData;

// Whether dragged data carries design resources (blocks, styles and the
// like dragged from the design-resource browser). There is no such browser
// here, so nothing does.
TQ_EXPORT bool HasDesignResourceData(const QMimeData* pMimeData);

// The part of the design-resources module (loaded by name,
// "TqDesignResources") that takes design-resource data dropped on a drawing
// window. A module that is not one takes no drops.
class TQ_EXPORT CTqDesignResourcesDropHandler
{
public:
    virtual ~CTqDesignResourcesDropHandler() = default;
    virtual void DropDesignResources(const QMimeData* pMimeData) = 0;
};
