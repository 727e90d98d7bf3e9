#pragma once

#include "TqExport.h"

#include "OdDbSymbolTableRecord.h"
#include "OdString.h"
#include "OdTypes.h"

// A text style: fonts, a fixed height (0: asked each time), width factor,
// oblique angle and the flags of the style and of its text generation.
class TQ_EXPORT OdDbTextStyleTableRecord : public OdDbSymbolTableRecord
{
    ODRX_DECLARE_MEMBERS(OdDbTextStyleTableRecord);

public:
    // 1 shape file, 4 vertical text
    OdInt16 flags() const { return m_flags; }
    void setFlags(OdInt16 value);
    // 0: the height is asked for each text
    double textSize() const { return m_textSize; }
    void setTextSize(double value);
    // width factor
    double xScale() const { return m_xScale; }
    void setXScale(double value);
    // radians
    double obliquingAngle() const { return m_obliquingAngle; }
    void setObliquingAngle(double value);
    // 2 backward, 4 upside down
    OdInt16 textGenerationFlags() const { return m_textGenerationFlags; }
    void setTextGenerationFlags(OdInt16 value);
    // the height last used
    double priorSize() const { return m_priorSize; }
    void setPriorSize(double value);
    // font file
    OdString fileName() const { return m_fileName; }
    void setFileName(const OdString& value);
    OdString bigFontFileName() const { return m_bigFontFileName; }
    void setBigFontFileName(const OdString& value);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdInt16 m_flags = 0;
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    OdInt16 m_textGenerationFlags = 0;
    double m_priorSize = 0.2;
    OdString m_fileName;
    OdString m_bigFontFileName;
};

using OdDbTextStyleTableRecordPtr = OdSmartPtr<OdDbTextStyleTableRecord>;
