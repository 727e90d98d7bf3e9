#pragma once

#include <kit/TqExport.h>

#include <QAction>

class CTqUIItemDefinition;

// The undo or redo button of a toolbar: an action made by its command
// definition. Shown in the tool matrix it is told so once, before its
// buttons are made.
class TQ_EXPORT CTqUndoRedoControl : public QAction
{
    Q_OBJECT
public:
    CTqUndoRedoControl(CTqUIItemDefinition* pDefinition, bool bRedo, QObject* pParent = nullptr);
    ~CTqUndoRedoControl() override;

    CTqUIItemDefinition* GetDefinition() const { return m_pDefinition; }
    bool IsRedo() const { return m_bRedo; }

    // Readies the action for a tool-matrix entry.
    void MatrixToolbarWidgetInit();
    bool IsMatrixToolbarWidget() const { return m_bMatrixToolbarWidget; }

private:
    CTqUIItemDefinition* m_pDefinition;   // not owned
    bool m_bRedo;
    bool m_bMatrixToolbarWidget = false;
};
