// The floor of the start-up benchmark: a bare Qt program showing one plain window of the
// splash's size, with no sound at all.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Referencia de arranque"));
    window.setFixedSize(629, 361);
    window.show();
    return QApplication::exec();
}
