#include "ObjectGroupsText.h"

#include <kit/OdBinaryData.h>
#include <kit/OdDbDxfFiler.h>
#include <kit/OdDbObject.h>
#include <kit/OdError.h>

#include <cstdio>

namespace {

// Writes groups as text whatever kind of value a code holds, so an object
// is described even where its groups would not fit a result-buffer list.
class GroupRecorder : public OdDbDxfFiler
{
public:
    explicit GroupRecorder(OdDbDatabase* pDb) : m_pDb(pDb) {}

    OdDb::FilerType filerType() const override { return OdDb::kBagFiler; }
    OdDbDatabase* database() const override { return m_pDb; }

    int nextItem() override { return kEndOfData; }
    void pushBackItem() override {}
    bool atEOF() const override { return true; }
    OdString rdString() const override { return refuse<OdString>(); }
    bool rdBool() const override { return refuse<bool>(); }
    OdInt8 rdInt8() const override { return refuse<OdInt8>(); }
    OdInt16 rdInt16() const override { return refuse<OdInt16>(); }
    OdInt32 rdInt32() const override { return refuse<OdInt32>(); }
    OdInt64 rdInt64() const override { return refuse<OdInt64>(); }
    double rdDouble() const override { return refuse<double>(); }
    OdGePoint2d rdPoint2d() const override { return refuse<OdGePoint2d>(); }
    OdGePoint3d rdPoint3d() const override { return refuse<OdGePoint3d>(); }
    OdGeVector3d rdVector3d() const override { return refuse<OdGeVector3d>(); }
    OdDbObjectId rdObjectId() const override { return refuse<OdDbObjectId>(); }
    OdBinaryData rdBinaryChunk() const override { return refuse<OdBinaryData>(); }

    void wrString(int code, const OdString& value) override
    {
        if (code == 102)
            m_bInBrackets = value.left(1) == L"{";
        put(code, value.toUtf8());
    }
    void wrBool(int code, bool value) override { put(code, value ? "1" : "0"); }
    void wrInt8(int code, OdInt8 value) override { put(code, std::to_string(value)); }
    void wrInt16(int code, OdInt16 value) override { put(code, std::to_string(value)); }
    void wrInt32(int code, OdInt32 value) override { put(code, std::to_string(value)); }
    void wrInt64(int code, OdInt64 value) override { put(code, std::to_string(value)); }
    void wrDouble(int code, double value) override { put(code, real(value)); }
    void wrPoint2d(int code, const OdGePoint2d& value) override
    {
        put(code, real(value.x) + "," + real(value.y));
    }
    void wrPoint3d(int code, const OdGePoint3d& value) override
    {
        put(code, real(value.x) + "," + real(value.y) + "," + real(value.z));
    }
    void wrVector3d(int code, const OdGeVector3d& value) override
    {
        put(code, real(value.x) + "," + real(value.y) + "," + real(value.z));
    }
    void wrObjectId(int code, const OdDbObjectId& id) override
    {
        if (code == 330 && !m_bInBrackets)
            return;
        if (code == 5)
            return;
        put(code, id.getHandle().ascii().toUtf8());
    }
    void wrBinaryChunk(int code, const OdBinaryData& value) override
    {
        put(code, std::to_string(value.size()) + " bytes");
    }

    std::string m_text;

private:
    template <typename T>
    static T refuse()
    {
        throw OdError(eNotApplicable, OdString(L"groups are only written here"));
    }
    static std::string real(double value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", value);
        return text;
    }
    void put(int code, const std::string& value) { m_text += std::to_string(code) + "=" + value + "\n"; }

    OdDbDatabase* m_pDb;
    bool m_bInBrackets = false;
};

} // namespace

std::string TqObjectGroupsText(const OdDbObject* pObject, OdDbDatabase* pDb)
{
    GroupRecorder recorder(pDb);
    pObject->dxfOut(&recorder);
    return recorder.m_text;
}
