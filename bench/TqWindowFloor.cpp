// The least a Qt widget program does to put a main window on screen: an
// application object, an empty QMainWindow of the size the program opens
// with, shown, and the event loop. bench/gui-start quotes a start to the
// main window as a multiple of this one's; it runs until it is killed.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("window floor"));
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
