#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdRxObject.h"
#include "OdString.h"
#include "OdTtfDescriptor.h"

class OdGiTextStyle;
class OdGsDevice;
struct OdGsClientViewInfo;

// The text and font hook of this kit build. Each operation's default is
// what the kit does without a host hook. The host owns the object and
// installs it with SetTqDbRootExtension for the time the kit runs.
class TQ_EXPORT CTqDbRootExtension
{
public:
    // A font the host offers for characters the text's own fonts lack:
    // the font object (null: none) and its description.
    struct ttf
    {
        OdRxObjectPtr pFont;
        OdTtfDescriptor descriptor;
    };

    virtual ~CTqDbRootExtension() = 0;

    // Index of the face the descriptor describes inside the TrueType
    // collection file fileName; the kit takes the first face (0).
    virtual int getTTCFontIndex(const OdString& fileName, const OdTtfDescriptor& descriptor) const;
    // The font file of a TrueType font: true when the host found one, with
    // found describing it and path its full path; false (the default) when
    // the host knows none, and the kit uses its own font search.
    virtual bool findTrueTypeFont(const OdTtfDescriptor& descriptor, OdTtfDescriptor& found,
                                  OdString& path) const;

    // Text drawn by the host in place of the kit: true when the host drew
    // it. pDrawContext is the kit's drawing context; the second form gives
    // the text's plane (normal and direction), its length in characters
    // (-1: up to its end) and whether control codes are drawn as they are
    // (bRaw). The kit draws the text itself by default (false).
    virtual bool drawText(OdRxObject* pDrawContext, const OdGePoint3d& position,
                          const OdString& text, const OdGiTextStyle* pStyle);
    virtual bool drawText(OdRxObject* pDrawContext, const OdGePoint3d& position,
                          const OdGeVector3d& normal, const OdGeVector3d& direction,
                          const OdChar* pText, int nLength, bool bRaw,
                          const OdGiTextStyle* pStyle);
    // The host's text engine; none by default, and the kit lays text out
    // itself.
    virtual OdRxObject* GetTqTextEngine();
    // The font for characters of pText (nLength of them) that neither
    // pFont nor pBigFont has; bRaw as for drawText. None by default: no
    // font object and an empty descriptor.
    virtual ttf GetFallbackFont(const OdRxObject* pFont, const OdRxObject* pBigFont,
                                const OdChar* pText, int nLength, bool bRaw);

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
