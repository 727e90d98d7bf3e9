#pragma once

#include "TqExport.h"

#include "OdDbSymbolTableRecord.h"
#include "OdString.h"

#include <vector>

// A linetype: its description, the length of its pattern and the dashes the
// pattern is made of (a positive length draws, a negative one leaves a gap,
// 0 is a dot).
class TQ_EXPORT OdDbLinetypeTableRecord : public OdDbSymbolTableRecord
{
    ODRX_DECLARE_MEMBERS(OdDbLinetypeTableRecord);

public:
    OdString comments() const { return m_comments; }
    void setComments(const OdString& value);
    double patternLength() const { return m_patternLength; }
    void setPatternLength(double value);
    int numDashes() const { return static_cast<int>(m_dashes.size()); }
    // Makes count dashes, new ones of length 0.
    void setNumDashes(int count);
    // OdError(eInvalidIndex) for an index out of the dashes.
    double dashLengthAt(int index) const;
    void setDashLengthAt(int index, double length);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    std::vector<double> m_dashes;
    OdString m_comments;
    double m_patternLength = 0.0;
};

using OdDbLinetypeTableRecordPtr = OdSmartPtr<OdDbLinetypeTableRecord>;
