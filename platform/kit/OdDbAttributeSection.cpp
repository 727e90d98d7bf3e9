#include "OdDbAttributeSection.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

void OdDbAttributeSection::read(OdDbDxfFiler* pFiler, OdInt16* pVerticalMode, bool withPrompt)
{
    m_bHasVersion = false;
    m_bHasLockPosition = false;
    m_kept.clear();
    bool pastVersion = false;
    odDxfReadGroups(pFiler, [&](int code) {
        // An embedded object reuses the text's codes with meanings of its own.
        if (m_kept.keepsEmbedded(pFiler, code))
            return;
        switch (code) {
        case 280:
            if (!pastVersion && !m_bHasVersion) {
                m_bHasVersion = true;
                m_nVersion = pFiler->rdInt16();
            } else {
                m_bHasLockPosition = true;
                m_nLockPosition = pFiler->rdInt16();
            }
            return;
        case 2:
            tag = pFiler->rdString();
            break;
        case 3:
            if (!withPrompt) {
                m_kept.read(pFiler, code);
                return;
            }
            prompt = pFiler->rdString();
            break;
        case 70:
            flags = pFiler->rdInt16();
            break;
        case 73:
            fieldLength = pFiler->rdInt16();
            break;
        case 74:
            *pVerticalMode = pFiler->rdInt16();
            break;
        default:
            m_kept.read(pFiler, code);
            return;
        }
        pastVersion = true;
    });
}

void OdDbAttributeSection::write(OdDbDxfFiler* pFiler, OdInt16 verticalMode, bool withPrompt) const
{
    if (m_bHasVersion)
        pFiler->wrInt16(280, m_nVersion);
    if (withPrompt)
        pFiler->wrString(3, prompt);
    pFiler->wrString(2, tag);
    pFiler->wrInt16(70, flags);
    pFiler->wrInt16(73, fieldLength);
    pFiler->wrInt16(74, verticalMode);
    if (m_bHasLockPosition)
        pFiler->wrInt16(280, m_nLockPosition);
    m_kept.write(pFiler);
}

void OdDbAttributeSection::dwgOut(OdDbDwgFiler* pFiler) const
{
    pFiler->wrString(tag);
    pFiler->wrInt16(flags);
    pFiler->wrInt16(fieldLength);
    pFiler->wrString(prompt);
    pFiler->wrBool(m_bHasVersion);
    pFiler->wrInt16(m_nVersion);
    pFiler->wrBool(m_bHasLockPosition);
    pFiler->wrInt16(m_nLockPosition);
    m_kept.dwgOut(pFiler);
}

void OdDbAttributeSection::dwgIn(OdDbDwgFiler* pFiler)
{
    tag = pFiler->rdString();
    flags = pFiler->rdInt16();
    fieldLength = pFiler->rdInt16();
    prompt = pFiler->rdString();
    m_bHasVersion = pFiler->rdBool();
    m_nVersion = pFiler->rdInt16();
    m_bHasLockPosition = pFiler->rdBool();
    m_nLockPosition = pFiler->rdInt16();
    m_kept.dwgIn(pFiler);
}
