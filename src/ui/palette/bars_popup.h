#pragma once

class QMenu;
class QWidget;

namespace qm::ui {

class TMainForm;

// The context menu of the tool bar and the element palette (`PopBarres`):
// "Afficher la barre de &statut", "... d'&outils", "... des &marges" and
// "Afficher le navigateur &interne". Each item shows the check mark of the
// matching "Options" item when the menu opens and runs that item, so the
// two menus can never disagree.
QMenu* CreatePopBarres(TMainForm& window);

// Shows `menu` on a right click anywhere in `area`.
void OfferOnRightClick(QWidget* area, QMenu* menu);

} // namespace qm::ui
