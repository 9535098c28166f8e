#include "scripting/generators/generator_pages.h"

#include "scripting/generators/banner_page.h"

#include <array>

namespace qm::ui {

namespace {

template <class Page>
GeneratorPage* Make(const GeneratorServices& services, QWidget* parent) {
    return new Page(services, parent);
}

struct PageEntry {
    GeneratorKind kind;
    GeneratorPage* (*make)(const GeneratorServices&, QWidget*);
};

// One line per effect that has its page.
constexpr std::array kPages = {
    PageEntry{GeneratorKind::Banner, &Make<BannerPage>},
};

} // namespace

bool HasGeneratorPage(GeneratorKind kind) {
    for (const PageEntry& entry : kPages)
        if (entry.kind == kind)
            return true;
    return false;
}

GeneratorPage* NewGeneratorPage(GeneratorKind kind, const GeneratorServices& services,
                                QWidget* parent) {
    for (const PageEntry& entry : kPages)
        if (entry.kind == kind)
            return entry.make(services, parent);
    return nullptr;
}

} // namespace qm::ui
