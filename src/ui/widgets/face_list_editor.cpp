/*
 * Edits an ordered list of font names kept in faces_. A combo box of installed families feeds the
 * list, and buttons remove or move the current entry. Each handler changes faces_ through the
 * font_model functions. ShowFaces then rebuilds the list widget from faces_, selects a row, sets
 * the buttons from FaceButtons and emits FacesChanged. The list widget is only a view; faces_ is
 * what Faces() returns.
 */
#include "widgets/face_list_editor.h"

#include "dialogs/text/font_model.h"
#include "platform/qt_text.h"
#include "widgets/enter_key.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::ui {

FaceListEditor::FaceListEditor(std::vector<std::string> installedFaces, Prompt& prompt,
                               QWidget* parent)
    : QWidget(parent), installed_(std::move(installedFaces)), prompt_(prompt) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* availableLabel = new QLabel(QStringLiteral("Polices &disponibles:"), this);
    FontName = new QComboBox(this);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontName->setEditable(true);
    FontName->setInsertPolicy(QComboBox::NoInsert);
    // installed_ fills the drop-down and is also handed, with prompt_, to AddFace when a name is
    // added.
    for (const std::string& family : installed_)
        FontName->addItem(ToQ(family));
    FontName->setCurrentText(QString());
    // The filter sits on both the combo box and its line edit, because a key press may be
    // delivered to either one. eventFilter accepts both as the watched object.
    FontName->installEventFilter(this);
    FontName->lineEdit()->installEventFilter(this);
    availableLabel->setBuddy(FontName);
    AjouterBtn = new QPushButton(QStringLiteral("Aj&outer"), this);
    AjouterBtn->setObjectName(QStringLiteral("AjouterBtn"));
    AjouterBtn->setAutoDefault(false);
    grid->addWidget(availableLabel, 0, 0, 1, 2);
    grid->addWidget(FontName, 1, 0);
    grid->addWidget(AjouterBtn, 1, 1);

    auto* selectedLabel = new QLabel(QStringLiteral("Polices &sélectionnées:"), this);
    FontList = new QListWidget(this);
    FontList->setObjectName(QStringLiteral("FontList"));
    selectedLabel->setBuddy(FontList);
    EffacerBtn = new QPushButton(QStringLiteral("&Effacer"), this);
    EffacerBtn->setObjectName(QStringLiteral("EffacerBtn"));
    EffacerBtn->setAutoDefault(false);
    HautBtn = new QToolButton(this);
    HautBtn->setObjectName(QStringLiteral("HautBtn"));
    HautBtn->setArrowType(Qt::UpArrow);
    HautBtn->setToolTip(QStringLiteral("Monter la police sélectionnée"));
    BasBtn = new QToolButton(this);
    BasBtn->setObjectName(QStringLiteral("BasBtn"));
    BasBtn->setArrowType(Qt::DownArrow);
    BasBtn->setToolTip(QStringLiteral("Descendre la police sélectionnée"));
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(HautBtn);
    arrows->addWidget(BasBtn);
    arrows->addStretch(1);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(EffacerBtn);
    listButtons->addLayout(arrows);
    listButtons->addStretch(1);
    grid->addWidget(selectedLabel, 2, 0, 1, 2);
    grid->addWidget(FontList, 3, 0);
    grid->addLayout(listButtons, 3, 1);
    grid->setColumnStretch(0, 1);

    connect(FontName, &QComboBox::currentTextChanged, this, [this] {
        // Ajouter is enabled only for text that is not blank after trimming, so "   " cannot be
        // added. TypedFaceChanged lets the owner react to typing.
        AjouterBtn->setEnabled(!FontName->currentText().trimmed().isEmpty());
        Q_EMIT TypedFaceChanged();
    });
    connect(AjouterBtn, &QPushButton::clicked, this, [this] { AjouterBtnClick(); });
    connect(EffacerBtn, &QPushButton::clicked, this, [this] { EffacerBtnClick(); });
    connect(HautBtn, &QToolButton::clicked, this, [this] { MoveClick(-1); });
    connect(BasBtn, &QToolButton::clicked, this, [this] { MoveClick(+1); });
    // A row change from the mouse or the keyboard re-evaluates which buttons apply to the new row.
    connect(FontList, &QListWidget::currentRowChanged, this, [this](int row) { ShowButtons(row); });
    AjouterBtn->setEnabled(false);
    // Starts with no row selected, so Effacer and the arrows take their state from FaceButtons for
    // row -1.
    ShowFaces(-1);
}

void FaceListEditor::SetFaces(std::vector<std::string> faces) {
    faces_ = std::move(faces);
    // An empty list selects -1 (no row); any other list selects row 0.
    ShowFaces(faces_.empty() ? -1 : 0);
}

void FaceListEditor::ShowFaces(int selected) {
    FontList->clear();
    for (const std::string& face : faces_)
        FontList->addItem(ToQ(face));
    // setCurrentRow emits currentRowChanged only when the row actually changes. The explicit
    // ShowButtons call covers the case where it does not, such as -1 right after clear().
    FontList->setCurrentRow(selected);
    ShowButtons(selected);
    Q_EMIT FacesChanged();
}

void FaceListEditor::ShowButtons(int selected) {
    const FaceListButtons buttons = FaceButtons(faces_, selected);
    EffacerBtn->setEnabled(buttons.remove);
    HautBtn->setEnabled(buttons.up);
    BasBtn->setEnabled(buttons.down);
}

void FaceListEditor::AjouterBtnClick() {
    if (AddFace(faces_, FromQ(FontName->currentText()), installed_, prompt_))
        ShowFaces(static_cast<int>(faces_.size()) - 1);
}

void FaceListEditor::EffacerBtnClick() {
    const int row = FontList->currentRow();
    RemoveFace(faces_, row);
    // The entry below moves into the removed row's place. Removing the last row selects the new
    // last one: removing row 2 of 3 selects row 1. Removing the only entry gives min(0, -1) = -1,
    // so nothing is selected.
    ShowFaces(std::min(row, static_cast<int>(faces_.size()) - 1));
}

void FaceListEditor::MoveClick(int step) {
    // MoveFace returns the row to select, and ShowFaces marks that row after rebuilding the list.
    ShowFaces(MoveFace(faces_, FontList->currentRow(), step));
}

bool FaceListEditor::eventFilter(QObject* watched, QEvent* event) {
    // Enter after typing a face adds it, as "Aj&outer" does, instead of
    // closing the dialog with "OK" and dropping the typed name. Without
    // typing, Enter still means "OK".
    QLineEdit* typed = FontName->lineEdit();
    // Only Enter on the combo box counts here, and only after user typing (isModified) while
    // Ajouter is enabled.
    if (typed && (watched == FontName || watched == typed) && IsEnterPress(event) &&
        typed->isModified() && AjouterBtn->isEnabled()) {
        AjouterBtnClick();
        // Clearing the modified flag lets a second Enter, with no new typing, fall through to the
        // dialog's OK.
        typed->setModified(false);
        // Returning true consumes the press, so the default button never receives it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm::ui
