#pragma once

#include "TqExport.h"

#include "OdDbObjectIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdGeExtents3d.h"
#include "OdGeMatrix3d.h"
#include "OdGePoint3d.h"
#include "OdResult.h"

#include <vector>

class OdDbDatabase;
class OdDbEntity;

// A block: the entities it owns, in the order they were appended, its base
// point, and what it is: a layout's space (tied to the layout both ways),
// an anonymous block (flag 1) or an external reference (flag 4, with the
// path of the drawing it shows and, once loaded, that drawing).
class TQ_EXPORT OdDbBlockTableRecord : public OdDbSymbolTableRecord
{
    ODRX_DECLARE_MEMBERS(OdDbBlockTableRecord);

public:
    static constexpr OdInt16 kAnonymous = 1;
    static constexpr OdInt16 kHasAttributes = 2;
    static constexpr OdInt16 kExternalReference = 4;
    static constexpr OdInt16 kOverlaid = 8;
    static constexpr OdInt16 kResolved = 32;

    // Adds pEntity to the block's drawing, owned by the block, and returns
    // its id. An entity without a layer takes the drawing's defaults first.
    // OdError(eNoDatabase) while the block is in no drawing, eInvalidInput
    // for a null entity or one already in a drawing, and for an insertion
    // the database hook finds would make an ordinary block contain itself
    // (BlockHasSelfReferences).
    OdDbObjectId appendOdDbEntity(OdDbEntity* pEntity);
    OdDbObjectIteratorPtr newIterator(bool atBeginning = true, bool skipErased = true) const;
    const std::vector<OdDbObjectId>& entityIds() const { return m_entities; }

    OdGePoint3d origin() const { return m_origin; }
    void setOrigin(const OdGePoint3d& origin);
    // The box around the block's entities, each measured mapped by the
    // transform (the block's coordinates by default); a loaded external
    // reference measures the model space of its drawing. Attribute
    // definitions count only where they show (not through a reference,
    // bThroughReference); a sheet's own viewport shows the sheet and adds
    // nothing to it. A block met again while it is being measured (a block
    // that holds itself) adds nothing. eInvalidExtents, extents untouched,
    // when nothing has a box.
    OdResult geomExtentsBestFit(OdGeExtents3d& extents, const OdGeMatrix3d& transform = OdGeMatrix3d(),
                                bool bThroughReference = false) const;
    OdString comments() const { return m_comments; }
    void setComments(const OdString& comments);

    OdInt16 flags() const { return m_nFlags; }
    void setFlags(OdInt16 flags);
    bool isAnonymous() const { return (m_nFlags & kAnonymous) != 0; }
    bool isFromExternalReference() const { return (m_nFlags & kExternalReference) != 0; }
    bool isResolved() const { return (m_nFlags & kResolved) != 0; }

    // The layout whose space this block is; null for other blocks.
    OdDbObjectId getLayoutId() const { return m_layoutId; }
    void setLayoutId(const OdDbObjectId& layoutId);
    bool isLayout() const { return !m_layoutId.isNull(); }

    // The file an external reference shows.
    OdString pathName() const { return m_pathName; }
    void setPathName(const OdString& pathName);
    // The drawing an external reference has loaded; null while unloaded.
    // Not part of the block's state: loading is no change of the drawing.
    // The block holds the drawing; one that holds the block's own drawing
    // (directly or through its references) is refused with
    // OdError(eInvalidInput), so loaded drawings never hold each other.
    OdDbDatabase* xrefDatabase(bool includeUnresolved = false) const;
    void setXrefDatabase(OdDbDatabase* pDb);
    // Whether the last load of the external reference found no file at its
    // path. Like the loaded drawing, no part of the block's state.
    bool isXrefFileNotFound() const { return m_bXrefFileNotFound; }
    void setXrefFileNotFound(bool notFound) { m_bXrefFileNotFound = notFound; }

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    // OdError(eInvalidInput) when pEntity inserts a block that is or holds
    // this one.
    void refuseSelfReference(const OdDbEntity* pEntity) const;

    friend class OdDbDxfReader;
    std::vector<OdDbObjectId> m_entities;
    OdGePoint3d m_origin;
    OdString m_comments;
    OdString m_pathName;
    OdDbObjectId m_layoutId;
    OdInt16 m_nFlags = 0;
    OdSmartPtr<OdRxObject> m_pXrefDatabase;
    bool m_bXrefFileNotFound = false;
};

using OdDbBlockTableRecordPtr = OdSmartPtr<OdDbBlockTableRecord>;
