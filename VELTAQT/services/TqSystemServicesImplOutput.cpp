// The hub's command-line output: what reaches the output devices and the
// command window, and from which thread.
#include "TqSystemServicesImpl.h"

#include <kernel/TqOutputDevice.h>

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

const CTqDocument* CTqSystemServicesImpl::ResolveDocument(const CTqDocument* pDocument) const
{
    // TODO(command window): without a document, the command window's and then
    // the active one are taken.
    return pDocument;
}

void CTqSystemServicesImpl::Write(const CTqString& text, CTqDocument* pDocument)
{
    if (!IsOnGuiThread())
        return;
    const CTqDocument* pResolved = ResolveDocument(pDocument);
    // TODO(input engine): test the echo switch of the document's running input.
    fire_Write(text, pResolved);
    ExactWrite(text, pResolved);
}

void CTqSystemServicesImpl::WriteLine(const CTqString& text, CTqDocument* pDocument)
{
    if (!IsOnGuiThread())
        return;
    const CTqDocument* pResolved = ResolveDocument(pDocument);
    fire_WriteLine(text, pResolved);
    ExactWriteLine(text, pResolved);
}

void CTqSystemServicesImpl::ExactWrite(const CTqString& text, const CTqDocument* /*pDocument*/)
{
    if (!IsOnGuiThread())
        return;
    // TODO(command window): the text goes to the command window's prompt.
    // Until there is one it goes to standard error, so that what commands
    // and the kit report is not lost.
    const QByteArray bytes = text.toQString().toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

void CTqSystemServicesImpl::ExactWriteLine(const CTqString& text, const CTqDocument* pDocument)
{
    ExactWrite(CTqString(QLatin1Char('\n') + text.toQString() + QLatin1Char('\n')), pDocument);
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
