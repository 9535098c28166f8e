#pragma once

class QWidget;

namespace qm::ui {

// For the start-up benchmark (bench/startup_bench): when the environment
// holds QUILLMARK_EXIT_AT_FIRST_PAINT, the program writes "painted" on its
// standard output once `window` has painted a document's text, and ends at
// once, without saving settings. Does nothing otherwise.
void ExitAtFirstPaintWhenAsked(QWidget& window);

} // namespace qm::ui
