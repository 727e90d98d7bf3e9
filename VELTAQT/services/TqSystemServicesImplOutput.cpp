// The hub's command-line output: what reaches the output devices and the
// command window, and from which thread.
#include "TqSystemServicesImpl.h"

#include "commands/TqCommandDocument.h"

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqOutputDevice.h>

#include <renderbase/TqInputPointManagerImpl.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cstdio>

// ---------------------------------------------------------------------------
// Command-line output

bool CTqSystemServicesImpl::IsOnGuiThread() const
{
    const QCoreApplication* pApplication = QCoreApplication::instance();
    return pApplication && QThread::currentThread() == pApplication->thread();
}

const CTqDocument* CTqSystemServicesImpl::ResolveDocument(const CTqDocument* pDocument)
{
    if (pDocument)
        return pDocument;
    if (const CTqCommandWindowBase* pWindow = GetTqCommandWindow()) {
        if (const CTqDocument* pShown = pWindow->GetTqDocument())
            return pShown;
    }
    // Also before the main window exists: the text is kept for the window
    // and must know its drawing.
    CTqDocumentManager* pDocuments = m_parts.pDocumentManager.get();
    return pDocuments ? pDocuments->GetActiveDocument() : nullptr;
}

bool CTqSystemServicesImpl::IsCommandOutputSuppressed(const CTqDocument* pDocument)
{
    const CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    if (!pCommandDocument)
        return false;
    const CTqExpressionParser* pParser =
        pCommandDocument->GetTqInputPointManager()->GetParameterParser();
    return pParser && pParser->IsCommandOutputSuppressed();
}

void CTqSystemServicesImpl::Write(const CTqString& text, CTqDocument* pDocument)
{
    Output(CTqPendingOutput::Kind::kWrite, text, pDocument);
}

void CTqSystemServicesImpl::WriteLine(const CTqString& text, CTqDocument* pDocument)
{
    Output(CTqPendingOutput::Kind::kWriteLine, text, pDocument);
}

void CTqSystemServicesImpl::ExactWrite(const CTqString& text, const CTqDocument* pDocument)
{
    Output(CTqPendingOutput::Kind::kExactWrite, text, pDocument);
}

void CTqSystemServicesImpl::ExactWriteLine(const CTqString& text, const CTqDocument* pDocument)
{
    Output(CTqPendingOutput::Kind::kExactWriteLine, text, pDocument);
}

void CTqSystemServicesImpl::Output(CTqPendingOutput::Kind kind, const CTqString& text,
                                   const CTqDocument* pDocument)
{
    if (!IsOnGuiThread()) {
        // Devices and the command window are the GUI thread's: the call is
        // made there, later, in the order the calls came.
        if (QCoreApplication::instance())
            m_pendingOutput.Queue(CTqPendingOutput::Entry{kind, text, pDocument});
        return;
    }
    using Kind = CTqPendingOutput::Kind;
    const bool bLine = kind == Kind::kWriteLine || kind == Kind::kExactWriteLine;
    if (kind == Kind::kWrite || kind == Kind::kWriteLine) {
        pDocument = ResolveDocument(pDocument);
        if (IsCommandOutputSuppressed(pDocument))
            return;
        if (bLine)
            fire_WriteLine(text, pDocument);
        else
            fire_Write(text, pDocument);
    }
    ToCommandWindow(bLine ? CTqString(QLatin1Char('\n') + text.toQString() + QLatin1Char('\n'))
                          : text,
                    pDocument);
}

void CTqSystemServicesImpl::ToCommandWindow(const CTqString& text, const CTqDocument* pDocument)
{
    CTqCommandWindowBase* pWindow = GetTqCommandWindow();
    if (!pWindow) {
        // Kept for the window, and on standard error meanwhile: what a
        // command or the kit reports before the window exists is not lost,
        // even when the window never comes.
        m_pendingOutput.Keep(text, pDocument);
        const QByteArray bytes = text.toQString().toLocal8Bit();
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
        std::fflush(stderr);
        return;
    }
    FlushKeptOutput();
    pWindow->AddPrompt(text, pDocument);
}

void CTqSystemServicesImpl::FlushKeptOutput()
{
    CTqCommandWindowBase* pWindow = GetTqCommandWindow();
    if (!pWindow || !IsOnGuiThread())
        return;
    while (m_pendingOutput.HasKept()) {
        const CTqPendingOutput::Entry entry = m_pendingOutput.OldestKept();
        const CTqDocument* pDocument = entry.pDocument ? entry.pDocument : pWindow->GetTqDocument();
        // A text of no drawing waits, with all after it, until the window
        // shows one: the window writes nothing for no document.
        if (!pDocument)
            return;
        m_pendingOutput.DropOldestKept();   // first: writing may flush again
        pWindow->AddPrompt(entry.text, pDocument);
    }
}

void CTqSystemServicesImpl::WriteQueued(const CTqPendingOutput::Entry& entry)
{
    Output(entry.kind, entry.text, entry.pDocument);
}

void CTqSystemServicesImpl::fire_Write(const CTqString& text, const CTqDocument* pDocument)
{
    // A copy: a device that writes again from inside must not see the list
    // move under it.
    const std::vector<CTqOutputDevice*> devices = m_outputDevices;
    for (CTqOutputDevice* pDevice : devices)
        pDevice->Write(text, pDocument);
}

void CTqSystemServicesImpl::fire_WriteLine(const CTqString& text, const CTqDocument* pDocument)
{
    const std::vector<CTqOutputDevice*> devices = m_outputDevices;
    for (CTqOutputDevice* pDevice : devices)
        pDevice->WriteLine(text, pDocument);
}

void CTqSystemServicesImpl::AddOutputDevice(CTqOutputDevice* pDevice)
{
    if (!pDevice)
        return;
    if (std::find(m_outputDevices.begin(), m_outputDevices.end(), pDevice)
        == m_outputDevices.end())
        m_outputDevices.push_back(pDevice);
}

void CTqSystemServicesImpl::RemoveOutputDevice(CTqOutputDevice* pDevice)
{
    m_outputDevices.erase(std::remove(m_outputDevices.begin(), m_outputDevices.end(), pDevice),
                          m_outputDevices.end());
}

bool CTqSystemServicesImpl::GetPassword(const CTqString& /*fileName*/, bool /*isXref*/,
                                        CTqString& /*password*/)
{
    return false;
}

void CTqSystemServicesImpl::AuditPrintReport(OdAuditInfo* /*pAuditInfo*/, const CTqString& text)
{
    WriteLine(text, nullptr);
}
