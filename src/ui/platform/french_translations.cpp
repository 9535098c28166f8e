#include "platform/french_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qm::ui {

QStringList InstallFrenchTranslations(QCoreApplication& app) {
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QStringList loaded;
    for (const QString& catalogue :
         {QStringLiteral("qtbase"), QStringLiteral("qtmultimedia"), QStringLiteral("qscintilla")}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(french, catalogue, QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            loaded << catalogue;
        } else {
            delete translator;
        }
    }
    return loaded;
}

} // namespace qm::ui
