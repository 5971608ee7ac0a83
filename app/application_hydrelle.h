// The application object: it carries the name "Hydrelle" and shows any exception that escapes
// an event handler in a message box, after which the event loop goes on. Every pointer move the
// window system reports is delivered, none folded into the next.
// It also runs the program: the main window and the event loop under one guard.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QWidget;

namespace hydrelle {

class ApplicationHydrelle : public QApplication {
public:
    ApplicationHydrelle(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Builds the main window, shows it and runs the event loop until it is closed: 0. An
    // exception that escapes start-up or the loop is shown, and the program reports the
    // failure with 1 rather than pretending it ran.
    int executer(const std::function<std::unique_ptr<QWidget>()>& creerFenetre);

    // A message box titled "Hydrelle" with an error icon, the message and an OK button.
    static void montrerException(const QString& message);
    // The message of whatever was thrown.
    static QString messageException(std::exception_ptr exception);

    // How notify shows a caught exception; a test replaces it to keep no modal box open.
    std::function<void(const QString&)> afficherException = montrerException;
};

}  // namespace hydrelle
