#pragma once

#include "TqExport.h"

#include "OdDbBaseHostAppServices.h"
#include "OdDbObjectId.h"
#include "OdString.h"
#include "OdTypes.h"

// A text style as the display sees it: the fonts, sizes and flags of a
// drawing's text style record, and the font files found for them once the
// style is loaded (loadStyleRec).
class TQ_EXPORT OdGiTextStyle
{
public:
    // How the font of a loaded style was found.
    enum FontState
    {
        kNotLoaded = 0,     // loadStyleRec not yet called since the last change
        kFontFound,         // the style's own font file
        kFontByFace,        // a TrueType font, looked up by its face when drawn
        kFontSubstituted,   // not found: the host's substitute font
        kFontMissing,       // neither found: text is drawn without the font
    };

    OdGiTextStyle() = default;

    const OdString& styleName() const { return m_styleName; }
    void setStyleName(const OdString& name) { m_styleName = name; }
    // The font files as the record names them; a change unloads the style.
    const OdString& fileName() const { return m_fileName; }
    void setFileName(const OdString& fileName);
    const OdString& bigFontFileName() const { return m_bigFontFileName; }
    void setBigFontFileName(const OdString& fileName);
    double textSize() const { return m_textSize; }
    void setTextSize(double size) { m_textSize = size; }
    double xScale() const { return m_xScale; }
    void setXScale(double scale) { m_xScale = scale; }
    double obliquingAngle() const { return m_obliquingAngle; }
    void setObliquingAngle(double angle) { m_obliquingAngle = angle; }
    bool isShape() const { return m_bShape; }
    void setShape(bool bShape) { m_bShape = bShape; }
    bool isVertical() const { return m_bVertical; }
    void setVertical(bool bVertical) { m_bVertical = bVertical; }
    bool isBackward() const { return m_bBackward; }
    void setBackward(bool bBackward) { m_bBackward = bBackward; }
    bool isUpsideDown() const { return m_bUpsideDown; }
    void setUpsideDown(bool bUpsideDown) { m_bUpsideDown = bUpsideDown; }

    // Finds the font files through the host services of pDb (a drawing
    // database): the style's font (getPreferableFont), else the host's
    // substitute (getSubstituteFont); a TrueType font (".ttf") is left to be
    // found by its face. The big font is looked up the same way, without a
    // substitute. A font found nowhere is no error: the state says so.
    // OdError(eNoDatabase) when pDb is no database with host services.
    void loadStyleRec(OdDbBaseDatabase* pDb) const;

    FontState fontState() const { return m_fontState; }
    bool isLoaded() const { return m_fontState != kNotLoaded; }
    // The font files found by loadStyleRec; empty when none.
    const OdString& loadedFontFile() const { return m_loadedFontFile; }
    const OdString& loadedBigFontFile() const { return m_loadedBigFontFile; }

private:
    void unload();

    OdString m_styleName;
    OdString m_fileName;
    OdString m_bigFontFileName;
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    bool m_bShape = false;
    bool m_bVertical = false;
    bool m_bBackward = false;
    bool m_bUpsideDown = false;

    // What loading found; loading does not change the style itself.
    mutable FontState m_fontState = kNotLoaded;
    mutable OdString m_loadedFontFile;
    mutable OdString m_loadedBigFontFile;
};

// Fills giStyle from the text style record styleId (a drawing's record,
// unloaded). OdError eNullObjectId for a null id, eKeyNotFound or eWasErased
// as when opening it, eNotThatKindOfClass for an object that is no text
// style record.
TQ_EXPORT void giFromDbTextStyle(const OdDbObjectId& styleId, OdGiTextStyle& giStyle);
