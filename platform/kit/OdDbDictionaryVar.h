#pragma once

#include "TqExport.h"

#include "OdDbObject.h"
#include "OdString.h"

class OdDbDictionaryVar;
using OdDbDictionaryVarPtr = OdSmartPtr<OdDbDictionaryVar>;

// A setting saved in a drawing's dictionaries: a value kept as text, with a
// schema number its writer may use to tell versions of the value apart.
// Numbers are written in the C locale whatever the user's, so a drawing
// reads the same everywhere: reals in the shortest form that reads back to
// the same double, integers in decimal.
class TQ_EXPORT OdDbDictionaryVar : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbDictionaryVar);

public:
    OdInt16 schema() const { return m_nSchema; }
    void setSchema(OdInt16 schema);

    OdString value() const { return m_value; }
    void setValue(const OdString& value);
    void setValue(double value);
    void setValue(int value);

    // The text as a number of that kind; false (and value untouched) when
    // it is not one: text, an empty value, a real asked for as an integer,
    // or an integer too wide for int. Blanks around the number are allowed.
    bool valueAs(double& value) const;
    bool valueAs(int& value) const;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;

private:
    OdInt16 m_nSchema = 0;
    OdString m_value;
};
