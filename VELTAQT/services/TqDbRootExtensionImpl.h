#pragma once

#include <kit/TqExport.h>

#include <kit/TqDbRootExtension.h>

class CTqTTFDatabase;

// The program's text, font and PDF hook, installed while the kit runs.
// TrueType fonts are looked up in the kernel's font catalogue; text is
// left to the kit to draw, with its own engine and without a fallback
// font.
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

    // The catalogue's face index for a collection file (a name ending in
    // ".ttc", any case): the face the descriptor describes when it is in
    // that file, else the face found for the descriptor with that file
    // name; 0 for any other file and when nothing fits.
    int getTTCFontIndex(const OdString& fileName, const OdTtfDescriptor& descriptor) const override;
    // The catalogue's face for the descriptor; when it knows none and the
    // descriptor names only a file, the face whose typeface is the file's
    // name without ".ttf"/".ttc" (or the whole name when it has no dot).
    // found takes the descriptor with the face's file name and typeface,
    // and also its bold, italic and pitch-and-family when the descriptor
    // named no typeface; path takes the face's full path.
    bool findTrueTypeFont(const OdTtfDescriptor& descriptor, OdTtfDescriptor& found,
                          OdString& path) const override;

    // The kit draws text itself: nothing drawn here, no engine, no
    // fallback font.
    bool drawText(OdRxObject* pDrawContext, const OdGePoint3d& position, const OdString& text,
                  const OdGiTextStyle* pStyle) override;
    bool drawText(OdRxObject* pDrawContext, const OdGePoint3d& position,
                  const OdGeVector3d& normal, const OdGeVector3d& direction,
                  const OdChar* pText, int nLength, bool bRaw,
                  const OdGiTextStyle* pStyle) override;
    OdRxObject* GetTqTextEngine() override;
    ttf GetFallbackFont(const OdRxObject* pFont, const OdRxObject* pBigFont, const OdChar* pText,
                        int nLength, bool bRaw) override;

protected:
    // The font catalogue the lookups ask (the kernel's one); null: none.
    virtual CTqTTFDatabase* Catalogue() const;
};
