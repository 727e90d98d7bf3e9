#include "TqScriptEngineImpl.h"

#include "TqCommandDocument.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>

#include <QFile>
#include <QTextStream>

namespace {

// The item type of command input that the parser still cuts into tokens.
constexpr int kRawInput = 1000;

CTqHostAppServices* hostServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}

} // namespace

bool LoadScript(const CTqString& path, OdResBufPtr& pChain)
{
    pChain = OdResBufPtr();
    // Not opened as text: dropping carriage returns byte by byte would break
    // UTF-16; the line reader takes either line end.
    QFile file(path.toQString());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    OdResBufPtr pLast;
    QString line;
    while (stream.readLineInto(&line)) {
        if (line.startsWith(QLatin1Char(';')))
            continue;
        OdResBufPtr pItem = OdResBuf::newRb(kRawInput);
        pItem->setString(CTqString(line + QLatin1Char('\n')));
        pLast = pLast.isNull() ? (pChain = pItem) : pLast->setNext(pItem.get());
    }
    if (!pLast.isNull())
        pLast->setNext(OdResBuf::newRb(OdResBuf::kRtNone).get());
    return true;
}

CTqScriptEngineImpl::CTqScriptEngineImpl(CTqDocument* pDocument) : m_pDocument(pDocument)
{
    if (CTqHostAppServices* pHost = hostServices())
        m_bFiledia = pHost->getFILEDIA();
}

bool CTqScriptEngineImpl::LoadScript(const CTqString& path)
{
    m_path = path;
    OdResBufPtr pChain;
    if (!::LoadScript(path, pChain))
        return false;
    if (CTqCommandDocument* pDocument = CTqCommandDocument::Of(m_pDocument))
        pDocument->SetExpressionToExecute(pChain);
    return true;
}

void CTqScriptEngineImpl::Restart()
{
    if (!m_path.isEmpty())
        LoadScript(m_path);
}

void CTqScriptEngineImpl::ResetRecentParser()
{
    if (CTqHostAppServices* pHost = hostServices())
        pHost->setFILEDIA(m_bFiledia);
}
