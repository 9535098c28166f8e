#include "widgets/installed_fonts.h"

#include "platform/qt_text.h"

#include <QFontDatabase>
#include <QStringList>

namespace qm::ui {

std::vector<std::string> InstalledFamilies() {
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        // Qt tells apart a family offered by several foundries as
        // "C059 [UKWN]"; a page can name only the family.
        if (const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
            bracket > 0 && family.endsWith(QLatin1Char(']')))
            family.truncate(bracket);
        families << family;
    }
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(families.size()));
    for (const QString& family : families)
        out.push_back(FromQ(family));
    return out;
}

} // namespace qm::ui
