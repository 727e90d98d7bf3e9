#include "support/TqSettingsFile.h"

#include <settings/TqSettingsImpl.h>
#include <settings/TqSystemFilesImpl.h>

#include <gtest/gtest.h>

#include <stdexcept>

std::unique_ptr<CTqTypedSettings> TqNewSettingsFile(const QString& path)
{
    return std::make_unique<CTqSettingsImpl>(QSettings::UserScope, CTqString(path), false);
}

namespace {

CTqSettingsImpl& FileOf(CTqTypedSettings& settings)
{
    auto* pFile = dynamic_cast<CTqSettingsImpl*>(&settings);
    if (!pFile)
        throw std::logic_error("settings not made by TqNewSettingsFile have no file");
    return *pFile;
}

} // namespace

bool TqReadSettings(CTqTypedSettings& settings)
{
    return FileOf(settings).SyncRead();
}

bool TqWriteSettings(CTqTypedSettings& settings)
{
    return FileOf(settings).SyncWrite();
}

std::unique_ptr<CTqTypedSettings> TqReloadedSettings(CTqTypedSettings& settings)
{
    CTqSettingsImpl* pFile = &FileOf(settings);
    EXPECT_TRUE(pFile->SyncWrite()) << pFile->LastError().toStdString();
    auto pLoaded =
        std::make_unique<CTqSettingsImpl>(QSettings::UserScope, CTqString(pFile->FileName()), false);
    EXPECT_TRUE(pLoaded->SyncRead()) << pLoaded->LastError().toStdString();
    return pLoaded;
}

CTqTypedSettings* TqCurrentSettings()
{
    return GetSettingsImpl();
}

void TqSetCurrentSettings(CTqTypedSettings* pSettings)
{
    auto* pFile = dynamic_cast<CTqSettingsImpl*>(pSettings);
    if (pSettings && !pFile)
        throw std::logic_error("only settings made by TqNewSettingsFile can be current");
    SetCurrentSettingsImpl(pFile);
}

void TqUpdatePathTokens()
{
    CTqSystemFilesImpl::UpdateSystemPaths();
}

void TqClearPathTokens()
{
    CTqSystemFilesImpl::ClearSystemPaths();
}
