#pragma once

#include <QDialog>

namespace qm {
class Prompt;
}

namespace qm::ui {

// "A propos du Quillmark": the program's picture, version and date.
class TLoadingFrm : public QDialog {
    Q_OBJECT
public:
    TLoadingFrm(const QString& programFolder, Prompt& prompt, QWidget* parent = nullptr);
};

} // namespace qm::ui
