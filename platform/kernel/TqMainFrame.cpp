#include "TqMainFrame.h"

#include <QPointer>
#include <QWidget>

CTqMainFrame::~CTqMainFrame() = default;

namespace {

QPointer<QWidget> s_pMainWindow;

} // namespace

QWidget* GetTqMainWindow()
{
    return s_pMainWindow.data();
}

void SetTqMainWindow(QWidget* pWindow)
{
    s_pMainWindow = pWindow;
}
