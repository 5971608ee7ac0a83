// Loads the embedded substitute face and builds label fonts from it.
#include "app/polices.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <cstdlib>

namespace hydrelle {

namespace {

// Liberation Sans: of the free sans-serif faces measured against the label widths of the
// catalogue, it comes closest (about 1.4 px off on a name, 0.8 px on a question) and its
// licence lets a program carry it.
QString chargerFamille() {
    QString famille;
    for (const char* fichier : {":/polices/LiberationSans-Regular.ttf", ":/polices/LiberationSans-Bold.ttf"}) {
        QFile f(QString::fromLatin1(fichier));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const int id = QFontDatabase::addApplicationFontFromData(f.readAll());
        const QStringList familles = QFontDatabase::applicationFontFamilies(id);
        if (!familles.isEmpty()) famille = familles.first();
    }
    return famille;
}

}  // namespace

Polices::Polices() {
    static const QString famille = chargerFamille();
    famille_ = famille;
}

QFont Polices::police(const Font& police) const {
    QFont f(famille_);
    // A negative height is the character height in pixels, the em size of an outline face.
    f.setPixelSize(std::abs(police.height));
    f.setBold(police.bold);
    // Full hinting snaps every advance to whole pixels, so a caption measures the same on
    // every machine and stays crisp at 96 dpi, whatever the desktop's own setting.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

}  // namespace hydrelle
