#pragma once

#include "dialogs/element_dialog.h"
#include "scripting/script_events.h"

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

// The event dialog. In event mode a calling dialog's "&Script" button shows
// it over the caller's `EventsModel`, which outlives each showing, and the
// caller writes `EventAttributes` of it into its start tag. In function mode
// (menu `Script1`) it only writes the skeleton of a new JavaScript function.
// The rules (entries kept while switching, the skeleton) live in the core;
// this view binds the radio buttons and the edit field to them.
class TEventsFrm : public ElementDialog {
    Q_OBJECT
  public:
    enum class Mode { Event, Function };
    using DocumentSource = std::function<EditorDocument*()>;

    TEventsFrm(EventsModel& model, Mode mode, Prompt& prompt, DocumentSource document,
               QString programFolder, QWidget* parent = nullptr);

    // The radio button of event `number` (1..28) and its mark picture.
    QRadioButton* EventButton(int number) const { return radios_[number - 1]; }
    QLabel* EventMark(int number) const { return marks_[number - 1]; }

    QLineEdit* Edit1 = nullptr;
    QGroupBox* EventGroup = nullptr;
    QToolButton* FunctionBtn = nullptr;
    QCheckBox* HeadBox = nullptr;

  protected:
    bool AcceptFields() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ChooseEvent(int number);
    void FunctionBtnClick();
    void WriteSkeleton(bool keepCallerSelection);

    EventsModel& model_;
    Mode mode_;
    Prompt& prompt_;
    DocumentSource document_;
    std::array<QRadioButton*, kScriptEventCount> radios_{};
    std::array<QLabel*, kScriptEventCount> marks_{};
};

} // namespace qm::ui
