// The application object: it carries the name "Hydrelle" and shows any exception that escapes
// an event handler in a message box, after which the event loop goes on.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

namespace hydrelle {

class ApplicationHydrelle : public QApplication {
public:
    ApplicationHydrelle(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // A message box titled "Hydrelle" with an error icon, the message and an OK button.
    static void montrerException(const QString& message);
    // The message of whatever was thrown.
    static QString messageException(std::exception_ptr exception);

    // How notify shows a caught exception; a test replaces it to keep no modal box open.
    std::function<void(const QString&)> afficherException = montrerException;
};

}  // namespace hydrelle
