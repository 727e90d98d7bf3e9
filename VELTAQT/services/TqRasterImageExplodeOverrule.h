#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbTransformOverrule.h>

// Explodes a raster image into the lines of its frame, in place of the
// kit's own explode. Registered on the raster-image class for the whole run
// by the services hub; it has no state, so one object serves every drawing.
// The other transform operations keep the kit's behaviour.
class TQ_EXPORT CTqRasterImageExplodeOverrule : public OdDbTransformOverrule
{
public:
    // Raster images and their subclasses only.
    bool isApplicable(const OdRxObject* pSubject) const override;

    // Appends one new line per side of the image's frame, from each vertex
    // the image reports to the next, behind what entitySet holds; only the
    // two points of a line are set. eNotApplicable, nothing appended, for an
    // image with fewer than two vertices.
    OdResult explode(const OdRxObject* pSubject,
                     std::vector<OdRxObjectPtr>& entitySet) const override;
};
