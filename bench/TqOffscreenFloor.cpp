// The least a Qt widget program can do: build its application object on the
// platform the caller chose (the job bench sets QT_QPA_PLATFORM=offscreen)
// and exit. A whole job's process time is quoted as a multiple of this one's,
// so it links nothing but Qt Widgets, as any such program must.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return 0;
}
