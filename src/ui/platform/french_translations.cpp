#include "platform/french_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <cstring>

namespace qm::ui {

namespace {

// The texts of Qt's own dialogs that Qt's French catalogue lacks (the print
// dialog's options, the type of a folder in file lists), by their context
// and English text; a disambiguation does not matter here.
struct SupplementText {
    const char* context;
    const char* english;
    const char* french;
};

constexpr SupplementText kSupplement[] = {
    {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
    {"QPrintSettingsOutput", "Off", "Désactivée"},
    {"QPrintSettingsOutput", "Long side binding", "Reliure sur le grand côté"},
    {"QPrintSettingsOutput", "Short side binding", "Reliure sur le petit côté"},
    {"QPrintSettingsOutput", "Pages", "Pages"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
     "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indiquez des pages ou des intervalles séparés par des virgules ; un intervalle est fait de "
     "deux numéros séparés par un tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et "
     "9."},
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
};

class FrenchSupplement : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (!context || !sourceText)
            return {};
        for (const SupplementText& text : kSupplement)
            if (std::strcmp(context, text.context) == 0 &&
                std::strcmp(sourceText, text.english) == 0)
                return QString::fromUtf8(text.french);
        return {};
    }
};

} // namespace

void UseFrenchSystemLocale() {
    // LC_ALL would override the categories below: its value goes to LANG,
    // where it still rules every other category.
    if (const char* all = std::getenv("LC_ALL"); all && *all) {
        setenv("LANG", all, 1);
        unsetenv("LC_ALL");
    }
    setenv("LC_TIME", "fr_FR.UTF-8", 1);
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
}

QTranslator* NewFrenchSupplement(QObject* parent) {
    return new FrenchSupplement(parent);
}

QStringList InstallFrenchTranslations(QCoreApplication& app) {
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QStringList loaded;
    // Installed first, so that it is asked last: Qt's catalogues win.
    QCoreApplication::installTranslator(NewFrenchSupplement(&app));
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
