#include "TqRasterImageExplodeOverrule.h"

#include <kit/OdDbLine.h>
#include <kit/OdDbRasterImage.h>

bool CTqRasterImageExplodeOverrule::isApplicable(const OdRxObject* pSubject) const
{
    return pSubject && pSubject->isKindOf(OdDbRasterImage::desc());
}

OdResult CTqRasterImageExplodeOverrule::explode(const OdRxObject* pSubject,
                                                std::vector<OdRxObjectPtr>& entitySet) const
{
    const auto* pImage = static_cast<const OdDbRasterImage*>(pSubject);
    OdGePoint3dArray vertices;
    if (pImage && pImage->isKindOf(OdDbRasterImage::desc()))
        pImage->getVertices(vertices);
    if (vertices.size() < 2)
        return eNotApplicable;
    for (unsigned int i = 1; i < vertices.size(); ++i) {
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(vertices[i - 1]);
        pLine->setEndPoint(vertices[i]);
        entitySet.push_back(pLine);
    }
    return eOk;
}
