#include "TqAppInfoImpl.h"

#include <kernel/TqAPI.h>
#include <kernel/TqDocument.h>
#include <kernel/TqKVAPIManager.h>
#include <kernel/TqLispHelper.h>
#include <kernel/TqResources.h>
#include <kernel/TqResult.h>
#include <kernel/TqSettings.h>

#include <kit/OdResBuf.h>

#include <QFileInfo>

namespace {

struct ReasonWord
{
    int reason;
    const wchar_t* word;
};

constexpr ReasonWord kReasonWords[] = {
    {CTqAppInfo::kProxy, L"PROXY"},     {CTqAppInfo::kStartup, L"STARTUP"},
    {CTqAppInfo::kCommand, L"COMMAND"}, {CTqAppInfo::kLoad, L"LOAD"},
    {CTqAppInfo::kDisable, L"DISABLE"}, {CTqAppInfo::kTransparent, L"TRANSPARENT"},
};

CTqString readString(CTqSettings* pSettings, const CTqString& group, const CTqString& key)
{
    const OdResBufPtr pValue = pSettings->Read(group, key, CTqSettings::kString);
    return pValue.isNull() ? CTqString() : CTqString(pValue->getString());
}

void writeString(CTqSettings* pSettings, const CTqString& group, const CTqString& key,
                 const CTqString& value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
    pValue->setString(value);
    pSettings->Write(group, key, pValue);
}

} // namespace

CTqAppInfoImpl::CTqAppInfoImpl(const CTqString& fileName) : m_fileName(fileName)
{
    const QFileInfo file(fileName.toQString());
    QString name = file.completeBaseName();
    if (!file.suffix().isEmpty())
        name += QLatin1Char('.') + file.suffix();
    m_appName = CTqString(name.toUpper());
    m_type = TypeOfExtension(file.suffix());
}

int CTqAppInfoImpl::TypeOfExtension(const QString& suffix)
{
    const auto is = [&suffix](const char* extension) {
        return suffix.compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
    };
    if (is("lsp") || is("mnl"))
        return kLispFile;
    // The platform's shared libraries; ".dylib" names stay native libraries
    // so that lists written elsewhere keep their meaning.
    if (is("so") || is("dylib"))
        return kNativeLibrary;
    if (is("tx"))
        return kKitModule;
    return kOtherType;
}

CTqString CTqAppInfoImpl::ConvertApplicationType(int type)
{
    return CTqAppInfo::TypeWord(type);
}

int CTqAppInfoImpl::ConvertApplicationType(const CTqString& word)
{
    for (const int type : {kLispFile, kNativeLibrary, kKitModule}) {
        if (word == TypeWord(type))
            return type;
    }
    return kOtherType;
}

CTqString CTqAppInfoImpl::ConvertLoadReasons(int reasons)
{
    for (const ReasonWord& entry : kReasonWords) {
        if (entry.reason == reasons)
            return CTqString(entry.word);
    }
    return CTqString();
}

int CTqAppInfoImpl::ConvertLoadReasons(const CTqString& word)
{
    for (const ReasonWord& entry : kReasonWords) {
        if (word == CTqString(entry.word))
            return entry.reason;
    }
    return kDisable;
}

bool CTqAppInfoImpl::Load(CTqSettings* pSettings, const CTqString& group)
{
    if (!pSettings)
        return false;
    SetType(ConvertApplicationType(readString(pSettings, group, GetTypeKey())));
    SetLoadReasons(ConvertLoadReasons(readString(pSettings, group, GetReasonsKey())));
    SetFileName(readString(pSettings, group, GetFileNameKey()));
    SetAppDesc(readString(pSettings, group, GetAppDescKey()));
    return true;
}

bool CTqAppInfoImpl::Save(CTqSettings* pSettings, const CTqString& group)
{
    if (!pSettings)
        return false;
    writeString(pSettings, group, GetAppNameKey(), m_fileName);
    writeString(pSettings, group, GetTypeKey(), ConvertApplicationType(m_type));
    writeString(pSettings, group, GetReasonsKey(), ConvertLoadReasons(m_loadReasons));
    writeString(pSettings, group, GetFileNameKey(), m_fileName);
    if (!m_description.isEmpty())
        writeString(pSettings, group, GetAppDescKey(), m_description);
    return true;
}

bool CTqAppInfoImpl::Load(CTqDocument* pDocument)
{
    bool bLoaded = false;
    switch (m_type) {
    case kNativeLibrary: {
        // Native add-ons come with the automation interface of the product.
        const CTqResources* pResources = GetTqResources();
        CTqKVAPIManager* pManager = GetTqKVAPIManager();
        bLoaded = pResources && pResources->IsAutomationEnabled() && pManager
                  && pManager->LoadLibrary(m_fileName);
        break;
    }
    case kLispFile: {
        CTqAPI* pApi = pDocument ? pDocument->GetTqAPI() : nullptr;
        if (!pApi) {
            // Nothing to run it in: it counts as loaded.
            bLoaded = true;
            break;
        }
        const CTqLispHelper::EnableLisp enabled(pDocument);
        bLoaded = pApi->zpk_loadW(m_fileName.c_str()) == TqResult::kSuccess;
        break;
    }
    default:
        // Kit modules and extended-interface modules never load into a
        // document.
        break;
    }
    m_status = bLoaded ? kLoaded : kFailed;
    return bLoaded;
}

bool CTqAppInfoImpl::Unload(CTqDocument* /*pDocument*/)
{
    if (m_status != kLoaded)
        return true;
    if (m_type != kLispFile)
        return false;
    m_status = kNotLoaded;
    return true;
}
