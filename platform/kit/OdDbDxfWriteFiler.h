#pragma once

#include "OdDbDxfFiler.h"
#include "OdDbDxfOutBuffer.h"

#include <string>
#include <string_view>
#include <unordered_map>

// What the DXF writers share: objects write their groups through the typed
// functions, groups kept as read go through putRaw, and the bytes go to the
// stream through a buffer as they come (flush() at the end). Points write
// their coordinates as groups code, code + 10 and code + 20. Reading throws
// OdError(eNotApplicable).
class OdDbDxfWriteFiler : public OdDbDxfFiler
{
public:
    OdDbDxfWriteFiler(OdDbDatabase* pDb, OdStreamBuf* pStream) : m_pDb(pDb), m_out(pStream) {}

    OdDb::FilerType filerType() const override { return OdDb::kFileFiler; }
    OdDbDatabase* database() const override { return m_pDb; }

    // A group as text, as read from a file: a number keeps its text in an
    // ASCII file; a binary file stores it by the kind of its code.
    virtual void putRaw(int code, std::string_view text) = 0;
    // The same for a group read from a file whose text is in code page
    // from: a text value goes into the page written.
    void putRawFrom(int code, std::string_view text, OdCodePageId from);

    // The code page text is written in (OdCharMapper::dxfCodePageToWrite);
    // UTF-8 unless set.
    void setCodePage(OdCodePageId codePage) { m_codePage = codePage; }
    OdCodePageId codePage() const { return m_codePage; }

    // Bytes of the file read that stand as they are in the file written,
    // whole groups of it; they stay in place until flush() returns.
    void putBytesAsRead(std::string_view bytes) { m_out.appendInPlace(bytes); }
    // Hands what is still buffered to the stream.
    void flush() { m_out.flush(); }

    // Around a symbol table record written by the kit: files carry the
    // record's name (2) after the record class's own marker, where the kit
    // writes it before; between these calls the name is held back until
    // that marker.
    void beginRecord() { m_nameState = kAwaitRecordMarker; }
    void endRecord();
    // Around a layout written by the kit: files carry its plot settings
    // (AcDbPlotSettings) before the layout's own groups; a layout without
    // print settings of its own gets the part written empty, its values
    // left to their defaults.
    void beginLayout() { m_bLayout = true; }
    void endLayout() { m_bLayout = false; }

    int nextItem() override;
    void pushBackItem() override;
    bool atEOF() const override;
    OdString rdString() const override;
    bool rdBool() const override;
    OdInt8 rdInt8() const override;
    OdInt16 rdInt16() const override;
    OdInt32 rdInt32() const override;
    OdInt64 rdInt64() const override;
    double rdDouble() const override;
    OdGePoint2d rdPoint2d() const override;
    OdGePoint3d rdPoint3d() const override;
    OdGeVector3d rdVector3d() const override;
    OdDbObjectId rdObjectId() const override;
    OdBinaryData rdBinaryChunk() const override;

    void wrString(int code, const OdString& value) override;
    void wrSubclassMarker(const OdChar* name) override;
    void wrRecordName(int code, const OdDbObjectId& recordId) override;
    void wrBool(int code, bool value) override;
    void wrInt8(int code, OdInt8 value) override;
    void wrInt16(int code, OdInt16 value) override;
    void wrInt32(int code, OdInt32 value) override;
    void wrInt64(int code, OdInt64 value) override;
    void wrDouble(int code, double value) override;
    // In degrees, the shortest that read back as the radians given.
    void wrAngle(int code, double radians) override;
    void wrPoint2d(int code, const OdGePoint2d& value) override;
    void wrPoint3d(int code, const OdGePoint3d& value) override;
    void wrVector3d(int code, const OdGeVector3d& value) override;
    void wrObjectId(int code, const OdDbObjectId& id) override;
    void wrBinaryChunk(int code, const OdBinaryData& value) override;

protected:
    virtual void putText(int code, std::string_view text) = 0;
    // The same for text known to hold no line break (markers, handles,
    // names checked once), which a text file need not look through.
    virtual void putCleanText(int code, std::string_view text) { putText(code, text); }
    virtual void putDouble(int code, double value) = 0;
    virtual void putInt(int code, OdInt64 value) = 0;
    virtual void putBinary(int code, const OdUInt8* pData, std::size_t size) = 0;

    OdDbDatabase* m_pDb;
    OdDbDxfOutBuffer m_out;

private:
    enum NameState
    {
        kIdle,
        kAwaitRecordMarker,
        kAwaitName,
        kHoldingName,
    };
    // The value in the code page written, in m_encoded.
    std::string_view encoded(const OdString& value);

    NameState m_nameState = kIdle;
    std::string m_encoded;      // reused, so a value needs no allocation of its own
    // The names of the records written so far, in the page written, by
    // handle, and whether they hold no line break: one save names the same
    // few layers for every entity.
    struct RecordName
    {
        std::string text;
        bool clean;
    };
    std::unordered_map<OdUInt64, RecordName> m_recordNames;
    // The last names used, by the low bits of their handle, in front of the
    // map (whose entries stay where they are).
    struct RecentName
    {
        OdUInt64 handle = 0;
        const RecordName* pName = nullptr;
    };
    RecentName m_recentNames[32];
    std::string m_heldName;
    bool m_bLayout = false;
    OdCodePageId m_codePage = CP_UTF_8;
};
