#pragma once

#include "OdDbBaseHostAppServices.h"

// The drawing side of the host services: font choices and the program-wide
// variables the kit declares itself. Each variable is a field here with a
// virtual get<NAME>/set<NAME> pair; a host that keeps the variable its own
// way overrides the pair and mirrors accepted values into the field through
// the base setter. VerticalApplicationsMode and PersistentUndoMode have
// plain accessors of the field only.
class OdDbHostAppServices : public OdDbBaseHostAppServices
{
    ODRX_DECLARE_MEMBERS(OdDbHostAppServices);

public:
    // FONTALT: the font used for a font that cannot be found.
    virtual OdString getAlternateFontName() const;
    // The kit has no font map of its own: empty.
    virtual OdString getFontMapFileName() const;
    // The file of a font the kit is about to load: the font's name (with
    // ".shx" for an SHX, shape or big font named without extension) when
    // findFile finds it, as a bare file name; empty for a TrueType font,
    // which the kit looks up by its face, and for a font not found.
    virtual OdString getPreferableFont(const OdString& fontName, OdFontType fontType);
    // The font to use for a font that cannot be found: the alternate font
    // (FONTALT) for SHX and TrueType fonts when findFile finds it; empty
    // otherwise.
    virtual OdString getSubstituteFont(const OdString& fontName, OdFontType fontType);

    // MtMode: the multi-threading mode bits.
    short getMtMode() const override;
    virtual void setMtMode(short mode);
    virtual OdString getFONTALT() const;
    virtual void setFONTALT(const OdString& fontName);

    unsigned int getVerticalApplicationsMode() const { return m_nVerticalApplicationsMode; }
    void setVerticalApplicationsMode(unsigned int mode) { m_nVerticalApplicationsMode = mode; }
    bool getPersistentUndoMode() const { return m_bPersistentUndoMode; }
    void setPersistentUndoMode(bool bOn) { m_bPersistentUndoMode = bOn; }

private:
    OdString m_FONTALT{L"simplex.shx"};
    short m_nMtMode = 0;
    unsigned int m_nVerticalApplicationsMode = 0;
    bool m_bPersistentUndoMode = false;
};

using OdDbHostAppServicesPtr = OdSmartPtr<OdDbHostAppServices>;
