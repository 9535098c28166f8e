#include "widgets/installed_fonts.h"

#include "platform/qt_text.h"

#include <QFontDatabase>
#include <QStringList>

namespace qm::ui {

std::vector<std::string> InstalledFamilies() {
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(families.size()));
    for (const QString& family : families)
        out.push_back(FromQ(family));
    return out;
}

} // namespace qm::ui
