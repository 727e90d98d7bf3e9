#pragma once

#include "OdDbDxfWriteFiler.h"

// Writes groups as ASCII DXF: each group a line with its code (right-aligned
// in three places) and a line with its value; reals with the number of
// significant digits DXFPREC gives (16 or more: the shortest text that reads
// back as the same number).
class OdDbDxfTextFiler : public OdDbDxfWriteFiler
{
public:
    OdDbDxfTextFiler(OdDbDatabase* pDb, OdStreamBuf* pStream, int precision);

    void putRaw(int code, std::string_view text) override { putText(code, text); }

protected:
    void putText(int code, std::string_view text) override;
    void putDouble(int code, double value) override;
    void putInt(int code, OdInt64 value) override;
    void putBinary(int code, const OdUInt8* pData, std::size_t size) override;

private:
    // Writes the code line at p, which has room for it; returns its end.
    static char* putCode(char* p, int code);

    int m_nPrecision;
};
