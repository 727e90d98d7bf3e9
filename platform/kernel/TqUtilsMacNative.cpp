#include "TqUtilsMacNative.h"

#include <QDir>

void CTqUtilsMacNative::ShowHideThisProcess(bool)
{
}

bool CTqUtilsMacNative::IsDockMenuQuitItemEnabled()
{
    return true;
}

int CTqUtilsMacNative::GetWindowLevel(const QWidget*)
{
    return 0;
}

void CTqUtilsMacNative::SetWindowLevel(QWidget*, int)
{
}

QString CTqUtilsMacNative::homePath()
{
    return QDir::homePath();
}
