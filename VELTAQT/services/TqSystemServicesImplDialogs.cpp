// The hub's message boxes and file dialogs.
#include "TqSystemServicesImpl.h"

#include "commands/TqCommandDocument.h"
#include "docwindows/TqDocumentWindow.h"
#include "docwindows/TqSheetTabWidget.h"

#include <kernel/TqDialog.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqResources.h>
#include <kernel/TqResult.h>

#include <macos/TqUIMenuMac.h>

#include <ui/TqFileDialog.h>

#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

// The classic message-box buttons by the low four bits of the type code;
// any code not listed shows OK without a default button.
struct MessageBoxButtonsRow
{
    unsigned int code;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

const MessageBoxButtonsRow kMessageBoxButtons[] = {
    {0, QMessageBox::Ok, QMessageBox::Ok},
    {1, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
    {2, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Retry},
    {3, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes},
    {4, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
    {5, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry},
    {9, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save},
};

// By the next four bits of the type code; 5 to 15 show none.
const QMessageBox::Icon kMessageBoxIcons[] = {
    QMessageBox::NoIcon,
    QMessageBox::Critical,
    QMessageBox::Question,
    QMessageBox::Warning,
    QMessageBox::Information,
};

// The answer codes callers compare with; every button keeps its own code
// so that Abort and Ignore are not mistaken for OK.
struct MessageBoxAnswerRow
{
    QMessageBox::StandardButton button;
    int answer;
};

const MessageBoxAnswerRow kMessageBoxAnswers[] = {
    {QMessageBox::Ok, 1},     {QMessageBox::Cancel, 2}, {QMessageBox::Abort, 3},
    {QMessageBox::Retry, 4},  {QMessageBox::Ignore, 5}, {QMessageBox::Yes, 6},
    {QMessageBox::Save, 6},   {QMessageBox::No, 7},     {QMessageBox::Discard, 7},
};

constexpr int kAnswerOk = 1;

} // namespace

// ---------------------------------------------------------------------------
// Message boxes and file dialogs

void CTqSystemServicesImpl::ConfigureMessageBox(QMessageBox& box, unsigned int type)
{
    const unsigned int buttonsCode = type & 15u;
    const auto row = std::find_if(std::begin(kMessageBoxButtons), std::end(kMessageBoxButtons),
                                  [buttonsCode](const MessageBoxButtonsRow& candidate) {
                                      return candidate.code == buttonsCode;
                                  });
    if (row != std::end(kMessageBoxButtons)) {
        box.setStandardButtons(row->buttons);
        box.setDefaultButton(row->defaultButton);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const unsigned int iconCode = (type >> 4) & 15u;
    box.setIcon(iconCode < std::size(kMessageBoxIcons) ? kMessageBoxIcons[iconCode]
                                                       : QMessageBox::NoIcon);
}

int CTqSystemServicesImpl::MessageBoxAnswer(QMessageBox::StandardButton button)
{
    for (const MessageBoxAnswerRow& row : kMessageBoxAnswers) {
        if (row.button == button)
            return row.answer;
    }
    return kAnswerOk;
}

int CTqSystemServicesImpl::MessageBox(const CTqString& text, const CTqString& caption,
                                      unsigned int type)
{
    CTqMainFrame* pMainFrame = GetMainFrame();
    CTqMessageBox box(pMainFrame ? pMainFrame->GetQWidget() : nullptr);
    box.setText(text.toQString());
    box.setWindowTitle(caption.isEmpty() ? tr("Alert") : caption.toQString());
    ConfigureMessageBox(box, type);
    // The active document's view shows the arrow cursor while the box is
    // open once documents have views.
    box.exec();
    return MessageBoxAnswer(box.standardButton(box.clickedButton()));
}

int CTqSystemServicesImpl::FileDialog(CTqUserIO::_FileNameRetVal* pRetVal, CTqString* pResult,
                                      int nDialogId, CTqUserIO::_FileNameType type,
                                      const CTqString& caption,
                                      const CTqString& defaultExtension,
                                      const CTqString& filter, const CTqString& initialName,
                                      int* pFilterIndex, CTqString* pChosenFilter,
                                      CTqUserIO::_FileNameFlags flags,
                                      OdCodePageId** ppCodePage)
{
    if (!pResult)
        return TqResult::kError;
    *pResult = CTqString();
    const int status = CTqFileDialog::GetFileName(
        pRetVal, pResult, static_cast<OdInt64>(nDialogId), type, caption, defaultExtension, filter,
        initialName, pFilterIndex, pChosenFilter, flags, ppCodePage);
    ReactivateModalDialogs();
    return status;
}

int CTqSystemServicesImpl::FileDialog(CTqUserIO::_FileNameRetVal* pRetVal,
                                      std::vector<CTqString>* pResults, int nDialogId,
                                      CTqUserIO::_FileNameType type, const CTqString& caption,
                                      const CTqString& defaultExtension,
                                      const CTqString& filter, const CTqString& initialName,
                                      int* pFilterIndex, CTqString* pChosenFilter,
                                      CTqUserIO::_FileNameFlags flags,
                                      OdCodePageId** ppCodePage)
{
    if (!pResults)
        return TqResult::kError;
    return CTqFileDialog::GetFileNames(pRetVal, pResults, static_cast<OdInt64>(nDialogId), type,
                                       caption, defaultExtension, filter, initialName,
                                       pFilterIndex, pChosenFilter, flags, ppCodePage);
}

// A modal dialog that opened the file dialog is back in front afterwards.
void CTqSystemServicesImpl::ReactivateModalDialogs()
{
    CTqMainFrame* pMainFrame = GetMainFrame();
    QWidget* pWindow = pMainFrame ? pMainFrame->GetQWidget() : nullptr;
    if (!pWindow)
        return;
    for (CTqDialog* pDialog : pWindow->findChildren<CTqDialog*>()) {
        if (pDialog->windowModality() != Qt::NonModal) {
            pDialog->activateWindow();
            pDialog->raise();
        }
    }
}

CTqMainFrame* CTqSystemServicesImpl::GetMainFrame()
{
    return GetTqMainFrame();
}

namespace {

// The disables that wait for their enable; one count for the program.
unsigned s_nDisableUI = 0;

// Whether the run is an embedded control: kit start records it in the
// kernel's resources, the one place of the application's switches the hub
// reaches.
bool runsEmbedded()
{
    const CTqResources* pResources = GetTqResources();
    return pResources && pResources->IsActiveXAdmitted();
}

// The sheet tabs under the active drawing; null without one.
CTqSheetTabWidget* activeSheetTabs()
{
    CTqCommandDocument* pDocument = CTqCommandDocument::Of(ACTIVE_DOCUMENT());
    auto* pWindow =
        pDocument ? qobject_cast<CTqDocumentWindow*>(pDocument->GetDocumentWindow()) : nullptr;
    return pWindow ? pWindow->GetTabBar() : nullptr;
}

} // namespace

unsigned CTqSystemServicesImpl::GetDisableUICount()
{
    return s_nDisableUI;
}

void CTqSystemServicesImpl::DisableUI(bool bDisable, bool bIncludeCommandWindow, bool /*bUnused*/)
{
    if (!bDisable) {
        // An enable without a disable has nothing to give back; the count
        // never wraps, so the next disable still acts.
        if (s_nDisableUI == 0)
            return;
        --s_nDisableUI;
    }
    if (s_nDisableUI == 0) {
        // TODO(main window): a dock switch of the kernel's main frame, once
        // the main window offers one, in place of the application's hook.
        if (m_parts.enableDocks)
            m_parts.enableDocks(!bDisable, bIncludeCommandWindow);
        // The customisation's toolbars follow the docks.
        if (CTqMainFrame::CTqToolBars* pToolBars = tqToolBars())
            pToolBars->SetDisabled(bDisable);
        // The menus are off while nothing, the command window included, may
        // be used; an embedded control's menus belong to its host.
        if (!runsEmbedded())
            CTqUIMenuMac::instance()->setMenusDisabled(bDisable && bIncludeCommandWindow);
        // TODO(customization): the user-interface manager blocks the
        // application menu's actions as well.
        // So do the active drawing's sheet tabs.
        if (CTqSheetTabWidget* pTabs = activeSheetTabs())
            pTabs->setEnabled(!bDisable);
    }
    if (bDisable)
        ++s_nDisableUI;
}
