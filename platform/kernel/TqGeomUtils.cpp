#include "TqGeomUtils.h"

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbFullSubentPath.h>
#include <kit/OdError.h>

OdGeMatrix3d CTqGeomUtils::GetTransform(const OdDbFullSubentPath& path)
{
    const OdDbObjectIdArray& ids = path.objectIds();
    OdGeMatrix3d transform;
    for (unsigned int i = 0; i + 1 < ids.size(); ++i) {
        const OdDbObjectPtr pObject = ids[i].safeOpenObject();
        const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(pObject.get());
        if (pReference.isNull())
            throw OdError(eNotThatKindOfClass);
        transform *= pReference->blockTransform();
    }
    return transform;
}
