#pragma once

#include <kit/TqExport.h>

#include <QMdiArea>

// The document area: the main window's central widget while drawings are
// sub-windows of the main window.
// TODO(document windows): the drawing tabs over the area.
class TQ_EXPORT CTqWorkspaceImpl : public QMdiArea
{
    Q_OBJECT
public:
    explicit CTqWorkspaceImpl(QWidget* pParent = nullptr);
};
