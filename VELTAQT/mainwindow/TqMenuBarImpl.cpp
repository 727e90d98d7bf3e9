#include "TqMenuBarImpl.h"

CTqMenuBarImpl::CTqMenuBarImpl(QWidget* pParent) : QMenuBar(pParent)
{
}

CTqMenuBarImpl* CTqMenuBarImpl::GetShared()
{
    // Lives to the end of the program: the windows only borrow it.
    static CTqMenuBarImpl* const s_pMenuBar = new CTqMenuBarImpl(nullptr);
    return s_pMenuBar;
}
