// Loads the embedded substitute face and builds label fonts from it.
#include "app/polices.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <cstdlib>

namespace hydrelle {

namespace {

// Liberation Sans: of the free sans-serif faces measured against the label widths of the
// catalogue, it comes closest (about 1.4 px off on a name, 0.8 px on a question) and its
// licence lets a program carry it.
//
// The faces are registered straight from the bytes compiled into the program, which live as
// long as it does: a copy would cost its time and keep 0.8 MB more in memory for the whole run.
QString chargerFamille() {
    QString famille;
    for (const char* fichier : {":/polices/LiberationSans-Regular.ttf", ":/polices/LiberationSans-Bold.ttf"}) {
        const QResource r(QString::fromLatin1(fichier));
        if (!r.isValid()) continue;
        const QByteArray octets =
            r.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(r.data()), static_cast<qsizetype>(r.size()))
                : r.uncompressedData();
        const int id = QFontDatabase::addApplicationFontFromData(octets);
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
