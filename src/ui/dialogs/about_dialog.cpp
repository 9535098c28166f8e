/*
 * Builds the about dialog from top to bottom: a picture read from the program folder, the product
 * line, a version text, a notice, and an OK button. When the picture cannot be read, an error
 * message is shown through the given Prompt, but the dialog is still built with an empty picture
 * label.
 */
#include "dialogs/about_dialog.h"

#include "base/frame_texts.h"
#include "platform/prompt.h"
#include "platform/qt_clock.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace qm::ui {

TLoadingFrm::TLoadingFrm(const QString& programFolder, Prompt& prompt, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TLoadingFrm"));
    setWindowTitle(QStringLiteral("A propos du Quillmark"));
    auto* layout = new QVBoxLayout(this);

    auto* picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    // The reader is told the format, so the file is read as that format whatever its extension.
    QImageReader reader(QDir(programFolder).filePath(QStringLiteral("qmark.grf")), "gif");
    const QImage image = reader.read();
    if (image.isNull()) {
        prompt.Message("Un fichier essentiel au bon fonctionnement de Quillmark est manquant ou "
                       "d\xe9" "fectueux. Veuillez r\xe9installer le logiciel pour corriger "
                       "l'erreur.",
                       MessageIcon::Error);
    } else {
        picture->setPixmap(QPixmap::fromImage(image));
    }
    layout->addWidget(picture);

    auto* product = new QLabel(QStringLiteral("<b>Quillmark</b> — éditeur de source HTML"), this);
    product->setAlignment(Qt::AlignCenter);
    layout->addWidget(product);
    // The date shown is the executable file's last modification date, turned into a short date by
    // QtClock before it is formatted into the version text.
    const QDate built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    const std::string builtText =
        QtClock().ShortDate(CalendarDate{built.year(), built.month(), built.day()});
    auto* version = new QLabel(ToQ(AboutVersionText(builtText)), this);
    version->setObjectName(QStringLiteral("VersionLabel"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    auto* notice = new QLabel(QStringLiteral("Balises, tableaux, cadres, formulaires, styles et "
                                             "scripts : écrivez vos pages à la source."),
                              this);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK is the only button, and accepting it closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace qm::ui
