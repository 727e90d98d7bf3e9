#pragma once

#include "TqExport.h"

#include "OdDbKeptGroups.h"
#include "OdDbObject.h"
#include "OdGePoint2d.h"
#include "OdString.h"

// The definition of a raster image: the file the drawing's image entities
// show, with the image's size as last loaded. Its file is looked for beside
// the drawing and through the host services each time it is asked for, so
// a file that appears or goes is seen at once.
class TQ_EXPORT OdDbRasterImageDef : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbRasterImageDef);

public:
    // The file name as the drawing holds it.
    OdString sourceFileName() const { return m_sourceFileName; }
    void setSourceFileName(const OdString& fileName);
    // The full path of the file when it is found, else the source name.
    OdString activeFileName() const;

    // Pixels across and down.
    OdGePoint2d size() const { return m_size; }
    void setSize(const OdGePoint2d& size);
    OdGePoint2d resolutionMMPerPixel() const { return m_pixelSize; }
    bool isLoaded() const { return m_nLoaded != 0; }

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdInt32 m_nClassVersion = 0;
    OdString m_sourceFileName;
    OdGePoint2d m_size;
    OdGePoint2d m_pixelSize{1.0, 1.0};
    OdInt16 m_nLoaded = 1;
    OdInt16 m_nResolutionUnits = 0;
    OdDbKeptGroups m_kept;
};

using OdDbRasterImageDefPtr = OdSmartPtr<OdDbRasterImageDef>;
