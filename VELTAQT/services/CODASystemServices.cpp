#include "CODASystemServices.h"

#include "TqKitMessageTexts.h"

#include <kernel/TqFile.h>
#include <kernel/TqFileBuf.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdAssert.h>
#include <kit/OdError.h>
#include <kit/OdRxModule.h>

#include <QDateTime>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

namespace {

bool onApplicationThread()
{
    const QCoreApplication* pApplication = QCoreApplication::instance();
    return pApplication && QThread::currentThread() == pApplication->thread();
}

// The count the kit keeps file times in: a date before 1970 or after 2106
// reads as the largest count.
OdInt64 secondsAsUInt32(const QDateTime& time)
{
    constexpr OdInt64 kUnrepresentable = std::numeric_limits<OdUInt32>::max();
    if (!time.isValid())
        return kUnrepresentable;
    const OdInt64 seconds = time.toSecsSinceEpoch();
    return seconds < 0 || seconds > kUnrepresentable ? kUnrepresentable : seconds;
}

void repaintNow(CTqStatusBar* pStatusBar)
{
    if (QWidget* pWidget = pStatusBar->GetQWidget())
        pWidget->repaint();
}

// Names the module being loaded on the status bar and takes the kit's
// assertion handler away for the load; puts both back however the load ends.
class ModuleLoadScope
{
public:
    explicit ModuleLoadScope(const OdString& name)
        : m_pPreviousAssert(odGetAssertFunc())
    {
        CTqSystemServices* pServices = GetTqSystemServices();
        CTqMainFrame* pMainFrame = pServices ? pServices->GetMainFrame() : nullptr;
        CTqStatusBar* pStatusBar = pMainFrame ? pMainFrame->GetStatusBar() : nullptr;
        if (pStatusBar && onApplicationThread()) {
            m_pStatusBar = pStatusBar;
            m_keptText = pStatusBar->GetText(true);
            pStatusBar->SetText(
                CTqString(CODASystemServices::tr("Loading %1...").arg(name.toQString())), true);
            repaintNow(pStatusBar);
        }
        // Modules check their own set-up with assertions a user cannot act on.
        odSetAssertFunc(nullptr);
    }

    ~ModuleLoadScope()
    {
        odSetAssertFunc(m_pPreviousAssert);
        if (m_pStatusBar && onApplicationThread()) {
            m_pStatusBar->SetText(m_keptText, true);
            repaintNow(m_pStatusBar);
        }
    }

    ModuleLoadScope(const ModuleLoadScope&) = delete;
    ModuleLoadScope& operator=(const ModuleLoadScope&) = delete;

private:
    OdAssertFunc m_pPreviousAssert;
    CTqStatusBar* m_pStatusBar = nullptr;
    CTqString m_keptText;
};

} // namespace

CODASystemServices::CODASystemServices()
{
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
}

CODASystemServices::~CODASystemServices() = default;

OdSmartPtr<OdStreamBuf> CODASystemServices::createFile(const OdString& fileName,
                                                       Oda::FileAccessMode accessMode,
                                                       Oda::FileShareMode shareMode,
                                                       Oda::FileCreationDisposition disposition)
{
    if (fileName.isEmpty())
        throw OdError(eNoFileName);
    CTqFileBufPtr pFile = CTqFileBuf::createObject();
    if (!pFile->Open(fileName, accessMode, disposition, shareMode))
        throw OdError(eCantOpenFile, fileName);
    return pFile;
}

bool CODASystemServices::accessFile(const OdString& fileName, int accessMode)
{
    const OdUInt32 bits = static_cast<OdUInt32>(accessMode);
    const bool bRead = (bits & Oda::kFileRead) != 0;
    const bool bWrite = (bits & Oda::kFileWrite) != 0;
    QIODevice::OpenMode mode = QIODevice::NotOpen;
    if (bRead && bWrite)
        mode = QIODevice::ReadWrite | QIODevice::Append;
    else if (bWrite)
        mode = QIODevice::WriteOnly | QIODevice::Append;
    else if (bRead)
        mode = QIODevice::ReadOnly;
    return CTqFile::access(CTqString(fileName), mode);
}

OdInt64 CODASystemServices::getFileCTime(const OdString& fileName)
{
    const QFileInfo info(fileName.toQString());
    if (!info.exists())
        return -1;
    // Not every file system keeps a creation time; the last status change is
    // the nearest it has.
    const QDateTime born = info.birthTime();
    return secondsAsUInt32(born.isValid() ? born : info.metadataChangeTime());
}

OdInt64 CODASystemServices::getFileMTime(const OdString& fileName)
{
    const QFileInfo info(fileName.toQString());
    return info.exists() ? secondsAsUInt32(info.lastModified()) : -1;
}

OdInt64 CODASystemServices::getFileSize(const OdString& fileName)
{
    const QFileInfo info(fileName.toQString());
    return info.exists() ? info.size() : -1;
}

OdCodePageId CODASystemServices::systemCodePage() const
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        return pServices->GetSystemCodepage();
    return OdRxSystemServices::systemCodePage();
}

OdString CODASystemServices::formatMessage(unsigned int code, va_list* pArgs)
{
    if (code >= kTqKitMessageCount)
        return OdString(QStringLiteral("Unknown message (code: %1)").arg(code));
    const OdString pattern(TqKitMessageTemplate(code));
    if (!pArgs)
        return pattern;
    OdString text;
    text.formatV(pattern.c_str(), *pArgs);
    return text;
}

void CODASystemServices::warning(const char* group, const OdString& message)
{
    // Font substitutions are reported where fonts are chosen; the kit's own
    // line would repeat each of them.
    if (group && std::strcmp(group, "FNTSUBST") == 0)
        return;
    // Users know the class names without the kit's prefix and know the
    // drawing check as CHECK.
    OdString text = message + L"\n";
    text.replace(L"AcDb", L"");
    text.replace(L"AUDIT", L"CHECK");
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices || !onApplicationThread())
        return;
    pServices->WriteLine(CTqString(text), nullptr);
}

OdRxModule* CODASystemServices::loadModule(const OdString& moduleName, bool silent)
{
    const CTqString name = createModuleName(CTqString(moduleName));
    if (name.isEmpty())
        return nullptr;
    const auto cached = m_modules.find(name);
    if (cached != m_modules.end())
        return cached->second;

    OdRxModule* pModule = nullptr;
    {
        ModuleLoadScope scope(name);
        const CTqIncrementalTimerHelper timing("kit::load module");
        pModule = OdRxSystemServices::loadModule(name, silent);
    }
    if (pModule)
        m_modules[name] = pModule;
    return pModule;
}

void CODASystemServices::unloadModule(OdRxModule* pModule)
{
    if (pModule) {
        const CTqString name = createModuleName(CTqString(pModule->moduleName()));
        if (m_modules.erase(name) == 0)
            m_modules.erase(OdString(QFileInfo(name.toQString()).fileName()));
    }
    OdRxSystemServices::unloadModule(pModule);
}

CTqString CODASystemServices::createModuleName(const CTqString& name) const
{
    return name;
}

OdResult CODASystemServices::initModelerLibrary()
{
    return eNotImplementedYet;
}

OdResult CODASystemServices::uninitModelerLibrary()
{
    return eNotImplementedYet;
}
