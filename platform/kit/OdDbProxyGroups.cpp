#include "OdDbProxyGroups.h"

#include "OdDbDwgFiler.h"

#include "OdDbDxfGroups.h"
#include "OdDbDxfWriteFiler.h"
#include "OdDbHandle.h"

#include <charconv>

void odDbWriteProxyGroups(OdDbDxfFiler* pFiler, const OdString& dxfName,
                          const std::vector<std::pair<int, std::string>>& groups)
{
    static_cast<void>(dxfName);
    if (auto* pFile = dynamic_cast<OdDbDxfWriteFiler*>(pFiler)) {
        for (const auto& [code, text] : groups)
            pFile->putRawFrom(code, text, CP_UTF_8);
        return;
    }
    for (const auto& [code, text] : groups) {
        if (code == 5 || code == 105)
            continue;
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
        default:
            pFiler->wrString(code, OdString::fromUtf8(text));
            break;
        }
    }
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
