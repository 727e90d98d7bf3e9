#include "TqLayoutRenameControl.h"

#include "TqLayoutRenaming.h"

#include <QKeyEvent>

CTqLayoutRenameControl::CTqLayoutRenameControl(CTqDocument* pDocument, int index,
                                               QWidget* pParent)
    : QLineEdit(pParent), m_pDocument(pDocument), m_index(index)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("CTqLayoutRenameControl"));
    setMaxLength(kMaxNameLength);
    connect(this, qOverload<const QString&>(&QLineEdit::textChanged), this,
            &CTqLayoutRenameControl::onTextChanged);
}

void CTqLayoutRenameControl::setText(const QString& text)
{
    m_oldName = CTqString(text);
    QLineEdit::setText(text);
}

void CTqLayoutRenameControl::close()
{
    m_bClosing = true;
    QLineEdit::close();
}

bool CTqLayoutRenameControl::renameSheet()
{
    // The layout control may report a refusal in a message box, which takes
    // the focus: that focus loss is part of this rename, not a new one.
    const bool bWasClosing = m_bClosing;
    m_bClosing = true;
    const CTqString newName(text());
    bool bRenamed = true;
    if (newName != m_oldName) {
        bRenamed = TqRenameLayoutOf(m_pDocument, m_oldName, newName);
        if (bRenamed)
            m_oldName = newName;
    }
    m_bClosing = bWasClosing;
    return bRenamed;
}

void CTqLayoutRenameControl::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (renameSheet())
            close();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QLineEdit::keyPressEvent(pEvent);
    }
}

void CTqLayoutRenameControl::focusOutEvent(QFocusEvent* pEvent)
{
    QLineEdit::focusOutEvent(pEvent);
    if (m_bClosing)
        return;
    // Clicking elsewhere commits the edit; a refused name just ends it.
    renameSheet();
    close();
}

void CTqLayoutRenameControl::contextMenuEvent(QContextMenuEvent* pEvent)
{
    // The menu takes the focus while it is open; the edit goes on.
    const bool bWasClosing = m_bClosing;
    m_bClosing = true;
    QLineEdit::contextMenuEvent(pEvent);
    m_bClosing = bWasClosing;
}

void CTqLayoutRenameControl::onTextChanged(const QString& text)
{
    emit textChanged(text, m_index);
}
