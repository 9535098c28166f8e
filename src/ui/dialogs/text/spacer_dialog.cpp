/*
 * Runs the spacer dialog. It has no tag to re-read, so it always starts from zero sizes and the
 * first alignment. Any change to the width, the height or the alignment pushes `FieldsModel()`
 * into the preview. On OK, `CheckSpacer` judges the values using `prompt_`. `model_` is replaced
 * only when the check passes; otherwise `AcceptFields` returns false.
 */
#include "dialogs/text/spacer_dialog.h"

#include "dialogs/image_model.h"
#include "dialogs/text/spacer_preview.h"
#include "platform/qt_text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::ui {

TSpacerFrm::TSpacerFrm(Prompt& prompt, QString programFolder, QWidget* parent)
    : ElementDialog(QStringLiteral("Espacement"), "espacement", false, std::move(programFolder),
                    parent),
      prompt_(prompt) {
    setObjectName(QStringLiteral("TSpacerFrm"));
    auto* description = new QLabel(QStringLiteral("Cette commande permet la création d'un bloc "
                                                  "d'espace vide horizontal, vertical ou les deux "
                                                  "à la fois."),
                                   this);
    description->setWordWrap(true);
    Body()->addWidget(description);

    auto* row = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral("Propriétés"), this);
    auto* fields = new QFormLayout(group);
    // Both size boxes share this setup: a range of 0 to `kSpacerSizeMax` under the given object
    // name.
    const auto sizeBox = [group](const char* name) {
        auto* box = new QSpinBox(group);
        box->setObjectName(QLatin1String(name));
        box->setRange(0, kSpacerSizeMax);
        return box;
    };
    Edit1 = sizeBox("Edit1");
    Edit2 = sizeBox("Edit2");
    ComboBox1 = new QComboBox(group);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The combo's indexes follow the order of `kImageAlignCaptions`; the model and the preview
    // take the index as the alignment.
    for (std::string_view caption : kImageAlignCaptions)
        ComboBox1->addItem(ToQ(caption));
    fields->addRow(QStringLiteral("&Largeur:"), Edit1);
    fields->addRow(QStringLiteral("&Hauteur:"), Edit2);
    fields->addRow(QStringLiteral("&Alignement:"), ComboBox1);
    row->addWidget(group);
    auto* previewBox = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    Preview = new SpacerPreview(previewBox);
    previewLayout->addWidget(Preview);
    row->addWidget(previewBox, 1);
    Body()->addLayout(row, 1);

    // One refresh serves all three fields, and it is called once to draw the starting state.
    const auto update = [this] { Preview->SetSpacer(FieldsModel()); };
    connect(Edit1, &QSpinBox::valueChanged, this, update);
    connect(Edit2, &QSpinBox::valueChanged, this, update);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, update);
    update();
    Edit1->setFocus();
}

SpacerModel TSpacerFrm::FieldsModel() const {
    // `currentIndex` is -1 when the combo has no current item; it is clamped to the first
    // alignment.
    return {Edit1->value(), Edit2->value(), std::max(0, ComboBox1->currentIndex())};
}

bool TSpacerFrm::AcceptFields() {
    const SpacerModel m = FieldsModel();
    if (!CheckSpacer(m, prompt_))
        return false;
    model_ = m;
    return true;
}

} // namespace qm::ui
