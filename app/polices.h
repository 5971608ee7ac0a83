// The fonts of the window: a free face carried inside the program stands in for the design
// font, and each label font of the scene maps to a Qt font of that face.
#pragma once

#include <QFont>
#include <QString>

#include "map/text_measure.h"

namespace hydrelle {

class Polices {
public:
    // Registers the embedded faces with Qt (once per process); needs a QGuiApplication.
    Polices();

    // The Qt font that draws and measures a label set in `police`.
    QFont police(const Font& police) const;
    // The window's own font, which the buttons use: character height 11, regular.
    QFont policeFenetre() const { return police(Font{}); }

    const QString& famille() const { return famille_; }

private:
    QString famille_;
};

}  // namespace hydrelle
