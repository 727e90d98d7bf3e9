#include "TqCommandWindow.h"

#include "TqCommandContextImpl.h"
#include "TqCommandDocument.h"
#include "TqCommandLine.h"
#include "TqOutputWindow.h"
#include "TqSendCommand.h"

#include <commandsbase/TqAutoUpdateManager.h>
#include <commandsbase/TqAutocompleteContainer.h>
#include <commandsbase/TqAutocompleteHandler.h>

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMenu.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSettings.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUI.h>
#include <kernel/TqUtils.h>

#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdDxfCode.h>
#include <kit/OdEdCommand.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdResBuf.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace
{

// The floating window's geometry in the current profile's settings.
const CTqString kGeometryGroup(L"window");
const CTqString kGeometryKey(L"second_cmdwnd_geometry");

// The floating window's geometry as the settings keep it (binary data);
// empty when there is none.
QByteArray readGeometry(CTqSettings* pSettings)
{
    const OdResBufPtr pValue =
        pSettings->Read(kGeometryGroup, kGeometryKey, CTqSettings::kBinaryData);
    if (pValue.isNull() || OdDxfCode::_getType(pValue->restype()) != OdDxfCode::BinaryChunk)
        return QByteArray();
    return CTqUtils::ConvertToByteArray(pValue->getBinaryChunk());
}

void writeGeometry(CTqSettings* pSettings, const QByteArray& geometry)
{
    constexpr int kBinaryChunkCode = 310;   // the group code of binary data
    const OdResBufPtr pValue = OdResBuf::newRb(kBinaryChunkCode);
    pValue->setBinaryChunk(CTqUtils::ConvertToBinaryData(geometry));
    pSettings->Write(kGeometryGroup, kGeometryKey, pValue);
}

// What the window takes from the display preferences.
struct CTqTextWindowLook
{
    unsigned int background;
    unsigned int foreground;
    CTqString font;
    int fontSize;
};

// The display group's initial values, read from the preference table.
namespace displayDefaults
{
#define TQ_PREFERENCES_Display(Name, kind, AccessorType, MemberType, persistence, setter, \
                               defaultValue, initialValue, ...)                           \
    [[maybe_unused]] AccessorType Initial##Name()                                         \
    {                                                                                     \
        return static_cast<AccessorType>(initialValue);                                   \
    }
#include <TqPreferencesTable.inc>
} // namespace displayDefaults

// The look the display preferences give; the group's initial values when
// there is no profile to read.
CTqTextWindowLook textWindowLook(const CTqPreferencesDisplay* pDisplay)
{
    if (!pDisplay)
        return {displayDefaults::InitialTextWinBackgrndColor(),
                displayDefaults::InitialTextWinTextColor(), displayDefaults::InitialTextFont(),
                displayDefaults::InitialTextFontSize()};
    return {pDisplay->GetTextWinBackgrndColor(), pDisplay->GetTextWinTextColor(),
            pDisplay->GetTextFont(), pDisplay->GetTextFontSize()};
}

// LASTPROMPT's longest value.
constexpr int kLastPromptLimit = 32767;

constexpr int kInitialWidth = 607;
constexpr int kInitialHeight = 335;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 70;
constexpr int kLineColumns = 80;
// The ribbon themes above this one are dark.
constexpr int kLastLightTheme = 1;
constexpr unsigned int kWhite = 0x00FFFFFF;
constexpr int kThemeBackgroundRole = 0;
constexpr int kThemeTextRole = 7;

// Commands whose whole output is gathered and written in one batch.
const wchar_t* const kPostponingCommands[] = {L"_CHECK", L"_ROPEN", L"_REPLACERECOVER",
                                              L"_DOCINIT"};

QString lastPromptOf(const CTqString& line)
{
    return QTextDocumentFragment::fromHtml(line.toQString()).toPlainText().left(kLastPromptLimit);
}

void setLastPrompt(const QString& text)
{
    if (CTqHostAppServices* pHost = CTqCommandWindow::HostServices())
        pHost->setLASTPROMPT(OdString(text));
}

// Whether line is the idle prompt alone, nothing typed after it.
bool isIdlePrompt(const QString& line)
{
    CTqHostAppServices* pHost = CTqCommandWindow::HostServices();
    const QString name = pHost ? pHost->getCMDLNTEXT().toQString() : QString();
    return line.trimmed() == QString(name + QLatin1Char(':')).trimmed();
}

// One rich-text line as a new block at the end of history.
void appendLine(QTextDocument* pHistory, const QString& line)
{
    QTextCursor cursor(pHistory);
    cursor.movePosition(QTextCursor::End);
    if (!pHistory->isEmpty())
        cursor.insertBlock();
    cursor.insertHtml(line);
}

} // namespace

bool CTqCommandWindow::s_bHistoryToStandardOutput = false;

CTqHostAppServices* CTqCommandWindow::HostServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}

CTqProfile* CTqCommandWindow::CurrentProfile()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    return pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
}

bool CTqCommandWindow::IsOnGuiThread()
{
    const QCoreApplication* pApplication = QCoreApplication::instance();
    return pApplication && QThread::currentThread() == pApplication->thread();
}

CTqCommandWindow::CTqCommandWindow(bool bSecond, QWidget* pParent)
    : QWidget(pParent), m_bSecond(bSecond), m_pEmptyHistory(new QTextDocument(this))
{
    m_pInput = new CTqCommandLine(this);
    m_pOutput = new CTqOutputWindow(this);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CTqCommandWindow"));
    setWindowTitle(QCoreApplication::translate("CTqCommandWindow", "Command Window"));
    resize(kInitialWidth, kInitialHeight);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    m_pInput->setObjectName(QStringLiteral("input"));
    m_pOutput->setObjectName(QStringLiteral("output"));
    setEnabled(false);

    m_pOutput->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pOutput->setReadOnly(true);
    m_pOutput->setAcceptRichText(false);
    m_pOutput->setFocusPolicy(Qt::ClickFocus);
    m_pOutput->SetLineWidth(kLineColumns);
    m_pOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pOutput->SetCommandLine(m_pInput);
    m_pOutput->setDocument(m_pEmptyHistory);

    m_pInput->setFrameShape(QFrame::NoFrame);
    m_pInput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pInput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pInput->setAcceptDrops(false);
    m_pInput->setAcceptRichText(false);
    m_pInput->setUndoRedoEnabled(false);
    m_pInput->SetSecondWindow(bSecond);

    m_pOutput->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pInput->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pOutput, &QWidget::customContextMenuRequested, this,
            &CTqCommandWindow::DisplayContextMenu);
    connect(m_pInput, &QWidget::customContextMenuRequested, this,
            &CTqCommandWindow::DisplayContextMenu);
    connect(m_pInput->document(), &QTextDocument::contentsChanged, this,
            &CTqCommandWindow::OnInputChanged);

    if (bSecond) {
        setFocusProxy(m_pInput);
        if (CTqUI* pUI = GetTqUI())
            pUI->CreateShortcutsForWidget(this);
    } else {
        CTqSystemServices* pServices = GetTqSystemServices();
        if (CTqDocumentManager* pDocuments = pServices ? pServices->GetTqDocumentManager() : nullptr)
            pDocuments->AddReactor(this);
        if (OdEditorImpl* pEditor = odedEditor())
            pEditor->addReactor(this);
        if (CTqSettings* pSettings = GetTqCurrentSettings())
            m_secondGeometry = readGeometry(pSettings);
    }
    setAttribute(Qt::WA_QuitOnClose, false);
    UpdatePreferences();
    m_nCommandLineHeight = 0;
    m_pDocument = nullptr;
}

CTqCommandWindow::~CTqCommandWindow()
{
    if (m_bSecond) {
        if (m_pMain)
            m_pMain->m_secondGeometry = saveGeometry();
        return;
    }
    CTqSystemServices* pServices = GetTqSystemServices();
    if (CTqDocumentManager* pDocuments = pServices ? pServices->GetTqDocumentManager() : nullptr)
        pDocuments->RemoveReactor(this);
    if (OdEditorImpl* pEditor = odedEditor())
        pEditor->removeReactor(this);
    if (m_pSecondWindow) {
        m_pSecondWindow->hide();
        delete m_pSecondWindow.data();
    }
    if (CTqSettings* pSettings = GetTqCurrentSettings())
        writeGeometry(pSettings, m_secondGeometry);
}

CTqCommandWindowContext* CTqCommandWindow::GetContext()
{
    return GetContext(m_pDocument);
}

CTqCommandWindowContext* CTqCommandWindow::GetContext(const CTqDocument* pDocument)
{
    if (!pDocument)
        return nullptr;
    if (m_pMain)
        return m_pMain->GetContext(pDocument);
    return &m_contexts[pDocument];
}

bool CTqCommandWindow::HasLiteralInput(const CTqDocument* pDocument)
{
    const CTqCommandWindowContext* pContext = GetContext(pDocument);
    if (!pContext)
        return false;
    const CTqString* pLine = pContext->GetLineData();
    return !pLine[CTqCommandWindowContext::kInput].isEmpty()
           || !pLine[CTqCommandWindowContext::kFlushed].isEmpty();
}

void CTqCommandWindow::UpdateCommandLine(bool bQuiet)
{
    if (IsLineUnseen())
        return;
    m_pInput->UpdateCommandLine(bQuiet);
}

bool CTqCommandWindow::IsLineUnseen()
{
    // Without a GUI, its history on standard output, the window is never
    // seen: laying its line out for every prompt only costs time.
    return s_bHistoryToStandardOutput && !CTqTestUtils::IsGUIEnabled();
}

void CTqCommandWindow::SetHistoryToStandardOutput(bool bOn)
{
    s_bHistoryToStandardOutput = bOn;
}

void CTqCommandWindow::AddPrompt(const CTqString& text, const CTqDocument* pDocument)
{
    if (!pDocument || !IsOnGuiThread()
        || (!CTqTestUtils::IsGUIEnabled() && !s_bHistoryToStandardOutput))
        return;
    CTqCommandWindowContext& context = *GetContext(pDocument);
    const CTqString* pLine = context.GetLineData();
    const int heightBefore = m_nCommandLineHeight;

    bool bWroteLine = WritePass(text.toQString(), pDocument, context);
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    if (pCommands && pCommands->IsQuiescent()) {
        const bool bNoInput = pLine[CTqCommandWindowContext::kInput].isEmpty()
                              && pLine[CTqCommandWindowContext::kFlushed].isEmpty();
        if (pLine[CTqCommandWindowContext::kPrefix].isEmpty() || (!text.isEmpty() && bNoInput)) {
            CTqHostAppServices* pHost = HostServices();
            const QString name = pHost ? pHost->getCMDLNTEXT().toQString() : QString();
            // Its leading line feed sends the current line to the history.
            bWroteLine = WritePass(QStringLiteral("\n%1: ").arg(name), pDocument, context);
        }
    }

    if (IsLineUnseen())
        return;
    UpdateCommandLine(true);
    if (context.IsPostponed())
        return;
    ArrangeCommandWindows();
    // The options bar offers the options of the prompt just shown.
    if (CTqMainFrame* pFrame = GetTqMainFrame())
        pFrame->UpdateOptionsBar();
    if (!bWroteLine && m_nCommandLineHeight == heightBefore)
        m_pInput->update();
    else
        update();
}

bool CTqCommandWindow::WritePass(const QString& text, const CTqDocument* pDocument,
                                 CTqCommandWindowContext& context)
{
    using Part = CTqCommandWindowContext;
    CTqString* pLine = context.GetLineData();
    const auto clearLine = [pLine] {
        for (int part = 0; part < Part::kLineParts; ++part)
            pLine[part] = CTqString();
    };
    QString collected;
    bool bWroteLine = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\r')) {
            context.IsCarriageReturn() = true;
            continue;
        }
        if (ch == QLatin1Char('\n')) {
            // A run of line feeds ends one line only.
            while (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            pLine[Part::kInput] = pLine[Part::kInput].EncodeHTML();
            pLine[Part::kFlushed] = pLine[Part::kFlushed].EncodeHTML();
            CTqString line(pLine[Part::kPrefix].toQString() + pLine[Part::kFlushed].toQString()
                           + pLine[Part::kInput].toQString() + pLine[Part::kSuffix].toQString()
                           + collected);
            line.trimRight();
            if (!line.isEmpty()) {
                WriteToOutput(line, pDocument);
                collected.clear();
                clearLine();
                bWroteLine = true;
            } else if (context.IsPostponed()) {
                context.GetPostponedOutput().push_back(CTqString());
                update();
            }
            context.IsCarriageReturn() = false;
            continue;
        }
        if (context.IsCarriageReturn()) {
            collected.clear();
            clearLine();
        }
        collected.append(ch);
        context.IsCarriageReturn() = false;
    }
    const bool bHasInput = !pLine[Part::kInput].isEmpty() || !pLine[Part::kFlushed].isEmpty();
    CTqString& rest = pLine[bHasInput ? Part::kSuffix : Part::kPrefix];
    rest = CTqString(rest.toQString() + collected);
    return bWroteLine;
}

void CTqCommandWindow::WriteToOutput(const CTqString& line, const CTqDocument* pDocument)
{
    if (!pDocument || line.isEmpty())
        return;
    if (s_bHistoryToStandardOutput && !m_bSecond) {
        // A caller reading the run's output sees each line as it comes, not
        // gathered until a repaint that never happens without a screen.
        const QString plain = lastPromptOf(line);
        setLastPrompt(plain);
        // A prompt with nothing after it (the idle prompt, or a request's
        // prompt that is empty without a GUI) tells a reader nothing.
        if (plain.endsWith(QLatin1Char(':')) && isIdlePrompt(plain))
            return;
        const QByteArray bytes = (plain + QLatin1Char('\n')).toLocal8Bit();
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
        // The drawing keeps its history as with a window, so a job's log
        // file and the history readers see what the job printed.
        if (const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument))
            appendLine(pCommands->GetOutputContent(), line.toQString());
        return;
    }
    CTqCommandWindowContext* pContext = GetContext(pDocument);
    if (pContext->IsPostponed()) {
        pContext->GetPostponedOutput().push_back(line);
        update();
        return;
    }
    if (pDocument == m_pDocument) {
        WriteToOutputImpl(line);
        if (m_pSecondWindow)
            m_pSecondWindow->WriteToOutput(line, pDocument);
        return;
    }
    if (m_bSecond)
        return;
    if (const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument))
        appendLine(pCommands->GetOutputContent(), line.toQString());
}

void CTqCommandWindow::WriteToOutputImpl(const CTqString& line)
{
    CTqCommandWindowContext* pContext = GetContext();
    if (!pContext)
        return;
    if (!pContext->IsPostponed())
        setLastPrompt(lastPromptOf(line));
    // The floating window shows the same text document: one insert serves
    // both.
    if (!m_bSecond) {
        const QTextCursor saved = m_pOutput->textCursor();
        appendLine(m_pOutput->document(), line.toQString());
        m_pOutput->setTextCursor(saved);
        m_pOutput->ensureCursorVisible();
    }
    ScrollOutputToEnd();
}

void CTqCommandWindow::WriteArrayToOutputImpl(const std::vector<CTqString>& lines)
{
    CTqCommandWindowContext* pContext = GetContext();
    if (lines.empty() || !pContext)
        return;
    if (!pContext->IsPostponed()) {
        // The batch's empty entries are not written, so they are no prompt.
        const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                       [](const CTqString& line) { return !line.isEmpty(); });
        if (last != lines.rend())
            setLastPrompt(lastPromptOf(*last));
    }
    if (m_bSecond) {
        ScrollOutputToEnd();
        return;
    }
    QTextDocument* pHistory = m_pOutput->document();
    const int count = static_cast<int>(lines.size());
    int first = 0;
    const int limit = pHistory->maximumBlockCount();
    if (limit > 0 && limit < count) {
        // Only the tail survives the history's block limit: skip the rest.
        int kept = 0;
        for (int i = count - 1; i >= 0; --i) {
            if (!lines[i].isEmpty() && ++kept == limit) {
                first = std::max(i - 1, 0);
                break;
            }
        }
    }
    QTextCursor cursor(pHistory);
    cursor.beginEditBlock();
    for (int i = first; i < count; ++i) {
        if (lines[i].isEmpty())
            continue;
        cursor.movePosition(QTextCursor::End);
        if (!pHistory->isEmpty())
            cursor.insertBlock();
        cursor.insertHtml(lines[i].toQString());
    }
    cursor.endEditBlock();
    ScrollOutputToEnd();
}

void CTqCommandWindow::ScrollOutputToEnd()
{
    QScrollBar* pBar = m_pOutput->verticalScrollBar();
    if (pBar->isVisible())
        pBar->setValue(pBar->maximum());
}

void CTqCommandWindow::EnablePostponedOutput(bool bOn)
{
    CTqCommandWindowContext* pContext = GetContext();
    if (!pContext)
        return;
    pContext->IsPostponed() = bOn;
    if (!bOn)
        FlushPostponedTexts();
}

void CTqCommandWindow::FlushPostponedTexts()
{
    if (m_pMain) {
        // The main window writes the batch to both panes.
        m_pMain->FlushPostponedTexts();
        return;
    }
    CTqCommandWindowContext* pContext = GetContext();
    if (!pContext || pContext->GetPostponedOutput().empty())
        return;
    const bool bWasPostponed = pContext->IsPostponed();
    pContext->IsPostponed() = false;
    // The list is taken first: writing may add to it again.
    std::vector<CTqString> lines;
    lines.swap(pContext->GetPostponedOutput());
    WriteArrayToOutputImpl(lines);
    if (m_pSecondWindow)
        m_pSecondWindow->WriteArrayToOutputImpl(lines);
    pContext->IsPostponed() = bWasPostponed;
    UpdateCommandLine(true);
    ArrangeCommandWindows();
}

void CTqCommandWindow::commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pContext)
{
    CTqCommandWindowContext* pLine = GetContext();
    if (!pLine || !pCommand)
        return;
    const OdString name = pCommand->globalName();
    const bool bGathers = std::any_of(std::begin(kPostponingCommands),
                                      std::end(kPostponingCommands),
                                      [&name](const wchar_t* command) { return name == command; });
    if (bGathers) {
        pLine->IsPostponed() = true;
        return;
    }
    const auto* pCommandContext = dynamic_cast<const CTqCommandContextImpl*>(pContext);
    pLine->IsPostponed() = pCommandContext && pCommandContext->IsScriptActive();
}

void CTqCommandWindow::EndCommand(OdEdCommandContext* pContext)
{
    CTqCommandWindowContext* pLine = GetContext();
    if (!pLine)
        return;
    const auto* pCommandContext = dynamic_cast<const CTqCommandContextImpl*>(pContext);
    pLine->IsPostponed() = pCommandContext && pCommandContext->IsScriptActive();
    if (!pLine->IsPostponed())
        FlushPostponedTexts();
}

void CTqCommandWindow::commandEnded(OdEdCommand*, OdEdCommandContext* pContext)
{
    EndCommand(pContext);
}

void CTqCommandWindow::commandCancelled(OdEdCommand*, OdEdCommandContext* pContext)
{
    EndCommand(pContext);
}

void CTqCommandWindow::commandFailed(OdEdCommand*, OdEdCommandContext* pContext)
{
    EndCommand(pContext);
}

void CTqCommandWindow::OnInputChanged()
{
    ArrangeCommandWindows();
    if (!m_pDocument)
        return;
    m_pInput->InvalidateInput();
    ProcessUIInput(m_pInput->GetUserInput());
}

void CTqCommandWindow::ProcessUIInput(const CTqString& typed)
{
    if (m_pMain) {
        m_pMain->ProcessUIInput(typed);
        return;
    }
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(m_pDocument);
    if (!pCommands)
        return;
    using Data = CTqSystemServices::CTqExpressionParserData;
    Data data;
    CTqInputPointManagerImpl* pInput = pCommands->GetTqInputPointManager();
    if (const CTqExpressionParser* pParser = pInput ? pInput->GetParameterParser() : nullptr) {
        data.Set(Data::kIgnoreDoubleQuotes, pParser->IsDoubleQuotesIgnored());
        data.Set(Data::kSuppressSystemOutput, pParser->IsSystemOutputSuppressed());
        data.Set(Data::kSuppressCommandOutput, pParser->IsCommandOutputSuppressed());
        data.Set(Data::kSuppressCommandNames, pParser->IsCommandNamesSuppressed());
        data.Set(Data::kIgnoreLISP, pParser->IsLISPIgnored());
        data.Set(Data::kIgnoreWhiteSpace, pParser->IsWhiteSpaceIgnored());
    }
    CTqString& pending = pCommands->GetExecutionString();
    const CTqString joined(pending.toQString() + typed.toQString());
    // The extractor cuts its copy; only a complete token sends anything,
    // and then the whole joined text goes as typed.
    CTqString rest = joined;
    const CTqString token = CTqExpressionParser::ExtractToken(
        rest, data.Get(Data::kIgnoreWhiteSpace), true, data.Get(Data::kIgnoreDoubleQuotes), false,
        data.Get(Data::kIgnoreLISP));
    if (token.isEmpty())
        return;
    pending = CTqString();
    TqSendCommand(true, m_pDocument, &data, 1000,
                  joined.c_str(), 5000);
}

void CTqCommandWindow::WriteToCommandLine(const CTqString& text, bool bAppend)
{
    const CTqString input =
        bAppend ? CTqString(m_pInput->GetUserInput().toQString() + text.toQString()) : text;
    m_pInput->SetUserInput(input, false);
}

void CTqCommandWindow::SwitchDocumentContext(CTqDocument* pDocument)
{
    if (pDocument == m_pDocument)
        return;
    m_pDocument = pDocument;
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    if (!pCommands) {
        m_pDocument = nullptr;
        if (m_pSecondWindow)
            m_pSecondWindow->SwitchDocumentContext(nullptr);
        m_pEmptyHistory->clear();
        m_pOutput->setDocument(m_pEmptyHistory);
        setEnabled(false);
        return;
    }
    QTextDocument* pHistory = pCommands->GetOutputContent();
    pHistory->setDefaultFont(font());
    m_pOutput->setDocument(pHistory);
    // The flush writes into the history the pane shows: the pane shows this
    // document's first, or the lines gathered for it would land in the
    // history of the document being left.
    if (CTqCommandWindowContext* pContext = GetContext()) {
        if (pContext->IsPostponed())
            FlushPostponedTexts();
    }
    if (m_pSecondWindow)
        m_pSecondWindow->SwitchDocumentContext(pDocument);
    ScrollOutputToEnd();
    UpdateCommandLine(true);
    m_nCommandLineHeight = -1;
    ArrangeCommandWindows();
    setEnabled(true);
}

void CTqCommandWindow::ArrangeCommandWindows()
{
    // The line wraps at the window's width, which it takes whole; before
    // it is first shown it does not know that width itself.
    m_pInput->document()->setTextWidth(width());
    const int lineHeight = std::min(m_pInput->CalculateHeight(), height());
    if (lineHeight == m_nCommandLineHeight)
        return;
    m_nCommandLineHeight = lineHeight;
    m_pInput->setGeometry(0, height() - lineHeight, width(), lineHeight);
    m_pOutput->setGeometry(0, 0, width(), height() - lineHeight);
    m_pInput->ensureCursorVisible();
    if (m_pSecondWindow)
        m_pSecondWindow->ArrangeCommandWindows();
}

void CTqCommandWindow::ClearCommandWindow()
{
    m_pOutput->clear();
}

void CTqCommandWindow::ShowSecondWindow(bool bShow)
{
    if (!m_pSecondWindow) {
        if (!bShow || m_bSecond)
            return;
        m_pSecondWindow = new CTqCommandWindow(true, nullptr);
        m_pSecondWindow->m_pMain = this;
        m_pSecondWindow->SwitchDocumentContext(m_pDocument);
        m_pSecondWindow->m_pInput->setDocument(m_pInput->document());
        m_pSecondWindow->m_pInput->moveCursor(QTextCursor::End);
        m_pSecondWindow->m_nCommandLineHeight = -1;
        m_pSecondWindow->ArrangeCommandWindows();
    }
    CTqCommandWindow* pSecond = m_pSecondWindow;
    if (!bShow) {
        pSecond->hide();
        return;
    }
    if (!m_secondGeometry.isEmpty() && pSecond->isHidden())
        pSecond->restoreGeometry(m_secondGeometry);
    if (pSecond->isMaximized())
        pSecond->showMaximized();
    else
        pSecond->showNormal();
    pSecond->activateWindow();
    pSecond->setEnabled(true);
    pSecond->m_pInput->setEnabled(m_pInput->isEnabled());
    if (CTqTestUtils::IsGUIEnabled())
        pSecond->setFocus();
    pSecond->ScrollOutputToEnd();
}

bool CTqCommandWindow::IsTextWindowVisible() const
{
    return m_pSecondWindow && m_pSecondWindow->isAncestorOf(QApplication::focusWidget());
}

int CTqCommandWindow::GetInfo(Info& info) const
{
    info.bMainVisible = isVisible();
    info.bSecondVisible = m_pSecondWindow && m_pSecondWindow->isVisible();
    info.nMainLines = m_pOutput->GetLinesCount();
    info.nSecondLines = m_pSecondWindow ? m_pSecondWindow->m_pOutput->GetLinesCount() : -1;
    return TqResult::kSuccess;
}

void CTqCommandWindow::UpdatePreferences()
{
    CTqProfile* pProfile = CurrentProfile();
    CTqPreferences* pPreferences = pProfile ? pProfile->GetPreferences() : nullptr;
    const CTqTextWindowLook look = textWindowLook(pPreferences ? pPreferences->Display() : nullptr);
    const unsigned int background = look.background;
    const unsigned int foreground = look.foreground;
    // Stored as 0x00BBGGRR.
    const auto toColor = [](unsigned int value) {
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    };
    QColor backgroundColor = toColor(background);
    QColor textColor = toColor(foreground);
    CTqSystemServices* pServices = GetTqSystemServices();
    if (pServices && pServices->GetRibbonTheme() > kLastLightTheme && background == kWhite) {
        backgroundColor = CTqUtils::GetMosvaneColor(kThemeBackgroundRole);
        textColor = CTqUtils::GetMosvaneColor(kThemeTextRole);
    }
    QFont textFont(look.font.toQString(), look.fontSize, QFont::Normal, false);
    textFont.setUnderline(false);
    textFont.setStrikeOut(false);
    const QString styleSheet =
        QStringLiteral("QWidget#output { color: %1; background-color: %2; } "
                       "QWidget#input { color: %1; background-color: %2; }")
            .arg(textColor.name(), backgroundColor.name());
    const auto apply = [&](CTqCommandWindow* pWindow) {
        pWindow->setStyleSheet(styleSheet);
        pWindow->setFont(textFont);
        pWindow->m_pInput->setFont(textFont);
        pWindow->m_pOutput->setFont(textFont);
    };
    apply(this);
    if (m_pSecondWindow)
        apply(m_pSecondWindow);
}

void CTqCommandWindow::DocumentCreateStarted(CTqDocument* pDocument)
{
    SwitchDocumentContext(pDocument);
}

void CTqCommandWindow::DocumentActivated(CTqDocument* pDocument)
{
    SwitchDocumentContext(pDocument);
}

void CTqCommandWindow::DocumentDestroyed(CTqDocument* pDocument, const CTqString&)
{
    m_contexts.erase(pDocument);
    if (pDocument == m_pDocument) {
        // The history shown belonged to the document that went.
        m_pDocument = nullptr;
        m_pOutput->setDocument(m_pEmptyHistory);
        if (m_pSecondWindow)
            m_pSecondWindow->SwitchDocumentContext(nullptr);
    }
    SwitchDocumentContext(ACTIVE_DOCUMENT());
    if (!m_pDocument)
        setEnabled(false);
}

void CTqCommandWindow::DisplayContextMenu(const QPoint& position)
{
    auto* pSender = qobject_cast<QWidget*>(sender());
    if (!pSender)
        return;
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("CTqCommandWindow", text);
    };
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
    auto* pMenu = new CTqMenu(pFrame ? pFrame->GetQWidget() : window());
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const char* text, bool bEnabled, void (CTqCommandWindow::*slot)()) {
        QAction* pAction = pMenu->addAction(tr(text), this, slot);
        pAction->setToolTip(pAction->text());
        pAction->setEnabled(bEnabled);
    };
    const QTextEdit* pSelectionFrom =
        m_pInput->hasFocus() ? static_cast<QTextEdit*>(m_pInput) : m_pOutput;
    add("Copy", pSelectionFrom->textCursor().hasSelection(), &CTqCommandWindow::OnCopy);
    add("Copy History", !m_pOutput->document()->isEmpty(), &CTqCommandWindow::OnCopyHistory);
    add("Paste", TqClipboardHoldsPlainText(), &CTqCommandWindow::OnPaste);
    add("Paste into command", m_pOutput->textCursor().hasSelection(),
        &CTqCommandWindow::OnPasteToCmd);
    pMenu->addSeparator();
    add("Options...", true, &CTqCommandWindow::OnOptions);
    add("Drafting Options...", true, &CTqCommandWindow::OnDSettings);
    pMenu->popup(pSender->mapToGlobal(position));
}

void CTqCommandWindow::OnAcceleratorAction()
{
    // TODO(customization): the action's command definition runs in its
    // own context once the customisation model exists.
}

void CTqCommandWindow::OnAcceleratorCommandString(const QString& text)
{
    // TODO(system services): through the services' queue of strings to
    // execute, once it exists; until then the active drawing runs it as a
    // menu macro at once.
    if (CTqDocument* pActive = ACTIVE_DOCUMENT())
        TqSendCommand(false, pActive, nullptr, 1000, CTqString(text).c_str(), TqResult::kNone);
}

void CTqCommandWindow::OnCopy()
{
    if (m_pInput->hasFocus())
        m_pInput->copy();
    else
        m_pOutput->copy();
}

void CTqCommandWindow::OnCopyHistory()
{
    QApplication::clipboard()->setText(m_pOutput->toPlainText());
}

void CTqCommandWindow::OnPaste()
{
    WriteToCommandLine(CTqString(QApplication::clipboard()->text()), true);
}

void CTqCommandWindow::OnPasteToCmd()
{
    const QString selected = m_pOutput->textCursor().selection().toPlainText();
    QApplication::clipboard()->setText(selected);
    WriteToCommandLine(CTqString(selected), true);
}

void CTqCommandWindow::SendTransparent(const wchar_t* command)
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    if (!pActive)
        return;
    const CTqSystemServices::CTqExpressionParserData data;
    TqSendCommand(true, pActive, &data, TqResult::kCancel, TqResult::kCancel, 5005, command,
                  TqResult::kNone);
}

void CTqCommandWindow::OnOptions()
{
    SendTransparent(L"'_OPTIONS");
}

void CTqCommandWindow::OnDSettings()
{
    SendTransparent(L"'_DRAFTINGOPTIONS");
}

bool CTqCommandWindow::event(QEvent* pEvent)
{
    if (m_bSecond) {
        if (pEvent->type() == QEvent::MouseButtonPress) {
            CTqAutocompleteHandler* pHandler = CTqAutocompleteHandler::getInstance();
            CTqAutocompleteContainer* pContainer =
                pHandler ? pHandler->getAutocompleteContainer() : nullptr;
            if (pContainer && pContainer->listWidget())
                pContainer->listWidget()->hide();
        } else if (pEvent->type() == QEvent::Hide && m_pMain) {
            m_pMain->m_secondGeometry = saveGeometry();
        }
    }
    return QWidget::event(pEvent);
}

void CTqCommandWindow::paintEvent(QPaintEvent* pEvent)
{
    const CTqCommandWindowContext* pContext = GetContext();
    if (pContext && pContext->IsPostponed() && !pContext->GetPostponedOutput().empty())
        FlushPostponedTexts();
    QWidget::paintEvent(pEvent);
}

void CTqCommandWindow::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    m_nCommandLineHeight = -1;
    ArrangeCommandWindows();
}

void CTqCommandWindow::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    if (CTqAutoUpdateManager* pManager = GetTqAutoUpdateManager())
        QCoreApplication::postEvent(pManager,
                                    new CTqCustomEvent(CTqCustomEvent::kCommandWindowShown, nullptr));
}
