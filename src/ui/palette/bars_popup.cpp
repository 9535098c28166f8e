/*
 * Builds the tool bar's context menu, whose checkable items mirror four display options of the
 * main window, and attaches menus to right clicks. Items and option action names are paired by
 * index. Each time the menu opens, every item is hidden if its option action is missing, or else
 * takes that action's check state. Triggering an item triggers the option action itself.
 */
#include "palette/bars_popup.h"

#include "main/main_window.h"

#include <QAction>
#include <QMenu>

#include <utility>
#include <vector>

namespace qm::ui {

QMenu* CreatePopBarres(TMainForm& window) {
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("PopBarres"));
    // The internal browser's item belongs to the preview family; without it
    // the item stays hidden.
    const std::pair<const char*, QString> items[] = {
        {"PopStatut", QStringLiteral("Afficher la barre de &statut")},
        {"PopIcone", QStringLiteral("Afficher la barre d'&outils")},
        {"PopMarge", QStringLiteral("Afficher la barre des &marges")},
        {"PopNavigateur", QStringLiteral("Afficher le navigateur &interne")},
    };
    // Must stay in the same order as items: entry i here is the option of item i.
    const char* options[] = {"Barredestatus1", "Barredicone1", "Barredesmarges1",
                             "Voirnavigateur1"};
    std::vector<std::pair<QAction*, QString>> links;
    for (std::size_t i = 0; i < std::size(items); ++i) {
        QAction* item = menu->addAction(items[i].second);
        item->setObjectName(QLatin1String(items[i].first));
        item->setCheckable(true);
        links.emplace_back(item, QLatin1String(options[i]));
    }
    // links is copied into the lambda, and window is held by reference. This holds because the
    // menu is the window's child and dies with it.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&window, links] {
        for (const auto& [item, optionName] : links) {
            // The option is looked up at every opening, so an option action that appears or
            // disappears later is followed.
            QAction* option = window.Families().Action(optionName);
            item->setVisible(option != nullptr);
            if (option)
                item->setChecked(option->isChecked());
        }
    });
    for (const auto& [item, optionName] : links)
        QObject::connect(item, &QAction::triggered, menu, [&window, optionName] {
            if (QAction* option = window.Families().Action(optionName))
                option->trigger();
        });
    return menu;
}

void OfferOnRightClick(QWidget* area, QMenu* menu) {
    // With CustomContextMenu the widget emits a position in its own coordinates, which popup needs
    // mapped to the screen.
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(area, &QWidget::customContextMenuRequested, menu,
                     [area, menu](const QPoint& at) { menu->popup(area->mapToGlobal(at)); });
}

} // namespace qm::ui
