// A Qt window of the program's size that does nothing: the floor against which the start-up
// benchmark sets the program's own time to a mapped window and its memory.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("FENETRE-NUE"));
    fenetre.resize(582, 604);
    fenetre.show();
    return app.exec();
}
