#pragma once

#include "OdDbDxfWriteFiler.h"

// Writes groups as ASCII DXF: each group a line with its code (right-aligned
// in three places) and a line with its value; reals with the number of
// significant digits DXFPREC gives (16 or more: the shortest text that reads
// back as the same number).
class OdDbDxfTextFiler final : public OdDbDxfWriteFiler
{
public:
    OdDbDxfTextFiler(OdDbDatabase* pDb, OdStreamBuf* pStream, int precision);

    void putRaw(int code, std::string_view text) override { putText(code, text); }

    // The numbers of a changed object are most of what a save writes: each
    // goes to the buffer in one call, a point's coordinates in one piece.
    void wrInt16(int code, OdInt16 value) override { putInt(code, value); }
    void wrInt32(int code, OdInt32 value) override { putInt(code, value); }
    void wrDouble(int code, double value) override { putDouble(code, value); }
    void wrPoint2d(int code, const OdGePoint2d& value) override;
    void wrPoint3d(int code, const OdGePoint3d& value) override;
    void wrVector3d(int code, const OdGeVector3d& value) override;

protected:
    void putText(int code, std::string_view text) override;
    void putCleanText(int code, std::string_view text) override;
    void putDouble(int code, double value) override;
    void putInt(int code, OdInt64 value) override;
    void putBinary(int code, const OdUInt8* pData, std::size_t size) override;

private:
    // Writes the group of a real at p, which has kRealGroupRoom bytes;
    // returns its end.
    char* putRealGroup(char* p, int code, double value) const;
    void putReals(int code, const double* pValues, int count);

    int m_nPrecision;
};
