#include "TqLISPBridgeFixture.h"

#include <commands/TqLISPKernelImpl.h>
#include <commands/TqSendCommand.h>

void CTqRecordingLISP::Initialize(CTqLISPKernel* pKernel)
{
    m_pKernel = pKernel;
    m_calls << QStringLiteral("initialize");
}

int CTqRecordingLISP::Evaluate(const CTqString& text, OdResBufPtr& pResult, bool bWanted)
{
    m_calls << QStringLiteral("evaluate:") + text.toQString()
                   + (bWanted ? QStringLiteral("(wanted)") : QString());
    return m_evaluation ? m_evaluation(text, pResult, bWanted) : 0;
}

int CTqRecordingLISP::EvaluatePrinted(const CTqString& text, OdResBufPtr& pResult,
                                      CTqString& printed)
{
    m_calls << QStringLiteral("evaluate:") + text.toQString() + QStringLiteral("(printed)");
    const int code = m_evaluation ? m_evaluation(text, pResult, false) : 0;
    printed = code == 0 ? m_printed : CTqString();
    return code;
}

CTqLISP* CTqRecordingLISPModule::CreateTqLISP()
{
    m_engines.push_back(std::make_unique<CTqRecordingLISP>());
    return m_engines.back().get();
}

void* CTqRecordingLISPModule::OpenLibrary(const QString& path)
{
    m_opened << path;
    return &m_handle;
}

void TqLISPBridgeFixture::SetUp()
{
    // Before the harness starts, so that it keeps this module.
    m_hub.m_pLISPModule = &m_module;
    TqCommandsFixture::SetUp();
    m_pContext = std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
}

void TqLISPBridgeFixture::TearDown()
{
    m_pContext.reset();
    TqCommandsFixture::TearDown();
}

OdResBufPtr TqLISPBridgeFixture::Type(const wchar_t* text, CTqDocument* pDocument)
{
    return TqSendCommand(true, pDocument ? pDocument : m_pDocument, nullptr, 1000, text, 5000);
}

CTqRecordingLISP* TqLISPBridgeFixture::EngineOf(CTqDocumentImpl* pDocument) const
{
    return static_cast<CTqRecordingLISP*>(pDocument->GetLISPProcessor()->GetTqLisp());
}

QStringList TqLISPBridgeFixture::Lines() const
{
    return m_hub.Texts();
}
