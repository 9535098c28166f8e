#pragma once

#include "generators/generator_kinds.h"

class QWidget;

namespace qm::ui {

class GeneratorPage;
struct GeneratorServices;

// Whether the effect has its page (its menu entry is offered).
bool HasGeneratorPage(GeneratorKind kind);

// A new page of the effect, or null when it has none.
GeneratorPage* NewGeneratorPage(GeneratorKind kind, const GeneratorServices& services,
                                QWidget* parent);

} // namespace qm::ui
