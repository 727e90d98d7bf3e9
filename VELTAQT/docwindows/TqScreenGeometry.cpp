#include "TqScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

struct TestScreens
{
    QVector<QRect> screens;
    int primary = 0;
};

TestScreens& testScreens()
{
    static TestScreens screens;
    return screens;
}

QVector<QRect> screens()
{
    if (!testScreens().screens.isEmpty())
        return testScreens().screens;
    QVector<QRect> result;
    for (const QScreen* pScreen : QGuiApplication::screens())
        result.append(pScreen->geometry());
    return result;
}

} // namespace

int CTqScreenGeometry::ScreenCount()
{
    return screens().size();
}

int CTqScreenGeometry::PrimaryScreen()
{
    if (!testScreens().screens.isEmpty())
        return testScreens().primary;
    const QList<QScreen*> all = QGuiApplication::screens();
    const int index = all.indexOf(QGuiApplication::primaryScreen());
    return index < 0 ? 0 : index;
}

QRect CTqScreenGeometry::Geometry(int index)
{
    const QVector<QRect> all = screens();
    if (all.isEmpty())
        return QRect();
    if (index < 0 || index >= all.size())
        index = PrimaryScreen();
    return all.value(index);
}

QRect CTqScreenGeometry::Desktop()
{
    QRect desktop;
    for (const QRect& screen : screens())
        desktop = desktop.united(screen);
    return desktop;
}

int CTqScreenGeometry::ScreenAt(int x)
{
    const QVector<QRect> all = screens();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].left() <= x && all[i].right() + 1 >= x)
            return i;
    }
    return -1;
}

void CTqScreenGeometry::SetForTest(const QVector<QRect>& screens, int primary)
{
    testScreens().screens = screens;
    testScreens().primary = primary;
}
