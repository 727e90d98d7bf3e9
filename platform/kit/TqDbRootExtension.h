#pragma once

#include "TqExport.h"

#include "OdString.h"

// The text and font hook of this kit build. Each operation's default is
// what the kit does without a host hook. The host owns the object and
// installs it with SetTqDbRootExtension for the time the kit runs.
//
// TODO(rendering): drawing text through a host engine and the PDF hatch
// set-up, with the graphics interface.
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

private:
    bool m_bUseWorldCoordinatesForZoom = false;
};

// The installed hook, not owned by the kit; null removes it.
TQ_EXPORT void SetTqDbRootExtension(CTqDbRootExtension* pExtension);
TQ_EXPORT CTqDbRootExtension* GetTqDbRootExtension();
