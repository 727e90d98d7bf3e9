#include "TqCommandLine.h"

#include "TqCommandDocument.h"
#include "TqCommandWindow.h"
#include "TqOutputWindow.h"
#include "TqSendCommand.h"
#include "settings/TqProfileAliases.h"

#include <commandsbase/TqAutocompleteContainer.h>
#include <commandsbase/TqAutocompleteHandler.h>
#include <commandsbase/TqDynamicInputTracker.h>
#include <commandsbase/TqTableEditor.h>

#include <kernel/TqCommand.h>
#include <kernel/TqCommandWindowContext.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesAutocomplete.h>
#include <kernel/TqPreferencesInputHistory.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdEdCommandStack.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace
{

// Holding Enter runs the line once and then at most this many repeats.
constexpr int kEnterRepeatLimit = 4;
const char* const kAliasFileName = "alias.xml";

// Tab completion's record for the whole run: the names are gathered at the
// first Tab and kept; the candidates and the place in them last until the
// input differs from the completion last shown.
struct CTqCommandLineAutocompleteHelper
{
    std::vector<QString> names;
    bool bBuilt = false;
    std::vector<QString> candidates;
    int index = 0;
    QString lastCompletion;
    bool bHasLastCompletion = false;
};

CTqCommandLineAutocompleteHelper& completionRecord()
{
    static CTqCommandLineAutocompleteHelper s_record;
    return s_record;
}

int s_nEnterRepeats = 0;

const CTqString& emptyText()
{
    static const CTqString s_empty;
    return s_empty;
}

int dynamicInputMode()
{
    CTqHostAppServices* pHost = CTqCommandWindow::HostServices();
    return pHost ? pHost->getDYNMODE() : 0;
}

QString commandPromptLabel()
{
    CTqHostAppServices* pHost = CTqCommandWindow::HostServices();
    return (pHost ? pHost->getCMDLNTEXT().toQString() : QString()) + QStringLiteral(": ");
}

CTqPreferences* currentPreferences()
{
    CTqProfile* pProfile = CTqCommandWindow::CurrentProfile();
    return pProfile ? pProfile->GetPreferences() : nullptr;
}

// The local names of the program's commands, then the aliases of the
// profile's alias file; a missing or broken file adds nothing.
std::vector<QString> gatherCompletionNames()
{
    std::vector<QString> names;
    if (OdEdCommandStack* pStack = odedRegCmds()) {
        for (const OdString& group : pStack->groupNames()) {
            for (const OdEdCommandPtr& pCommand : pStack->groupCommands(group)) {
                if (dynamic_cast<const CTqCommand*>(pCommand.get()))
                    names.push_back(pCommand->localName().toQString().toUpper());
            }
        }
    }
    CTqProfile* pProfile = CTqCommandWindow::CurrentProfile();
    if (CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr) {
        const QString path = QDir::toNativeSeparators(pFiles->GetAliasPath().toQString()
                                                      + QDir::separator()
                                                      + QLatin1String(kAliasFileName));
        // The profile's reader bounds the nesting: the file is the user's,
        // and a deep one must not take the program's stack with it.
        CTqProfileAliases::Table aliases;
        QString error;
        if (CTqProfileAliases::ReadFile(path, aliases, &error)) {
            for (const auto& alias : aliases)
                names.push_back(alias.first.toQString());
        } else if (!error.isEmpty()) {
            if (CTqSystemServices* pServices = GetTqSystemServices()) {
                pServices->WriteLine(CTqString(
                    QCoreApplication::translate("CTqCommandLine",
                                                "The alias file \"%1\" was not read: %2.")
                        .arg(path, error)));
            }
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// An autocomplete entry's name: its text up to the first blank.
QString entryName(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString().section(QLatin1Char(' '), 0, 0);
}

bool isPasteWithUrls(QKeyEvent* pEvent)
{
    if (!pEvent->matches(QKeySequence::Paste))
        return false;
    const QClipboard* pClipboard = QApplication::clipboard();
    const QMimeData* pData = pClipboard ? pClipboard->mimeData() : nullptr;
    return pClipboard && !pClipboard->text().isEmpty() && pData && pData->hasUrls();
}

CTqAutocompleteContainer* autocompleteContainer()
{
    CTqAutocompleteHandler* pHandler = CTqAutocompleteHandler::getInstance();
    return pHandler ? pHandler->getAutocompleteContainer() : nullptr;
}

} // namespace

void TqTellTrackerOfExternalFocus(const QFocusEvent* pEvent)
{
    if (pEvent->reason() != Qt::MouseFocusReason && pEvent->reason() != Qt::ActiveWindowFocusReason)
        return;
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    auto* pMain = dynamic_cast<CTqCommandWindow*>(GetTqCommandWindow());
    if (!pActive || dynamicInputMode() <= 0 || !pMain || !(pMain->windowFlags() & Qt::Window))
        return;
    if (CTqDynamicInputTracker* pTracker = CTqDynamicInputTracker::GetTracker(pActive))
        pTracker->setFocusToCmdExternally(true);
}

CTqCommandLine::CTqCommandLine(QWidget* pParent) : QTextEdit(pParent)
{
    setUndoRedoEnabled(false);
    verticalScrollBar()->blockSignals(true);
    if (!CTqAutocompleteHandler::getInstance())
        CTqAutocompleteHandler::create();
    connect(this, &QTextEdit::textChanged, this, &CTqCommandLine::onCommandLineTextChanged);
    installEventFilter(this);
}

CTqCommandLine::~CTqCommandLine()
{
    // The floating window's line shows the main line's text: it must not
    // take it down with it.
    if (m_bSecondWindow)
        setDocument(nullptr);
}

void CTqCommandLine::ResetCompletion()
{
    completionRecord() = CTqCommandLineAutocompleteHelper();
    s_nEnterRepeats = 0;
}

CTqCommandWindow* CTqCommandLine::CommandWindow() const
{
    for (QWidget* pWidget = parentWidget(); pWidget; pWidget = pWidget->parentWidget()) {
        if (auto* pWindow = qobject_cast<CTqCommandWindow*>(pWidget))
            return pWindow;
    }
    return nullptr;
}

CTqCommandWindow* CTqCommandLine::MainCommandWindow()
{
    return dynamic_cast<CTqCommandWindow*>(GetTqCommandWindow());
}

CTqCommandWindowContext* CTqCommandLine::GetContext() const
{
    CTqCommandWindow* pWindow = CommandWindow();
    return pWindow ? pWindow->GetContext() : nullptr;
}

bool CTqCommandLine::IsAutocompleteListOurs() const
{
    const CTqAutocompleteContainer* pContainer = autocompleteContainer();
    if (!pContainer || !pContainer->isListVisible())
        return false;
    const QWidget* pLine = pContainer->attachedLine();
    if (pLine == this)
        return true;
    CTqCommandWindow* pWindow = CommandWindow();
    CTqCommandWindow* pSecond =
        pWindow ? pWindow->GetMainCommandWindow()->GetSecondCommandWindow() : nullptr;
    return pSecond && pLine == pSecond->GetCommandLine();
}

CTqCommandLine* CTqCommandLine::SharedLine() const
{
    if (!m_bSecondWindow)
        return nullptr;
    CTqCommandWindow* pWindow = CommandWindow();
    CTqCommandLine* pMain = pWindow ? pWindow->GetMainCommandWindow()->GetCommandLine() : nullptr;
    return pMain != this ? pMain : nullptr;
}

CTqCommandLine* CTqCommandLine::RangeLine()
{
    CTqCommandLine* pShared = SharedLine();
    return pShared ? pShared : this;
}

void CTqCommandLine::UpdateCommandLine(bool bQuiet)
{
    if (CTqCommandLine* pShared = SharedLine()) {
        pShared->UpdateCommandLine(bQuiet);
        return;
    }
    if (!CTqCommandWindow::IsOnGuiThread())
        return;
    CTqCommandWindowContext* pContext = GetContext();
    if (!pContext)
        return;
    using Part = CTqCommandWindowContext;
    CTqString* pLine = pContext->GetLineData();
    if (!m_bSettingInput && IsAutocompleteListOurs()) {
        // The user is choosing from the list: output does not redraw under it.
        pLine[Part::kInput] = CTqString();
        pLine[Part::kSuffix] = CTqString();
        return;
    }
    if (pContext->IsPostponed()) {
        if (CTqCommandWindow* pWindow = CommandWindow())
            pWindow->update();
        m_bInputValid = true;
        return;
    }
    const QString prefix = pLine[Part::kPrefix].toQString();
    const QString flushed = pLine[Part::kFlushed].toQString();
    const QString input = pLine[Part::kInput].toQString();
    const QString suffix = pLine[Part::kSuffix].toQString();

    QTextDocument* pText = document();
    const bool bWasBlocked = pText->blockSignals(true);
    pText->clear();
    QTextCursor cursor(pText);
    cursor.insertHtml(prefix);
    cursor.insertText(flushed);
    m_nFirstCursorPosition = cursor.position();
    // The range is empty until the input is in: a change reported for the
    // input grows it by exactly the input.
    m_nLastCursorPosition = m_nFirstCursorPosition;
    m_nCharacterCount = pText->characterCount();
    pText->blockSignals(bWasBlocked || bQuiet);
    cursor.insertText(input);
    m_nLastCursorPosition = m_nFirstCursorPosition + input.size();
    // The trailing output is never reported as typed.
    pText->blockSignals(true);
    cursor.insertHtml(suffix);
    pText->blockSignals(bWasBlocked);
    m_bInputValid = true;
    m_nCharacterCount = pText->characterCount();
    cursor.setPosition(m_nLastCursorPosition);
    setTextCursor(cursor);
    ensureCursorVisible();
}

const CTqString& CTqCommandLine::GetUserInput()
{
    if (CTqCommandLine* pShared = SharedLine())
        return pShared->GetUserInput();
    CTqCommandWindowContext* pContext = GetContext();
    if (!pContext)
        return emptyText();
    CTqString& input = pContext->GetLineData()[CTqCommandWindowContext::kInput];
    if (!m_bInputValid) {
        QTextCursor cursor(document());
        const int last = std::min(m_nLastCursorPosition, document()->characterCount() - 1);
        cursor.setPosition(std::min(m_nFirstCursorPosition, last));
        cursor.setPosition(last, QTextCursor::KeepAnchor);
        input = CTqString(cursor.selectedText());
        m_bInputValid = true;
    }
    return input;
}

void CTqCommandLine::InvalidateInput()
{
    if (CTqCommandLine* pShared = SharedLine()) {
        pShared->InvalidateInput();
        return;
    }
    const int count = document()->characterCount();
    m_nLastCursorPosition += count - m_nCharacterCount;
    m_nCharacterCount = count;
    m_bInputValid = false;
}

void CTqCommandLine::SetUserInput(const CTqString& text, bool bQuiet)
{
    if (CTqCommandLine* pShared = SharedLine()) {
        pShared->SetUserInput(text, bQuiet);
        return;
    }
    CTqCommandWindowContext* pContext = GetContext();
    if (!pContext)
        return;
    pContext->GetLineData()[CTqCommandWindowContext::kInput] = text;
    const bool bWasPostponed = pContext->IsPostponed();
    const bool bWasSetting = m_bSettingInput;
    pContext->IsPostponed() = false;
    m_bSettingInput = true;
    UpdateCommandLine(bQuiet);
    m_bSettingInput = bWasSetting;
    // The redraw may have run a command that let the document go.
    if (CTqCommandWindowContext* pAfter = GetContext(); pAfter == pContext)
        pContext->IsPostponed() = bWasPostponed;
}

const CTqString& CTqCommandLine::GetPrefix() const
{
    const CTqCommandWindowContext* pContext = GetContext();
    return pContext ? pContext->GetLineData()[CTqCommandWindowContext::kPrefix] : emptyText();
}

const CTqString& CTqCommandLine::GetSuffix() const
{
    const CTqCommandWindowContext* pContext = GetContext();
    return pContext ? pContext->GetLineData()[CTqCommandWindowContext::kSuffix] : emptyText();
}

int CTqCommandLine::CalculateHeight() const
{
    // Asking the layout for each block lays it out: the line may not have
    // been painted yet.
    QAbstractTextDocumentLayout* pLayout = document()->documentLayout();
    int height = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        height = static_cast<int>(height + pLayout->blockBoundingRect(block).height());
    // The text sits inside the document's margin, above and below.
    return height + static_cast<int>(2 * document()->documentMargin());
}

CTqDynamicInputTracker* CTqCommandLine::ChooseTracker()
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    if (!pActive || dynamicInputMode() <= 0)
        return nullptr;
    CTqDynamicInputTracker* pTracker = CTqDynamicInputTracker::GetTracker(pActive);
    if (!pTracker || hasFocus() || !GetUserInput().isEmpty() || pTracker->getFocusToCmdExternally())
        return nullptr;
    QWidget* pUnder = QApplication::widgetAt(QCursor::pos());
    if (pUnder == this && m_bSecondWindow)
        return nullptr;
    if (!pUnder)
        return pTracker;
    CTqCommandDocument* pDocument = CTqCommandDocument::Of(pActive);
    if (!pDocument || pUnder != pDocument->GetOverallWindow())
        return pTracker->isControlOpenedForEditing() ? pTracker : nullptr;
    CTqInputPointManagerImpl* pManager = pDocument->GetTqInputPointManager();
    const CTqHitTestInfoImpl* pHitTest = pManager ? pManager->GetHitTestInfoImpl() : nullptr;
    return !pHitTest || pHitTest->IsInActiveState() ? pTracker : nullptr;
}

void CTqCommandLine::keyPressEvent(QKeyEvent* pEvent)
{
    const Qt::KeyboardModifiers modifiers = pEvent->modifiers();
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    if (CTqCommandDocument* pCommands = CTqCommandDocument::Of(pActive)) {
        CTqInputPointManagerImpl* pManager = pCommands->GetTqInputPointManager();
        if (pManager)
            pManager->UpdateTrackers(pEvent);
        const bool bSkip = pManager && pManager->GetHitTestInfoImpl()->GetSkipKeyboardInput();
        if (bSkip
            || (CTqTableEditor::IsInTableEdit(pActive)
                && CTqTableEditor::GetSkipLastKeyboardInput())) {
            pEvent->accept();
            return;
        }
    }
    CTqDynamicInputTracker* pTracker = ChooseTracker();
    const auto trackerTakes = [&] {
        return pTracker && pTracker->processEvent(pEvent, true, !GetUserInput().isEmpty());
    };
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    // The floating window's line edits the main line's text, in its range.
    CTqCommandLine* pRange = RangeLine();
    const int first = pRange->m_nFirstCursorPosition;
    const int last = pRange->m_nLastCursorPosition;

    switch (pEvent->key()) {
    case Qt::Key_Escape:
        if (pActive) {
            TqSendCommand(true, pActive, nullptr, TqResult::kCancel, TqResult::kNone);
            if (pTracker) {
                CTqCommandDocument* pDocument = CTqCommandDocument::Of(pActive);
                QWidget* pView = pDocument ? pDocument->GetOverallWindow() : nullptr;
                CTqSystemServices* pServices = GetTqSystemServices();
                CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
                if (!pView && pFrame)
                    pView = pFrame->GetQWidget();
                if (pView)
                    pView->activateWindow();
            }
        }
        break;
    case Qt::Key_Tab:
        Complete();
        break;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        break;
    case Qt::Key_Backspace:
        if (trackerTakes())
            break;
        if (position <= first && !cursor.hasSelection())
            OnBackspace();
        else
            QTextEdit::keyPressEvent(pEvent);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pTracker && pTracker->processEvent(pEvent, false, false))
            break;
        QCoreApplication::processEvents();
        if (pEvent->isAutoRepeat()) {
            if (s_nEnterRepeats >= kEnterRepeatLimit)
                break;
            ++s_nEnterRepeats;
        } else {
            s_nEnterRepeats = 0;
        }
        if (CTqCommandWindow* pWindow = CommandWindow())
            pWindow->ProcessUIInput(CTqString(GetUserInput().toQString() + QLatin1Char('\n')));
        break;
    case Qt::Key_Home:
        cursor.setPosition(first);
        setTextCursor(cursor);
        break;
    case Qt::Key_End:
        cursor.setPosition(last);
        setTextCursor(cursor);
        break;
    case Qt::Key_Left:
        if (trackerTakes())
            break;
        if (position > first)
            QTextEdit::keyPressEvent(pEvent);
        break;
    case Qt::Key_Right:
        if (trackerTakes())
            break;
        if (position < last || cursor.hasSelection())
            QTextEdit::keyPressEvent(pEvent);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!(modifiers & Qt::ShiftModifier))
            StepHistory(pEvent->key() == Qt::Key_Up, pTracker);
        break;
    case Qt::Key_Space:
        if (modifiers == Qt::NoModifier)
            QTextEdit::keyPressEvent(pEvent);
        break;
    case Qt::Key_A:
        if (trackerTakes())
            break;
        if (!(modifiers & Qt::ControlModifier))
            QTextEdit::keyPressEvent(pEvent);
        break;
    default:
        // Files dragged onto the program are not typed input.
        if (isPasteWithUrls(pEvent))
            break;
        if (pActive && trackerTakes())
            break;
        if (modifiers != Qt::ControlModifier) {
            // Typing goes into the input, wherever the cursor was put.
            if (!pEvent->text().isEmpty() && !cursor.hasSelection()
                && (position < first || position > last)) {
                cursor.setPosition(last);
                setTextCursor(cursor);
            }
            QTextEdit::keyPressEvent(pEvent);
        }
        break;
    }
    pEvent->accept();
}

void CTqCommandLine::OnBackspace()
{
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(ACTIVE_DOCUMENT());
    CTqCommandWindowContext* pContext = GetContext();
    if (!pCommands || !pContext)
        return;
    CTqString& pending = pCommands->GetExecutionString();
    if (pending.isEmpty())
        return;
    pending = pending.left(pending.getLength() - 1);
    CTqString& flushed = pContext->GetLineData()[CTqCommandWindowContext::kFlushed];
    if (flushed.isEmpty())
        return;
    flushed = flushed.left(flushed.getLength() - 1);
    --RangeLine()->m_nFirstCursorPosition;
    textCursor().deletePreviousChar();
}

void CTqCommandLine::Complete()
{
    CTqCommandLineAutocompleteHelper& record = completionRecord();
    if (!record.bBuilt) {
        record.names = gatherCompletionNames();
        record.bBuilt = true;
    }
    const QString input = GetUserInput().toQString().toUpper();
    if (record.bHasLastCompletion && input == record.lastCompletion) {
        ++record.index;
    } else {
        record.candidates.clear();
        std::copy_if(record.names.begin(), record.names.end(),
                     std::back_inserter(record.candidates),
                     [&input](const QString& name) { return name.startsWith(input); });
        record.index = 0;
    }
    if (record.candidates.empty())
        return;
    const QString completion =
        record.candidates[static_cast<size_t>(record.index) % record.candidates.size()];
    record.lastCompletion = completion;
    record.bHasLastCompletion = true;
    SetUserInput(CTqString(completion), false);
}

void CTqCommandLine::StepHistory(bool bBack, CTqDynamicInputTracker* pTracker)
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(pActive);
    if (!pCommands)
        return;
    if (CTqPreferences* pPreferences = currentPreferences()) {
        if (!pPreferences->InputHistory()->GetEnabled())
            return;
    }
    const OdResBufPtr pEntry = bBack ? pCommands->GetPrevHistory(true)
                                     : pCommands->GetNextHistory(true);
    if (!pActive->baseDatabase())
        return;
    const auto* pDatabase = dynamic_cast<const CTqDatabase*>(pActive->baseDatabase());
    CTqString text;
    CTqUtils::ConvertToString(text, pEntry.get(), pDatabase ? pDatabase->GetUnitsFormatter() : nullptr, 0);
    if (!pTracker) {
        SetUserInput(text, true);
        return;
    }
    if (!pEntry.isNull()) {
        pTracker->SetSwitchToKeywordInput(true, text);
    } else if (!bBack) {
        if (!pTracker->isKeywordInput()) {
            pTracker->showKeywordList(true);
        } else {
            pTracker->SetSwitchToPointerInput(true);
            pTracker->updateTracker(nullptr);
        }
    }
}

bool CTqCommandLine::event(QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::FocusIn:
        TqTellTrackerOfExternalFocus(static_cast<QFocusEvent*>(pEvent));
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(pEvent)->reason();
        CTqAutocompleteContainer* pContainer = autocompleteContainer();
        if ((reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason) && pContainer
            && pContainer->isListVisible()
            && !(QApplication::mouseButtons() & Qt::RightButton)
            && !pContainer->mouseSelectionFlag()) {
            CTqAutocompleteHandler::getInstance()->hideAutoCompleteContainer();
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const int key = pKey->key();
        pKey->ignore();
        if (pKey->modifiers() & Qt::ControlModifier) {
            if (key == Qt::Key_Z || key == Qt::Key_A) {
                pKey->accept();
            } else {
                QTextEdit::event(pEvent);
                if (key == Qt::Key_C || key == Qt::Key_Insert || key == Qt::Key_X)
                    pKey->setAccepted(textCursor().hasSelection());
                else if (key == Qt::Key_V)
                    pKey->setAccepted(TqClipboardHoldsPlainText());
            }
        } else if (pKey->modifiers() & Qt::ShiftModifier) {
            if (key == Qt::Key_Asterisk || key == Qt::Key_Insert)
                pKey->accept();
            else if (key == Qt::Key_Left || key == Qt::Key_Right)
                pKey->setAccepted(hasFocus());
        }
        if (key == Qt::Key_Delete) {
            QTextEdit::event(pEvent);
            pKey->setAccepted(pKey->isAccepted() && !GetUserInput().isEmpty());
        }
        return true;
    }
    default:
        break;
    }
    return QTextEdit::event(pEvent);
}

void CTqCommandLine::inputMethodEvent(QInputMethodEvent* pEvent)
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    CTqDynamicInputTracker* pTracker =
        pActive && dynamicInputMode() > 0 ? CTqDynamicInputTracker::GetTracker(pActive) : nullptr;
    const bool bHasText = !pEvent->preeditString().isEmpty() || !pEvent->commitString().isEmpty();
    if (pTracker && bHasText && pTracker->inputMethodEvent(pEvent)) {
        pEvent->accept();
        return;
    }
    QTextEdit::inputMethodEvent(pEvent);
}

void CTqCommandLine::resizeEvent(QResizeEvent* pEvent)
{
    QTextEdit::resizeEvent(pEvent);
    QScrollBar* pBar = verticalScrollBar();
    pBar->setValue((pBar->minimum() + pBar->maximum()) / 2);
}

void CTqCommandLine::onCommandLineTextChanged()
{
    CTqAutocompleteHandler* pHandler = CTqAutocompleteHandler::getInstance();
    CTqCommandWindow* pWindow = CommandWindow();
    if (!pHandler || !pWindow)
        return;
    CTqCommandWindow* pMain = pWindow->GetMainCommandWindow();
    QWidget* pOwner = nullptr;
    if (pMain->IsTextWindowVisible()) {
        // Only the floating window's line works with the list meanwhile.
        if (!m_bSecondWindow)
            return;
        pOwner = pWindow;
    } else {
        if (m_bSecondWindow || !isVisible())
            return;
        pOwner = this;
    }
    CTqAutocompleteContainer* pContainer = pHandler->getAutocompleteContainer();
    if (pContainer && pContainer->owner() != pOwner) {
        pHandler->popWidgetFromAutocomplete();
        pHandler->removeAutocompleteContainer(true);
        pContainer = nullptr;
    }
    if (!pContainer) {
        pHandler->createAutocompleteContainer(pOwner);
        pContainer = pHandler->getAutocompleteContainer();
    }
    if (pContainer && (pContainer->attachedLine() != this || pContainer->isConnectionRemoved()))
        pHandler->pushWidgetInAutocomplete(pOwner, this);
    pHandler->displayList(toPlainText().remove(commandPromptLabel()), true);
}

bool CTqCommandLine::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != this || pEvent->type() != QEvent::KeyPress)
        return QTextEdit::eventFilter(pWatched, pEvent);
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    m_bDeleting = false;
    CTqAutocompleteContainer* pContainer = autocompleteContainer();
    if (!pContainer || pContainer->isConnectionRemoved())
        return QTextEdit::eventFilter(pWatched, pEvent);
    pContainer->mouseSelectionFlag() = false;
    const int key = pKey->key();
    if (pContainer->isListVisible()) {
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (IsAutocompleteListOurs()) {
                QKeyEvent copy(pKey->type(), key, pKey->modifiers(), pKey->text(),
                               pKey->isAutoRepeat(), pKey->count());
                QCoreApplication::sendEvent(pContainer->listWidget(), &copy);
                return true;
            }
            break;
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            pContainer->listWidget()->hide();
            break;
        default:
            break;
        }
    }
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_Space)
        pContainer->removedAutoCompleteListNotification();
    else if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        m_bDeleting = true;
    return QTextEdit::eventFilter(pWatched, pEvent);
}

void CTqCommandLine::slot_itemEntered(const QModelIndex& index)
{
    if (index.isValid())
        m_bDeleting = false;
}

void CTqCommandLine::slot_handleSelectionChanged(const QItemSelection& selection)
{
    CTqAutocompleteContainer* pContainer = autocompleteContainer();
    if (selection.isEmpty() || m_bDeleting || !pContainer)
        return;
    CTqPreferences* pPreferences = currentPreferences();
    const bool bAutoCorrect =
        !pPreferences || pPreferences->AutocompleteSettings()->GetAutoCorrect();
    if (!bAutoCorrect && !pContainer->completionFlag())
        return;
    const QString name = entryName(selection.indexes().value(0));
    const QString search = pContainer->searchText();
    if (!name.startsWith(search, Qt::CaseInsensitive) && !pContainer->completionFlag())
        return;
    if (pContainer->mouseSelectionFlag()) {
        activateWindow();
        return;
    }
    if (!IsAutocompleteListOurs() && pContainer->attachedLine() != this)
        return;
    SetUserInput(CTqString(name), true);
    // The part the user did not type is selected, so typing on replaces it.
    const int start = commandPromptLabel().size() + search.size();
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(start, document()->characterCount() - 1));
    cursor.setPosition(std::min(start + static_cast<int>(name.size()) - static_cast<int>(search.size()),
                                document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    activateWindow();
}

void CTqCommandLine::slot_processSearchItem(const QModelIndex& index)
{
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        return;
    CTqAutocompleteContainer* pContainer = autocompleteContainer();
    if (!pContainer)
        return;
    pContainer->mouseSelectionFlag() = false;
    if (!index.isValid() || !pContainer->listWidget())
        return;
    const QString name = entryName(index);
    SetUserInput(CTqString(name), m_bSecondWindow);
    pContainer->listWidget()->hide();
    if (CTqCommandWindow* pWindow = CommandWindow())
        pWindow->ProcessUIInput(CTqString(name + QLatin1Char('\n')));
}
