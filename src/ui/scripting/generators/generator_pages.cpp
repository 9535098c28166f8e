/*
 * Maps each generator effect to the function that builds its page, through the constant table
 * kPages. HasGeneratorPage and NewGeneratorPage both scan the table in order and stop at the first
 * entry of the requested kind. The menu therefore offers the effects a page can be built for.
 */
#include "scripting/generators/generator_pages.h"

#include "scripting/generators/banner_page.h"
#include "scripting/generators/bubble_page.h"
#include "scripting/generators/flash_page.h"
#include "scripting/generators/gradient_text_page.h"
#include "scripting/generators/image_selection_page.h"
#include "scripting/generators/link_images_page.h"
#include "scripting/generators/news_box_page.h"
#include "scripting/generators/password_page.h"
#include "scripting/generators/rotating_ads_page.h"
#include "scripting/generators/time_date_page.h"
#include "scripting/generators/url_menu_page.h"

#include <array>

namespace qm::ui {

namespace {

// One instantiation per page class gives every table entry a plain function pointer with the same
// signature.
template <class Page> GeneratorPage* Make(const GeneratorServices& services, QWidget* parent) {
    return new Page(services, parent);
}

struct PageEntry {
    GeneratorKind kind;
    GeneratorPage* (*make)(const GeneratorServices&, QWidget*);
};

// One line per effect that has its page.
constexpr std::array kPages = {
    PageEntry{GeneratorKind::Banner, &Make<BannerPage>},
    PageEntry{GeneratorKind::TimeDate, &Make<TimeDatePage>},
    PageEntry{GeneratorKind::UrlList, &Make<UrlMenuPage>},
    PageEntry{GeneratorKind::GradientText, &Make<GradientTextPage>},
    PageEntry{GeneratorKind::ImageSelection, &Make<ImageSelectionPage>},
    PageEntry{GeneratorKind::LinkImages, &Make<LinkImagesPage>},
    PageEntry{GeneratorKind::Bubble, &Make<BubblePage>},
    PageEntry{GeneratorKind::NewsBox, &Make<NewsBoxPage>},
    PageEntry{GeneratorKind::Advertisements, &Make<RotatingAdsPage>},
    PageEntry{GeneratorKind::Flash, &Make<FlashPage>},
    PageEntry{GeneratorKind::Password, &Make<PasswordPage>},
};

} // namespace

// A linear scan over the eleven entries; a kind with no entry gives false.
bool HasGeneratorPage(GeneratorKind kind) {
    for (const PageEntry& entry : kPages)
        if (entry.kind == kind)
            return true;
    return false;
}

// The page's parent is passed through its constructor. A kind with no entry yields null, and no
// widget is created.
GeneratorPage* NewGeneratorPage(GeneratorKind kind, const GeneratorServices& services,
                                QWidget* parent) {
    for (const PageEntry& entry : kPages)
        if (entry.kind == kind)
            return entry.make(services, parent);
    return nullptr;
}

} // namespace qm::ui
