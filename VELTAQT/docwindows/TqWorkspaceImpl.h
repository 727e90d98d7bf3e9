#pragma once

#include <QMdiArea>

// The document area: the main window's central widget while drawings are
// sub-windows of the main window.
// TODO(document windows): the drawing tabs over the area.
class CTqWorkspaceImpl : public QMdiArea
{
    Q_OBJECT
public:
    explicit CTqWorkspaceImpl(QWidget* pParent = nullptr);
};
