#include "TqDockWidgetImpl.h"

#include "TqMainWindowImpl.h"
#include "commands/TqCommandDocument.h"
#include "commands/TqCommandWindow.h"

#include <commandsbase/TqAutocompleteHandler.h>
#include <commandsbase/TqPropertiesWindow.h>

#include <kernel/TqDocumentManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqSystemServices.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QKeySequence>
#include <QWidget>

namespace {

const char* const kContext = "CTqDockWidgetImpl";

// The stored name is lower case already; the names the docks are known by
// are compared without case.
bool NameIs(const CTqString& lowerName, const char* name)
{
    return lowerName.toQString().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QString Translate(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

void HideAutocompleteList()
{
    if (CTqAutocompleteHandler* pHandler = CTqAutocompleteHandler::getInstance())
        pHandler->hideAutoCompleteContainer();
}

CTqMainFrame* MainFrame()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetMainFrame() : nullptr;
}

// The window of the palette: a floating palette or a tool window; a
// docked palette lives inside the main window and is none.
bool IsFloating(QWidget* pDock)
{
    return pDock && pDock->isWindow();
}

} // namespace

CTqDockWidgetImpl::~CTqDockWidgetImpl() = default;

void CTqDockWidgetImpl::SetObjectName(const CTqString& name)
{
    m_objectName = name.toQString().toLower();
    if (QWidget* pWidget = GetQWidget())
        pWidget->setObjectName(name.toQString());
}

void CTqDockWidgetImpl::onCloseEvent(QCloseEvent* pEvent)
{
    QWidget* pDock = GetQWidget();
    if (!pDock || pDock->testAttribute(Qt::WA_WState_Hidden))
        return;

    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    if (NameIs(m_objectName, "CommandWindow") && pDocument) {
        CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
        // A LISP program closing the window has asked for it; no one is
        // there to answer.
        if (!pCommands || !pCommands->IsLISPActive()) {
            const QString key = QKeySequence(QStringLiteral("CTRL+9"), QKeySequence::PortableText)
                                    .toString(QKeySequence::NativeText);
            CTqMainFrame* pFrame = MainFrame();
            CTqMessageBox box(
                QMessageBox::Warning, Translate("Close Command Window"),
                Translate("Closing the command window means you will no longer see command line "
                          "feedback. \nOnce closed, pressing %1 will display the command window "
                          "again.\nDo you want to proceed?")
                    .arg(key),
                QMessageBox::Ok | QMessageBox::Cancel, pFrame ? pFrame->GetQWidget() : nullptr,
                Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
            if (box.exec() == QMessageBox::Cancel)
                pEvent->ignore();
        }
    }
    if (!pEvent->isAccepted())
        return;

    QString title;
    if (QWidget* pPanel = GetInternalWidget())
        title = pPanel->windowTitle();
    if (title.isEmpty())
        title = pDock->windowTitle();
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->Write(CTqString(Translate("\"%1\" palette closed ").arg(title)), pDocument);
}

void CTqDockWidgetImpl::onKeyPressEvent(QKeyEvent* pEvent)
{
    // Typing in a floating palette goes on in the command line, and the
    // shortcuts work there as in the main window. The layer manager keeps
    // its window active: it edits names in place.
    if (!IsFloating(GetQWidget()))
        return;
    CTqMainWindowImpl* pMainWindow = CTqMainWindowImpl::GetRegistered();
    if (!pMainWindow)
        return;
    if (!NameIs(m_objectName, "LayerManager"))
        pMainWindow->activateWindow();
    QCoreApplication::sendEvent(pMainWindow, pEvent);
}

bool CTqDockWidgetImpl::onEvent(QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Leave:
    case QEvent::NonClientAreaMouseButtonRelease:
        UpdateDynamicInputFocus();
        return false;
    case QEvent::ShortcutOverride: {
        if (!IsFloating(GetQWidget()))
            return false;
        CTqMainWindowImpl* pMainWindow = CTqMainWindowImpl::GetRegistered();
        if (!pMainWindow)
            return false;
        // A shortcut acts on the window the user works in: the command line
        // when the pointer is over it, else the drawing.
        CTqMainFrame* pFrame = MainFrame();
        QWidget* pLine = pFrame ? pFrame->GetCommandLine() : nullptr;
        QWidget* pCommandWindow = pMainWindow->GetCommandWindow();
        const bool bInCommandWindow =
            pCommandWindow
            && pCommandWindow->rect().contains(pCommandWindow->mapFromGlobal(QCursor::pos()));
        CTqCommandDocument* pDocument = CTqCommandDocument::Of(ACTIVE_DOCUMENT());
        QWidget* pOverall = pDocument ? pDocument->GetOverallWindow() : nullptr;
        if (pLine && pLine->isActiveWindow() && bInCommandWindow)
            pMainWindow->activateWindow();
        else if (pOverall)
            pOverall->activateWindow();
        else
            pMainWindow->activateWindow();
        return QCoreApplication::sendEvent(pMainWindow, pEvent);
    }
    case QEvent::NonClientAreaMouseButtonPress:
        if (IsFloating(GetQWidget()) && NameIs(m_objectName, "CommandWindow"))
            HideAutocompleteList();
        return false;
    default:
        return false;
    }
}

void CTqDockWidgetImpl::OnVisibilityChanged(bool bVisible)
{
    if (!bVisible) {
        HideAutocompleteList();
        return;
    }
    if (!NameIs(m_objectName, "PropertyWindow"))
        return;
    CTqMainWindowImpl* pMainWindow = CTqMainWindowImpl::GetRegistered();
    if (CTqPropertiesWindow* pProperties =
            pMainWindow ? pMainWindow->GetPropertiesWindow() : nullptr)
        pProperties->UpdateProperties();
}
