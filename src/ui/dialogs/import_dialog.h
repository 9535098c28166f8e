#pragma once

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace qm::ui {

// "Importer fichier": where the imported text goes, and whether the line
// ends of a .txt file become <BR>.
class TImportFrm : public QDialog {
    Q_OBJECT
public:
    explicit TImportFrm(QWidget* parent = nullptr);

    // 0 at the caret, 1 at the start, 2 at the end.
    int Place() const;
    QRadioButton* places[3];
    QCheckBox* breaksBox;
};

} // namespace qm::ui
