#pragma once

#include "OdDbKeptGroups.h"
#include "OdString.h"
#include "OdTypes.h"

class OdDbDwgFiler;
class OdDbDxfFiler;

// The groups an attribute and an attribute definition add to their text:
// tag (2), flags (70: 1 invisible, 2 constant, 4 verify, 8 preset), field
// length (73), the vertical mode (74, which is 73 in a plain text), a
// definition's prompt (3), and the version (280 before the tag) and lock
// flag (280 after it) that newer files carry; whatever else the section
// holds, a multi-line value's embedded object (from 101 on) included, is
// kept in order and written after them.
class OdDbAttributeSection
{
public:
    OdString tag;
    OdInt16 flags = 0;
    OdInt16 fieldLength = 0;
    OdString prompt;        // a definition's only

    // Reads the section's groups after its marker. pVerticalMode takes 74;
    // withPrompt: the section is a definition's, whose 3 is the prompt.
    void read(OdDbDxfFiler* pFiler, OdInt16* pVerticalMode, bool withPrompt);
    void write(OdDbDxfFiler* pFiler, OdInt16 verticalMode, bool withPrompt) const;
    void dwgOut(OdDbDwgFiler* pFiler) const;
    void dwgIn(OdDbDwgFiler* pFiler);

private:
    bool m_bHasVersion = false;
    OdInt16 m_nVersion = 0;
    bool m_bHasLockPosition = false;
    OdInt16 m_nLockPosition = 0;
    OdDbKeptGroups m_kept;
};
