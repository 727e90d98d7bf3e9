#pragma once

#include "TqExport.h"

#include "OdDbKeptGroups.h"
#include "OdDbSymbolTableRecord.h"
#include "OdResBuf.h"
#include "OdString.h"
#include "OdTypes.h"

// A dimension style. It keeps the sizes most dimensions need: overall scale
// (DIMSCALE), arrow size (DIMASZ), text height (DIMTXT), gap around the
// text (DIMGAP), extension-line offset (DIMEXO) and decimal places (DIMDEC).
// Its other groups (its text style, arrow blocks ... by handle) are kept as
// read and written back after those.
//
// By name the style answers for all its dimension variables (dimVar): the
// six above from their fields, the others from values set by name, else
// from their imperial defaults. Values set by name live in memory only.
// TODO(dimension style groups): file the values set by name and read them
// from the kept groups.
class TQ_EXPORT OdDbDimStyleTableRecord : public OdDbSymbolTableRecord
{
    ODRX_DECLARE_MEMBERS(OdDbDimStyleTableRecord);

public:
    double dimscale() const { return m_dimscale; }
    void setDimscale(double value);
    double dimasz() const { return m_dimasz; }
    void setDimasz(double value);
    double dimexo() const { return m_dimexo; }
    void setDimexo(double value);
    double dimtxt() const { return m_dimtxt; }
    void setDimtxt(double value);
    double dimgap() const { return m_dimgap; }
    void setDimgap(double value);
    OdInt16 dimdec() const { return m_dimdec; }
    void setDimdec(OdInt16 value);

    // The dimension variables a style holds, in the order a style is copied
    // into the drawing header (DIMADEC ... DIMALTMZS).
    static constexpr int kDimVarCount = 78;
    static const OdChar* dimVarName(int index);
    // The variable's value in the kind it is kept in (16-bit integer, real
    // or text); null for a name that is no dimension variable (letter case
    // ignored).
    OdResBufPtr dimVar(const OdString& name) const;
    // Sets one variable, converted to its kind; throws OdError(eKeyNotFound)
    // for a name that is no dimension variable and OdError(eInvalidInput)
    // for a value of a kind that does not convert.
    void setDimVar(const OdString& name, const OdResBuf* pValue);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    double m_dimscale = 1.0;
    double m_dimasz = 0.18;
    double m_dimexo = 0.0625;
    double m_dimtxt = 0.18;
    double m_dimgap = 0.09;
    OdInt16 m_dimdec = 4;
    OdDbKeptGroups m_kept;
    OdResBufPtr m_byName[kDimVarCount];   // set by name; null: the default
};

using OdDbDimStyleTableRecordPtr = OdSmartPtr<OdDbDimStyleTableRecord>;
