// Links go through Qt's desktop services, which pick the desktop's handler for the scheme.
#include "app/lien_bureau.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace hydrelle {

void ouvrirLienBureau(std::string_view lien, bool /*avecFenetre*/) {
    const QUrl url(QString::fromUtf8(lien.data(), static_cast<qsizetype>(lien.size())), QUrl::StrictMode);
    // The desktop would run a local file or any other scheme's program just as readily:
    // whatever reaches here, nothing but a mail message or a web page is ever asked for.
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != u"mailto" && schema != u"https" && schema != u"http")) return;
    QDesktopServices::openUrl(url);
}

}  // namespace hydrelle
