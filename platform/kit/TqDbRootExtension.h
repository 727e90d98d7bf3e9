#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdString.h"

class OdGsDevice;
class OdRxObject;
struct OdGsClientViewInfo;

// The text and font hook of this kit build. Each operation's default is
// what the kit does without a host hook. The host owns the object and
// installs it with SetTqDbRootExtension for the time the kit runs.
//
// TODO(rendering): drawing text through a host engine.
class TQ_EXPORT CTqDbRootExtension
{
public:
    virtual ~CTqDbRootExtension() = 0;

    // Index of the face named faceName inside a TrueType collection file;
    // the kit takes the first face (0).
    virtual int getTTCFontIndex(const OdString& fileName, const OdString& faceName) const;
    // The font file of a TrueType face; false (the default) when the host
    // knows none, and the kit uses its own font search.
    virtual bool findTrueTypeFont(const OdString& faceName, bool bBold, bool bItalic,
                                  OdString& fileName) const;

    // Whether zooming measures in world rather than view coordinates; off
    // by default.
    virtual void SetUseWorldCoordinatesForZoom(bool bUse);
    virtual bool GetUseWorldCoordinatesForZoom() const;

    // Questions of the PDF export. How the shaded viewports of a layout
    // print on pDevice (layoutId: the layout's print settings; pContext:
    // the export's own state); nothing by default.
    virtual void SetupPDFShadeType(OdGsDevice* pDevice, const OdDbObjectId& layoutId,
                                   OdRxObject* pContext);
    // How finely circles are drawn in the view pViewInfo describes (null:
    // none); nothing by default.
    virtual void SetupPDFCircleSides(const OdGsClientViewInfo* pViewInfo);
    // How a drawable, drawn at scale (drawing units to output units), is
    // exported when it is a hatch: bAsImage draws the fill as an image,
    // bAsGradient keeps a gradient a gradient. The caller presets both; the
    // answer is whether the export goes on (yes by default, flags as set).
    virtual bool PDFHatch(const OdRxObject* pDrawable, double scale, bool& bAsImage,
                          bool& bAsGradient);

private:
    bool m_bUseWorldCoordinatesForZoom = false;
};

// The installed hook, not owned by the kit; null removes it.
TQ_EXPORT void SetTqDbRootExtension(CTqDbRootExtension* pExtension);
TQ_EXPORT CTqDbRootExtension* GetTqDbRootExtension();
