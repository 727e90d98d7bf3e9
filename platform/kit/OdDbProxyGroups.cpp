#include "OdDbProxyGroups.h"

#include "OdDbDwgFiler.h"

#include "OdDbDxfGroups.h"
#include "OdDbDxfWriteFiler.h"
#include "OdDbHandle.h"
#include "OdDxfCode.h"
#include "OdResBuf.h"

#include <charconv>
#include <cstdio>

namespace {

double toDouble(const std::string& text)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first < last && (*first == ' ' || *first == '+'))
        ++first;
    double value = 0.0;
    std::from_chars(first, last, value);
    return value;
}

OdBinaryData fromHex(const std::string& text)
{
    OdBinaryData bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned value = 0;
        std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        bytes.append(static_cast<OdUInt8>(value));
    }
    return bytes;
}

std::string realText(double value)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof(buffer), value);
    std::string text(buffer, r.ptr);
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return text;
}

} // namespace

void odDbWriteProxyGroups(OdDbDxfFiler* pFiler, const OdString& dxfName,
                          const std::vector<std::pair<int, std::string>>& groups)
{
    static_cast<void>(dxfName);
    if (auto* pFile = dynamic_cast<OdDbDxfWriteFiler*>(pFiler)) {
        for (const auto& [code, text] : groups)
            pFile->putRawFrom(code, text, CP_UTF_8);
        return;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto& [code, text] = groups[i];
        if (code == 5 || code == 105)
            continue;
        // A point is one value of its x code; its y and z follow as their
        // own groups in the file.
        if (OdDxfCode::_getType(code) == OdDxfCode::Point) {
            OdGePoint3d point(toDouble(text), 0.0, 0.0);
            if (i + 1 < groups.size() && groups[i + 1].first == code + 10)
                point.y = toDouble(groups[++i].second);
            if (i + 1 < groups.size() && groups[i + 1].first == code + 20)
                point.z = toDouble(groups[++i].second);
            pFiler->wrPoint3d(code, point);
            continue;
        }
        const char* first = text.data();
        const char* last = text.data() + text.size();
        while (first < last && (*first == ' ' || *first == '+'))
            ++first;
        switch (OdDbDxfGroups::kindOf(code)) {
        case OdDbDxfGroups::kDouble: {
            double value = 0.0;
            std::from_chars(first, last, value);
            pFiler->wrDouble(code, value);
            break;
        }
        case OdDbDxfGroups::kInt16:
        case OdDbDxfGroups::kInt32:
        case OdDbDxfGroups::kInt64:
        case OdDbDxfGroups::kBool: {
            OdInt64 value = 0;
            std::from_chars(first, last, value);
            if (OdDbDxfGroups::kindOf(code) == OdDbDxfGroups::kInt16)
                pFiler->wrInt16(code, static_cast<OdInt16>(value));
            else if (OdDbDxfGroups::kindOf(code) == OdDbDxfGroups::kInt32)
                pFiler->wrInt32(code, static_cast<OdInt32>(value));
            else if (OdDbDxfGroups::kindOf(code) == OdDbDxfGroups::kInt64)
                pFiler->wrInt64(code, value);
            else
                pFiler->wrBool(code, value != 0);
            break;
        }
        case OdDbDxfGroups::kBinary:
            pFiler->wrBinaryChunk(code, fromHex(text));
            break;
        default:
            pFiler->wrString(code, OdString::fromUtf8(text));
            break;
        }
    }
}

std::vector<std::pair<int, std::string>> odDbGroupsAsText(const OdResBuf* pChain, OdDbDatabase* pDb)
{
    std::vector<std::pair<int, std::string>> groups;
    for (const OdResBuf* pNode = pChain; pNode; pNode = pNode->next().get()) {
        const int code = pNode->restype();
        const OdDxfCode::Type type = OdDxfCode::_getType(code);
        if (OdDxfCode::isIdKind(type)) {
            groups.emplace_back(code, OdDbHandle(pNode->getObjectId(pDb).getHandle()).ascii().toUtf8());
            continue;
        }
        switch (type) {
        case OdDxfCode::Point: {
            const OdGePoint3d point = pNode->getPoint3d();
            groups.emplace_back(code, realText(point.x));
            groups.emplace_back(code + 10, realText(point.y));
            groups.emplace_back(code + 20, realText(point.z));
            break;
        }
        case OdDxfCode::Double:
        case OdDxfCode::Angle:
            groups.emplace_back(code, realText(pNode->getDouble()));
            break;
        case OdDxfCode::Bool:
        case OdDxfCode::Integer8:
        case OdDxfCode::Integer16:
        case OdDxfCode::Integer32:
        case OdDxfCode::Integer64:
            groups.emplace_back(code, std::to_string(pNode->getInt64()));
            break;
        case OdDxfCode::BinaryChunk: {
            static const char hex[] = "0123456789ABCDEF";
            std::string text;
            const OdBinaryData& bytes = pNode->getBinaryChunk();
            for (unsigned k = 0; k < bytes.size(); ++k) {
                const OdUInt8 byte = bytes[k];
                text.push_back(hex[byte >> 4]);
                text.push_back(hex[byte & 15]);
            }
            groups.emplace_back(code, text);
            break;
        }
        default:
            groups.emplace_back(code, pNode->getString().toUtf8());
            break;
        }
    }
    return groups;
}

void odDbWriteProxyFiling(OdDbDwgFiler* pFiler, const OdString& dxfName,
                          const std::vector<std::pair<int, std::string>>& groups)
{
    pFiler->wrString(dxfName);
    pFiler->wrInt32(static_cast<OdInt32>(groups.size()));
    for (const auto& group : groups) {
        pFiler->wrInt16(static_cast<OdInt16>(group.first));
        pFiler->wrString(OdString::fromUtf8(group.second));
    }
}

void odDbReadProxyFiling(OdDbDwgFiler* pFiler, OdString& dxfName,
                         std::vector<std::pair<int, std::string>>& groups)
{
    dxfName = pFiler->rdString();
    const OdInt32 count = pFiler->rdInt32();
    groups.clear();
    for (OdInt32 i = 0; i < count; ++i) {
        const int code = pFiler->rdInt16();
        groups.emplace_back(code, pFiler->rdString().toUtf8());
    }
}
