#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <QLineEdit>

class CTqDocument;

// The editor a double click opens over a sheet tab: Return or Enter
// renames the sheet in the drawing of the document it is given (the
// drawing whose tabs opened it, active or not) and closes it, unless the
// name is refused; Escape closes it unchanged; clicking elsewhere commits
// the name or, when it is refused, just ends the edit. It deletes itself
// when it closes, and the tabs then read their labels from the drawing.
class TQ_EXPORT CTqLayoutRenameControl : public QLineEdit
{
    Q_OBJECT
public:
    // The longest name it takes, as long as a layout name may be.
    static constexpr int kMaxNameLength = 255;

    CTqLayoutRenameControl(CTqDocument* pDocument, int index, QWidget* pParent);

    // Shows text as the name being edited, and keeps it as the old name.
    void setText(const QString& text);
    // Closes the editor without committing it; it deletes itself.
    void close();
    // Renames the sheet to the edited text; true when the sheet has that
    // name now (unchanged counts).
    bool renameSheet();

    int GetIndex() const { return m_index; }

signals:
    // Every change of the text, with the index of the tab being edited.
    void textChanged(const QString& text, int index);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private slots:
    void onTextChanged(const QString& text);

private:
    CTqDocument* m_pDocument;    // not owned
    CTqString m_oldName;
    int m_index;
    bool m_bClosing = false;     // set: losing the focus neither renames nor closes
};
