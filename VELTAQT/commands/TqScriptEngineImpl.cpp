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

struct ScriptRun
{
    bool bRunning = false;
    bool bEnding = false;
    TqScriptEnd end = TqScriptEnd::kFinished;
    CTqString at;
    bool bParserClaimed = false;
    CTqExpressionParser* pParser = nullptr;
};

ScriptRun& scriptRun()
{
    static ScriptRun s_run;
    return s_run;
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

void CTqScriptEngineImpl::StopScript()
{
    if (m_bActive)
        NoteEnd(TqScriptEnd::kFinished, CTqString());
}

bool CTqScriptEngineImpl::IsRunning()
{
    return scriptRun().bRunning;
}

void CTqScriptEngineImpl::BeginRun()
{
    scriptRun() = ScriptRun();
    scriptRun().bRunning = true;
}

void CTqScriptEngineImpl::EndRun()
{
    const ScriptRun ended = scriptRun();
    scriptRun() = ScriptRun();
    TqNotifyScriptEnd(ended.end, ended.at);
}

void CTqScriptEngineImpl::NoteEnd(TqScriptEnd end, const CTqString& at)
{
    ScriptRun& run = scriptRun();
    if (!run.bRunning || run.bEnding)
        return;
    run.bEnding = true;
    run.end = end;
    run.at = at;
}

bool CTqScriptEngineImpl::IsEnding()
{
    return scriptRun().bEnding;
}

CTqExpressionParser* CTqScriptEngineImpl::GetRunParser()
{
    return scriptRun().pParser;
}

void CTqScriptEngineImpl::ClaimRunParser(CTqExpressionParser* pParser)
{
    ScriptRun& run = scriptRun();
    if (run.bRunning && !run.bParserClaimed) {
        run.bParserClaimed = true;
        run.pParser = pParser;
    }
}

void CTqScriptEngineImpl::ForgetRunParser()
{
    scriptRun().bParserClaimed = false;
    scriptRun().pParser = nullptr;
}

void CTqScriptEngineImpl::ResetRecentParser()
{
    if (CTqHostAppServices* pHost = hostServices())
        pHost->setFILEDIA(m_bFiledia);
}
