#pragma once

#include <kit/TqExport.h>

#include <QObject>

class CTqDisplayContextView;
class QWidget;

// What a document window draws into: the mode the render engine setting
// chose (1 the default engine, 3 the simple one, 257 the ported one) and
// the view area the display device fills. A Qt child of the window, so it
// goes with it; the view area is the window's child as well. It owns
// nothing else.
class TQ_EXPORT CTqDisplayContext : public QObject
{
    Q_OBJECT
public:
    CTqDisplayContext(QWidget* pWindow, int mode);

    int GetMode() const { return m_nMode; }
    CTqDisplayContextView* GetViewWidget() const { return m_pView; }

private:
    int m_nMode;
    CTqDisplayContextView* m_pView;
};
