#include "TqUndoRedoControl.h"

CTqUndoRedoControl::CTqUndoRedoControl(CTqUIItemDefinition* pDefinition, bool bRedo,
                                       QObject* pParent)
    : QAction(pParent), m_pDefinition(pDefinition), m_bRedo(bRedo)
{
}

CTqUndoRedoControl::~CTqUndoRedoControl() = default;

void CTqUndoRedoControl::MatrixToolbarWidgetInit()
{
    m_bMatrixToolbarWidget = true;
}
