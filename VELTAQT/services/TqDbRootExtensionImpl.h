#pragma once

#include <kit/TqExport.h>

#include <kit/TqDbRootExtension.h>

// The program's text, font and PDF hook, installed while the kit runs.
// The PDF export asks it how shaded viewports print (the export library
// decides from the layout), draws circles of every viewport finely, and
// exports hatches whose fill would not print well as images.
class TQ_EXPORT CTqDbRootExtensionImpl : public CTqDbRootExtension
{
public:
    // Circles of an exported viewport are drawn with this many sides.
    static constexpr OdUInt16 kPdfCircleSides = 20000;

    // The export library's shade-plot set-up, for the layout layoutId names
    // or, when it names no layout, for no print settings (a null id).
    void SetupPDFShadeType(OdGsDevice* pDevice, const OdDbObjectId& layoutId,
                           OdRxObject* pContext) override;
    // kPdfCircleSides for the viewport object of the view.
    void SetupPDFCircleSides(const OdGsClientViewInfo* pViewInfo) override;
    // For a hatch: a gradient of one colour goes out as an image and not as
    // a gradient; a pattern whose lines run together at scale (the database
    // hook's check) goes out as an image. Solid fills and other drawables
    // keep the caller's flags. Always true.
    bool PDFHatch(const OdRxObject* pDrawable, double scale, bool& bAsImage,
                  bool& bAsGradient) override;
};
