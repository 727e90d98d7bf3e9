#include "TqFakeSystemServices.h"

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqRasterImage.h>
#include <kernel/TqView.h>

#include <ui/TqFileDialog.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kFileDialogError = -5001;

} // namespace

bool CTqFakeSystemServices::GetPassword(const CTqString& /*fileName*/, bool /*isXref*/,
                                        CTqString& /*password*/)
{
    return false;
}

void CTqFakeSystemServices::AuditPrintReport(OdAuditInfo* /*pAuditInfo*/, const CTqString& text)
{
    WriteLine(text, nullptr);
}

CTqString CTqFakeSystemServices::FindFile(const CTqString& name, bool /*report*/,
                                          OdRxObject* /*pHintObject*/, int /*hint*/)
{
    ++m_nLookups;
    const auto found = m_files.find(name.toQString());
    return found == m_files.end() ? CTqString() : CTqString(found->second);
}

bool CTqFakeSystemServices::IsValidFileName(const CTqString& name)
{
    const QString text = name.toQString();
    return m_files.count(text) != 0 || (!text.isEmpty() && QFileInfo(text).absoluteDir().exists());
}

namespace {

void toCommandWindow(const QString& text, const CTqDocument* pDocument)
{
    CTqCommandWindowBase* pWindow = GetTqCommandWindow();
    if (!pWindow)
        return;
    pWindow->AddPrompt(CTqString(text), pDocument ? pDocument : pWindow->GetTqDocument());
}

QString framed(const CTqString& text)
{
    return QLatin1Char('\n') + text.toQString() + QLatin1Char('\n');
}

} // namespace

void CTqFakeSystemServices::Write(const CTqString& text, CTqDocument* pDocument)
{
    m_output.push_back(Output{text.toQString(), pDocument, false});
    if (m_bToCommandWindow)
        toCommandWindow(text.toQString(), pDocument);
}

void CTqFakeSystemServices::WriteLine(const CTqString& text, CTqDocument* pDocument)
{
    m_output.push_back(Output{text.toQString(), pDocument, true});
    if (m_bToCommandWindow)
        toCommandWindow(framed(text), pDocument);
}

void CTqFakeSystemServices::ExactWrite(const CTqString& text, const CTqDocument* pDocument)
{
    m_exactOutput.emplace_back(text.toQString(), pDocument);
    if (m_bToCommandWindow)
        toCommandWindow(text.toQString(), pDocument);
}

void CTqFakeSystemServices::ExactWriteLine(const CTqString& text, const CTqDocument* pDocument)
{
    m_exactOutput.emplace_back(framed(text), pDocument);
    if (m_bToCommandWindow)
        toCommandWindow(framed(text), pDocument);
}

int CTqFakeSystemServices::MessageBox(const CTqString& text, const CTqString& caption,
                                      unsigned int type)
{
    m_boxes.push_back(caption.toQString() + "|" + text.toQString() + "|"
                      + QString::number(type));
    if (m_answers.empty())
        return 1;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

int CTqFakeSystemServices::FileDialog(CTqUserIO::_FileNameRetVal* pRetVal, CTqString* pResult,
                                      int nDialogId, CTqUserIO::_FileNameType type,
                                      const CTqString& caption,
                                      const CTqString& defaultExtension,
                                      const CTqString& filter, const CTqString& initialName,
                                      int* pFilterIndex, CTqString* pChosenFilter,
                                      CTqUserIO::_FileNameFlags flags,
                                      OdCodePageId** ppCodePage)
{
    if (m_bProgramFileDialogs) {
        m_fileDialogs.push_back(caption.toQString() + "|" + filter.toQString());
        return CTqFileDialog::GetFileName(pRetVal, pResult, nDialogId, type, caption,
                                          defaultExtension, filter, initialName, pFilterIndex,
                                          pChosenFilter, flags, ppCodePage);
    }
    if (!pResult)
        return kFileDialogError;
    std::vector<CTqString> names;
    const int status = FileDialog(pRetVal, &names, 0, CTqUserIO::kFileNameOpen, caption,
                                  CTqString(), filter, CTqString(), nullptr, pChosenFilter,
                                  CTqUserIO::kFileNameNoFlags, nullptr);
    *pResult = names.empty() ? CTqString() : names.front();
    return status;
}

int CTqFakeSystemServices::FileDialog(CTqUserIO::_FileNameRetVal* pRetVal,
                                      std::vector<CTqString>* pResults, int /*nDialogId*/,
                                      CTqUserIO::_FileNameType /*type*/,
                                      const CTqString& caption,
                                      const CTqString& /*defaultExtension*/,
                                      const CTqString& filter,
                                      const CTqString& /*initialName*/, int* /*pFilterIndex*/,
                                      CTqString* pChosenFilter,
                                      CTqUserIO::_FileNameFlags /*flags*/,
                                      OdCodePageId** /*ppCodePage*/)
{
    if (!pResults)
        return kFileDialogError;
    m_fileDialogs.push_back(caption.toQString() + "|" + filter.toQString());
    FileAnswer answer;
    if (!m_fileAnswers.empty()) {
        answer = m_fileAnswers.front();
        m_fileAnswers.pop_front();
    }
    for (const QString& name : answer.fileNames)
        pResults->push_back(CTqString(name));
    if (pChosenFilter)
        *pChosenFilter = CTqString(answer.chosenFilter);
    if (pRetVal)
        *pRetVal = answer.fileNames.empty() ? CTqUserIO::kFileNameCancelled
                                            : CTqUserIO::kFileNameChosen;
    return answer.status;
}

void CTqFakeSystemServices::ExitApplication(int code)
{
    m_exitCodes.push_back(code);
    m_bExiting = true;
}

bool CTqFakeSystemServices::userBreak()
{
    const bool bBreak = m_bUserBreak;
    m_bUserBreak = false;
    return bBreak;
}

bool CTqFakeSystemServices::GetVersion(int* pMajor, int* pMinor, int* pPatch, int* pBuild)
{
    int* const outputs[] = {pMajor, pMinor, pPatch, pBuild};
    for (int i = 0; i < 4; ++i) {
        if (outputs[i])
            *outputs[i] = m_version[i];
    }
    return true;
}

CTqString CTqFakeSystemServices::GetVersion()
{
    return CTqString(QStringLiteral("%1.%2.%3.%4")
                         .arg(m_version[0])
                         .arg(m_version[1])
                         .arg(m_version[2])
                         .arg(m_version[3]));
}

void CTqFakeSystemServices::AddOutputDevice(CTqOutputDevice* pDevice)
{
    if (pDevice && std::find(m_devices.begin(), m_devices.end(), pDevice) == m_devices.end())
        m_devices.push_back(pDevice);
}

void CTqFakeSystemServices::RemoveOutputDevice(CTqOutputDevice* pDevice)
{
    m_devices.erase(std::remove(m_devices.begin(), m_devices.end(), pDevice), m_devices.end());
}

OdResBufPtr CTqFakeSystemServices::SendStringToExecute(const CTqString& text,
                                                       const CTqExpressionParserData* pData)
{
    OdResBufPtr pChain = OdResBuf::newRb(1000);
    pChain->setString(text);
    m_sends.push_back({ACTIVE_DOCUMENT(), pChain,
                       pData && pData->Get(CTqExpressionParserData::kRawInput)});
    return OdResBufPtr();
}

OdResBufPtr CTqFakeSystemServices::SendStringToExecute(const CTqExpressionParserData* pData,
                                                       int firstType, ...)
{
    va_list rest;
    va_start(rest, firstType);
    OdResBufPtr pResult = SendStringToExecute(pData, firstType, rest);
    va_end(rest);
    return pResult;
}

OdResBufPtr CTqFakeSystemServices::SendStringToExecute(const CTqExpressionParserData*,
                                                       int firstType, va_list)
{
    m_sends.push_back({ACTIVE_DOCUMENT(), OdResBuf::newRb(firstType), true});
    return OdResBufPtr();
}

OdResBufPtr CTqFakeSystemServices::SendStringToExecute(const CTqExpressionParserData* pData,
                                                       const OdResBufPtr& pChain)
{
    return SendStringToExecute(ACTIVE_DOCUMENT(), pData, pChain);
}

OdResBufPtr CTqFakeSystemServices::SendStringToExecute(CTqDocument* pDocument,
                                                       const CTqExpressionParserData*,
                                                       const OdResBufPtr& pChain)
{
    m_sends.push_back({pDocument, pChain.isNull() ? OdResBufPtr() : pChain->cloneChain(), true});
    return OdResBufPtr();
}

OdSmartPtr<CTqGeometryClipperImpl> CTqFakeSystemServices::CreateGeometryClipper()
{
    return CTqGeometryClipperImpl::createObject();
}

void CTqFakeSystemServices::GetInitialDirPath(InitialDir kind, CTqString& folder,
                                              const CTqFileData* /*pFileData*/)
{
    const auto found = m_initialDirs.find(kind);
    if (found != m_initialDirs.end())
        folder = CTqString(found->second);
}

void CTqFakeSystemServices::SetInitialDirPath(InitialDir kind, const CTqString& path)
{
    m_initialDirs[kind] = path.isEmpty() ? QString() : QFileInfo(path.toQString()).path();
}

OdSmartPtr<CTqBagFiler> CTqFakeSystemServices::CreateBagFiler(OdDbDatabase* pDatabase,
                                                              OdDb::DwgVersion version,
                                                              OdResBuf* pList,
                                                              bool bIncludeDefaults)
{
    return CTqBagFilerImpl::Create(pDatabase, version, pList, bIncludeDefaults);
}

CTqAPI* CTqFakeSystemServices::GetTqAPI(CTqDocument* pDocument)
{
    return pDocument ? pDocument->GetTqAPI() : nullptr;
}

void CTqFakeSystemServices::ShowPropertiesWindow(bool bShow)
{
    if (m_pMainFrame)
        m_pMainFrame->ShowPropertiesWindow(bShow);
}

void CTqFakeSystemServices::OnIdle()
{
    if (m_pDocumentManager)
        m_pDocumentManager->OnIdle();
}

OdSmartPtr<CTqRasterImage> CTqFakeSystemServices::CreateDrawablePreview(
    unsigned int, unsigned int, OdDbDatabase*, const OdGiDrawablePtrArray&, const CTqViewDrawInfo*)
{
    return OdSmartPtr<CTqRasterImage>();
}

OdSmartPtr<CTqVectorizeDevice> CTqFakeSystemServices::GetTqGDIDevice()
{
    return OdSmartPtr<CTqVectorizeDevice>();
}
