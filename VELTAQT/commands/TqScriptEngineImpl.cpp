#include "TqScriptEngineImpl.h"

#include "TqCommandDocument.h"
#include "TqCommandParser.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTextCodec>
#include <QTextDecoder>

#include <memory>

namespace {

// The item type of command input that the parser still cuts into tokens.
constexpr int kRawInput = 1000;

// Bytes read at a time: what a script holds in memory besides its lines is
// this and the line being read.
constexpr int kChunkBytes = 64 * 1024;

// Bytes enough to tell every byte-order mark apart.
constexpr int kMarkBytes = 4;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqScriptEngineImpl", text);
}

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
    CTqExpressionParser* pParser = nullptr;   // null until claimed
};

ScriptRun& scriptRun()
{
    static ScriptRun s_run;
    return s_run;
}

bool refuse(CTqString* pError, const QString& reason)
{
    if (pError)
        *pError = CTqString(reason);
    return false;
}

// Gathers the lines of a script from decoded text as it comes, in chunks
// that may end anywhere in a line.
class ScriptLines
{
public:
    // Takes text that follows what came before; false when the line being
    // read has grown past the bound.
    bool Add(const QString& text)
    {
        int nFrom = 0;
        for (int nEnd = text.indexOf(QLatin1Char('\n')); nEnd >= 0;
             nEnd = text.indexOf(QLatin1Char('\n'), nFrom)) {
            Append(text, nFrom, nEnd - nFrom);
            if (!EndLine())
                return false;
            nFrom = nEnd + 1;
        }
        Append(text, nFrom, text.size() - nFrom);
        // A carriage return last may be the first half of a line end.
        const bool bReturnLast = !m_line.isEmpty() && m_line.back() == QLatin1Char('\r');
        return m_nCharacters - (bReturnLast ? 1 : 0) <= kMaxScriptLineLength;
    }

    // The end of the text: a last line without its line end still counts.
    bool Finish() { return m_line.isEmpty() || EndLine(); }

    // The number of the line being read, from 1.
    int LineNumber() const { return m_nLine; }

    OdResBufPtr TakeChain()
    {
        if (!m_pLast.isNull())
            m_pLast->setNext(OdResBuf::newRb(OdResBuf::kRtNone).get());
        return m_pFirst;
    }

private:
    void Append(const QString& text, int nFrom, int nCount)
    {
        const QStringRef piece = text.midRef(nFrom, nCount);
        m_line += piece;
        // The parser counts code points: a pair of UTF-16 halves is one.
        m_nCharacters += nCount;
        for (const QChar ch : piece) {
            if (ch.isLowSurrogate())
                --m_nCharacters;
        }
    }

    // Ends the line read: "\r\n" ends one as "\n" does.
    bool EndLine()
    {
        if (!m_line.isEmpty() && m_line.back() == QLatin1Char('\r')) {
            m_line.chop(1);
            --m_nCharacters;
        }
        if (m_nCharacters > kMaxScriptLineLength)
            return false;
        if (!m_line.startsWith(QLatin1Char(';'))) {
            std::wstring text = m_line.toStdWString();
            text += L'\n';
            OdResBufPtr pItem = OdResBuf::newRb(kRawInput);
            pItem->setString(OdString(std::move(text)));
            if (m_pLast.isNull())
                m_pFirst = pItem;
            else
                m_pLast->setNext(pItem.get());
            m_pLast = pItem;
        }
        m_line.truncate(0);   // keeps its storage for the next line
        m_nCharacters = 0;
        ++m_nLine;
        return true;
    }

    QString m_line;             // the line being read, its end not yet seen
    int m_nCharacters = 0;      // in m_line, as the parser counts them
    int m_nLine = 1;
    OdResBufPtr m_pFirst;
    OdResBufPtr m_pLast;
};

} // namespace

bool LoadScript(const CTqString& path, OdResBufPtr& pChain, CTqString* pError)
{
    pChain = OdResBufPtr();
    const QString name = path.toQString();
    const QFileInfo info(name);
    if (!info.exists()) {
        return refuse(pError,
                      tr("The script file \"%1\" was not found; nothing was run.").arg(name));
    }
    if (info.isDir()) {
        return refuse(pError,
                      tr("The script file \"%1\" was not run: it is a folder.").arg(name));
    }
    // Not opened as text: dropping carriage returns byte by byte would break
    // UTF-16. A device or a pipe is read as a file is, under the same bound.
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(pError, tr("The script file \"%1\" was not run: it could not be opened "
                                 "(%2).")
                                  .arg(name, file.errorString()));
    }
    return ReadScript(file, name, pChain, pError);
}

bool ReadScript(QIODevice& device, const QString& name, OdResBufPtr& pChain, CTqString* pError)
{
    pChain = OdResBufPtr();
    ScriptLines lines;
    std::unique_ptr<QTextDecoder> pDecoder;
    QByteArray head;   // the first bytes, until they tell the encoding
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 nRead = device.read(chunk.data(), chunk.size());
        if (nRead < 0) {
            return refuse(pError, tr("The script file \"%1\" was not run: reading line %2 "
                                     "failed (%3).")
                                      .arg(name)
                                      .arg(lines.LineNumber())
                                      .arg(device.errorString()));
        }
        QString text;
        if (!pDecoder) {
            head.append(chunk.constData(), static_cast<int>(nRead));
            if (head.size() < kMarkBytes && nRead > 0)
                continue;
            // UTF-8 unless a byte-order mark says otherwise; the decoder
            // drops the mark.
            QTextCodec* pUtf8 = QTextCodec::codecForName("UTF-8");
            pDecoder.reset(QTextCodec::codecForUtfText(head, pUtf8)->makeDecoder());
            text = pDecoder->toUnicode(head);
            head = QByteArray();
        } else if (nRead > 0) {
            text = pDecoder->toUnicode(chunk.constData(), static_cast<int>(nRead));
        }
        const bool bFits = lines.Add(text) && (nRead > 0 || lines.Finish());
        if (!bFits) {
            return refuse(pError, tr("The script file \"%1\" was not run: line %2 is longer "
                                     "than %3 characters.")
                                      .arg(name)
                                      .arg(lines.LineNumber())
                                      .arg(kMaxScriptLineLength));
        }
        if (nRead == 0)
            break;
    }
    pChain = lines.TakeChain();
    return true;
}

CTqScriptEngineImpl::CTqScriptEngineImpl(CTqDocument* pDocument) : m_pDocument(pDocument)
{
    if (CTqHostAppServices* pHost = hostServices())
        m_bFiledia = pHost->getFILEDIA();
}

bool CTqScriptEngineImpl::LoadScript(const CTqString& path, CTqString* pError)
{
    m_path = path;
    OdResBufPtr pChain;
    const bool bLoaded = ::LoadScript(path, pChain, pError);
    // A script that fails replaces a waiting one too: what runs after the
    // command is what the user asked for last, or nothing.
    if (CTqCommandDocument* pDocument = CTqCommandDocument::Of(m_pDocument))
        pDocument->SetExpressionToExecute(pChain);
    return bLoaded;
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

void CTqScriptEngineImpl::ContinueScript(const OdResBufPtr& pRest)
{
    CTqCommandDocument* pDocument = CTqCommandDocument::Of(m_pDocument);
    if (!pDocument || pRest.isNull() || IsRunning())
        return;
    pDocument->SetExpressionToExecute(pRest);
    CTqCommandParser::RunLoadedScripts(pDocument);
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
    if (run.bRunning && !run.pParser)
        run.pParser = pParser;
}

void CTqScriptEngineImpl::ForgetRunParser()
{
    scriptRun().pParser = nullptr;
}

void CTqScriptEngineImpl::ResetRecentParser()
{
    if (CTqHostAppServices* pHost = hostServices())
        pHost->setFILEDIA(m_bFiledia);
}
