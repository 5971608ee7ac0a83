// Caption sizes from Qt's font metrics.
#include "app/mesure_texte_qt.h"

#include <QFontMetrics>
#include <QString>

namespace hydrelle {

Size MesureTexteQt::measure(const Font& font, std::string_view caption) const {
    const QFontMetrics m(polices_.police(font));
    const QString texte = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    return {m.horizontalAdvance(texte), m.height()};
}

}  // namespace hydrelle
