#include "OdDbResBufDxfFiler.h"

#include "OdError.h"

OdDbResBufDxfFiler::OdDbResBufDxfFiler(OdDbDatabase* pDb) : m_pDb(pDb) {}

OdDbResBufDxfFiler::OdDbResBufDxfFiler(OdDbDatabase* pDb, const OdResBuf* pChain) : m_pDb(pDb)
{
    for (const OdResBuf* pNode = pChain; pNode; pNode = pNode->next().get()) {
        OdResBufPtr pCopy = OdResBuf::newRb(pNode->restype());
        pCopy->copyFrom(pNode);
        m_items.push_back(pCopy);
    }
}

OdResBufPtr OdDbResBufDxfFiler::result() const
{
    OdResBufPtr pHead;
    OdResBufPtr pLast;
    for (const OdResBufPtr& pItem : m_items) {
        OdResBufPtr pCopy = OdResBuf::newRb(pItem->restype());
        pCopy->copyFrom(pItem.get());
        if (pLast.isNull())
            pHead = pCopy;
        else
            pLast->setNext(pCopy.get());
        pLast = pCopy;
    }
    return pHead;
}

int OdDbResBufDxfFiler::nextItem()
{
    const auto count = static_cast<std::ptrdiff_t>(m_items.size());
    if (m_nCurrent < count)
        ++m_nCurrent;
    return m_nCurrent < count ? m_items[static_cast<std::size_t>(m_nCurrent)]->restype()
                              : kEndOfData;
}

void OdDbResBufDxfFiler::pushBackItem()
{
    if (m_nCurrent >= 0)
        --m_nCurrent;
}

bool OdDbResBufDxfFiler::atEOF() const
{
    return m_nCurrent + 1 >= static_cast<std::ptrdiff_t>(m_items.size());
}

const OdResBuf& OdDbResBufDxfFiler::current() const
{
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<std::ptrdiff_t>(m_items.size()))
        throw OdError(eEndOfFile, OdString(L"no group to read"));
    return *m_items[static_cast<std::size_t>(m_nCurrent)];
}

void OdDbResBufDxfFiler::append(const OdResBufPtr& pNode)
{
    if (!m_items.empty())
        m_items.back()->setNext(pNode.get());
    m_items.push_back(pNode);
}

template <typename Setter>
void OdDbResBufDxfFiler::write(int code, Setter set)
{
    // Set first: a value of a kind the code does not hold throws before the
    // chain holds a half-made group.
    OdResBufPtr pNode = OdResBuf::newRb(code);
    set(*pNode);
    append(pNode);
}

OdString OdDbResBufDxfFiler::rdString() const { return current().getString(); }
bool OdDbResBufDxfFiler::rdBool() const { return current().getBool(); }
OdInt8 OdDbResBufDxfFiler::rdInt8() const { return current().getInt8(); }
OdInt16 OdDbResBufDxfFiler::rdInt16() const { return current().getInt16(); }
OdInt32 OdDbResBufDxfFiler::rdInt32() const { return current().getInt32(); }
OdInt64 OdDbResBufDxfFiler::rdInt64() const { return current().getInt64(); }
double OdDbResBufDxfFiler::rdDouble() const { return current().getDouble(); }
OdGePoint2d OdDbResBufDxfFiler::rdPoint2d() const { return current().getPoint2d(); }
OdGePoint3d OdDbResBufDxfFiler::rdPoint3d() const { return current().getPoint3d(); }

OdGeVector3d OdDbResBufDxfFiler::rdVector3d() const
{
    const OdGePoint3d point = current().getPoint3d();
    return OdGeVector3d(point.x, point.y, point.z);
}

OdDbObjectId OdDbResBufDxfFiler::rdObjectId() const { return current().getObjectId(m_pDb); }
OdBinaryData OdDbResBufDxfFiler::rdBinaryChunk() const { return current().getBinaryChunk(); }

void OdDbResBufDxfFiler::wrString(int code, const OdString& value)
{
    // The extended data marker of a list carries no value.
    if (code == -3) {
        append(OdResBuf::newRb(code));
        return;
    }
    write(code, [&](OdResBuf& node) { node.setString(value); });
}
void OdDbResBufDxfFiler::wrBool(int code, bool value) { write(code, [&](OdResBuf& node) { node.setBool(value); }); }
void OdDbResBufDxfFiler::wrInt8(int code, OdInt8 value) { write(code, [&](OdResBuf& node) { node.setInt8(value); }); }
void OdDbResBufDxfFiler::wrInt16(int code, OdInt16 value) { write(code, [&](OdResBuf& node) { node.setInt16(value); }); }
void OdDbResBufDxfFiler::wrInt32(int code, OdInt32 value) { write(code, [&](OdResBuf& node) { node.setInt32(value); }); }
void OdDbResBufDxfFiler::wrInt64(int code, OdInt64 value) { write(code, [&](OdResBuf& node) { node.setInt64(value); }); }
void OdDbResBufDxfFiler::wrDouble(int code, double value) { write(code, [&](OdResBuf& node) { node.setDouble(value); }); }

void OdDbResBufDxfFiler::wrPoint2d(int code, const OdGePoint2d& value)
{
    write(code, [&](OdResBuf& node) { node.setPoint2d(value); });
}

void OdDbResBufDxfFiler::wrPoint3d(int code, const OdGePoint3d& value)
{
    write(code, [&](OdResBuf& node) { node.setPoint3d(value); });
}

void OdDbResBufDxfFiler::wrVector3d(int code, const OdGeVector3d& value)
{
    write(code, [&](OdResBuf& node) { node.setPoint3d(OdGePoint3d(value.x, value.y, value.z)); });
}

void OdDbResBufDxfFiler::wrObjectId(int code, const OdDbObjectId& id)
{
    write(code, [&](OdResBuf& node) { node.setObjectId(id); });
}

void OdDbResBufDxfFiler::wrBinaryChunk(int code, const OdBinaryData& value)
{
    write(code, [&](OdResBuf& node) { node.setBinaryChunk(value); });
}
