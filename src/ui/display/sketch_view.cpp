/*
 * Holds one viewer: the browser engine view when one is asked for and Create returns it, else a
 * PageRenderer. ShowFile and Clear go to whichever was made.
 */
#include "display/sketch_view.h"

#include "display/browser_engine_view.h"
#include "display/page_renderer.h"

#include <QVBoxLayout>

namespace qm::ui {

SketchView::SketchView(bool engine, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Create may give no view, and the own viewer is then built instead.
    if (engine)
        engine_ = BrowserEngineView::Create(this);
    if (engine_)
        layout->addWidget(engine_);
    else
        layout->addWidget(own_ = new PageRenderer(this));
}

bool SketchView::ShowFile(const QString& path) {
    if (engine_) {
        engine_->ShowFile(path, false);
        return true;
    }
    return own_->LoadFile(path);
}

void SketchView::Clear() {
    if (engine_)
        engine_->Clear();
    else
        own_->Clear();
}

} // namespace qm::ui
