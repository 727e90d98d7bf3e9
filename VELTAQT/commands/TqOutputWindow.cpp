#include "TqOutputWindow.h"

#include "TqCommandLine.h"

#include <commandsbase/TqDynamicInputTracker.h>

#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>

namespace
{

constexpr int kTabStopPixels = 20;

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TqClipboardHoldsPlainText()
{
    const QClipboard* pClipboard = QApplication::clipboard();
    if (!pClipboard || pClipboard->text().isEmpty())
        return false;
    const QMimeData* pData = pClipboard->mimeData();
    return !pData || !pData->hasUrls();
}

CTqOutputWindow::CTqOutputWindow(QWidget* pParent) : QTextEdit(pParent)
{
    setTabStopDistance(kTabStopPixels);
    setDocument(new QTextDocument(this));
    setUndoRedoEnabled(false);
}

void CTqOutputWindow::SetLineWidth(int /*columns*/)
{
    setLineWrapMode(QTextEdit::WidgetWidth);
}

int CTqOutputWindow::GetLinesCount() const
{
    const int spacing = fontMetrics().lineSpacing();
    if (spacing <= 0)
        return 0;
    return static_cast<int>(static_cast<double>(height()) / spacing);
}

bool CTqOutputWindow::event(QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::FocusIn:
        TqTellTrackerOfExternalFocus(static_cast<QFocusEvent*>(pEvent));
        break;
    case QEvent::KeyPress: {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (pKey->modifiers() == Qt::ControlModifier) {
            if (m_pCommandLine && CTqTestUtils::IsGUIEnabled())
                m_pCommandLine->setFocus(Qt::OtherFocusReason);
            return true;
        }
        const bool bHandled = QTextEdit::event(pEvent);
        if (pKey->isAccepted() || !m_pCommandLine)
            return bHandled;
        return m_pCommandLine->event(pEvent);
    }
    case QEvent::ShortcutOverride: {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (!(pKey->modifiers() & Qt::ControlModifier))
            break;
        if (pKey->key() == Qt::Key_C || pKey->key() == Qt::Key_Insert) {
            QTextEdit::event(pEvent);
            pKey->accept();
            return true;
        }
        if (pKey->key() == Qt::Key_V) {
            // A paste of files is the application's, not the pane's.
            pKey->setAccepted(TqClipboardHoldsPlainText());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QTextEdit::event(pEvent);
}

void CTqOutputWindow::keyPressEvent(QKeyEvent* pEvent)
{
    const bool bCtrl = (pEvent->modifiers() & Qt::ControlModifier) != 0;
    if ((bCtrl && pEvent->key() != Qt::Key_V) || isNavigationKey(pEvent->key())) {
        pEvent->accept();
        return;
    }
    if (m_pCommandLine && CTqTestUtils::IsGUIEnabled())
        m_pCommandLine->setFocus(Qt::OtherFocusReason);
    pEvent->ignore();
}

void CTqOutputWindow::resizeEvent(QResizeEvent* pEvent)
{
    QTextEdit::resizeEvent(pEvent);
    if (verticalScrollBar()->isVisible())
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
