/*
 * Gives the "Preview" widget a white Window colour in its own palette and lets it fill its
 * background with it.
 */
#include "widgets/preview_area.h"

namespace qm::ui {

PreviewArea::PreviewArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Preview"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

} // namespace qm::ui
