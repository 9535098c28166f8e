#pragma once

#include "app/tip_of_the_day.h"

#include <QDialog>

class QCheckBox;
class QLabel;

namespace qm::ui {

// "L'astuce du jour": one tip of ref/astuces.ref, with next and previous.
class TAstuceFrm : public QDialog {
    Q_OBJECT
public:
    TAstuceFrm(const QString& programFolder, int storedNumber, bool showAtStart,
               QWidget* parent = nullptr);

    // The values kept when the window closes: the following tip's number
    // and the check box.
    int NumberToStore() const { return tips_.NumberToStore(); }
    bool ShowAtStart() const;

private:
    void ShowTip();

    TipOfTheDay tips_;
    QLabel* counter_;
    QLabel* text_;
    QCheckBox* showAtStart_;
};

} // namespace qm::ui
