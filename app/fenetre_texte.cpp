// A Qt window of the program's size with two push buttons and two lines of text: the floor of
// any Qt program that draws text (font configuration, a face loaded, glyphs rendered), against
// which the start-up benchmark sets the program's own time and memory.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("FENETRE-TEXTE"));
    fenetre.resize(582, 604);
    auto* premier = new QPushButton(QStringLiteral("Commencer"), &fenetre);
    premier->setGeometry(24, 16, 81, 25);
    auto* second = new QPushButton(QStringLiteral("A propos..."), &fenetre);
    second->setGeometry(133, 16, 81, 25);
    auto* question = new QLabel(QStringLiteral("Où coule la Garonne ?"), &fenetre);
    question->setGeometry(24, 56, 300, 20);
    auto* score = new QLabel(QStringLiteral("Bonnes réponses: 0 / 0"), &fenetre);
    score->setGeometry(24, 80, 300, 16);
    fenetre.show();
    return app.exec();
}
