#pragma once

#include "scripting/generators/generator_page.h"
#include "generators/news_box_generator.h"

class QPlainTextEdit;

namespace qm::ui {

class SpinTextBox;

// The news box page: the messages and the text area's columns and rows.
class NewsBoxPage : public GeneratorPage {
    Q_OBJECT
  public:
    NewsBoxPage(const GeneratorServices& services, QWidget* parent);

    GenerationPlan Plan() override;
    NewsBoxModel Model() const;

    QPlainTextEdit* MessagesEdit = nullptr;
    SpinTextBox* ColumnsEdit = nullptr;
    SpinTextBox* RowsEdit = nullptr;
};

} // namespace qm::ui
