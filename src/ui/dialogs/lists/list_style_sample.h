#pragma once

#include <QAbstractButton>

namespace qm::ui {

// One style sample of the list dialog: a small white picture of three list
// lines with their bullet or number, checkable like a radio button (the
// dialog puts the samples of a page in one exclusive group). A checked
// sample is framed in the highlight colour.
class ListStyleSample : public QAbstractButton {
    Q_OBJECT
  public:
    enum class Marker {
        Disc,
        Circle,
        Square,
        Menu,
        Numbers,
        LowerLetters,
        UpperLetters,
        LowerRoman,
        UpperRoman
    };

    // `name` is what the sample shows to screen readers and as its tip.
    ListStyleSample(Marker marker, const QString& name, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The number or letter of line `line` (0-based) for the numbered styles.
    QString LineLabel(int line) const;

    Marker marker_;
};

} // namespace qm::ui
