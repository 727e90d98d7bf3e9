#pragma once

#include "TqExport.h"

#include "OdGsNode.h"
#include "OdRxObject.h"
#include "OdTypes.h"

class OdDbFullSubentPath;
class OdGsModel;

// Highlight style bits a graphics model keeps per object.
namespace OdGsHighlight {
constexpr OdUInt32 kNone = 0;
constexpr OdUInt32 kSelected = 2;
} // namespace OdGsHighlight

// A graphics model: the cached graphics of a drawing's objects that the
// views of the graphics system share. Highlighting is a style the model
// keeps per object or sub-entity: a call sets the bits of setStyle and
// clears those of clearStyle, and answers 0 when done. This kit build
// draws nothing itself, so the defaults keep no style and answer
// eNotImplementedYet.
class TQ_EXPORT OdGsModel : public OdRxObject
{
public:
    virtual int highlight(const OdDbFullSubentPath& path, OdUInt32 setStyle, OdUInt32 clearStyle);
    virtual int highlight(const OdRxObject* pObject, OdUInt32 setStyle, OdUInt32 clearStyle);
};
