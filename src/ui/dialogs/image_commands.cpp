/*
 * Adds the image actions to the text commands' "Communs" menu and routes both those actions and
 * IMG re-editing into the image dialog. ImageCommands is a child of the main window and owns one
 * ImageDialogMemory for its whole life. DialogServices passes that memory to each dialog it sets
 * up. Menu clicks go through ImageClick to RunImage, which writes the dialog's tag into the
 * document. RunForTag and ImageTagFromDialog only return a tag for another dialog to use.
 */
#include "dialogs/image_commands.h"

#include "app/document_manager.h"
#include "dialogs/forms/form_commands.h"
#include "dialogs/image_model.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "base/document_encoding.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

ImageCommands::ImageCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("ImageCommands"));
    TextCommands* text = TextCommands::Of(window_);
    // Without the text commands there is no menu to join, so construction stops here and Image1
    // and ImageFormulaire1 stay null.
    if (!text)
        return;
    Image1 = new QAction(QStringLiteral("I&mage..."), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    ImageFormulaire1 = new QAction(QStringLiteral("Image de &formulaire..."), this);
    ImageFormulaire1->setObjectName(QStringLiteral("ImageFormulaire1"));
    text->Commun1->addSeparator();
    text->Commun1->addActions({Image1, text->ImageRapide1, ImageFormulaire1});
    connect(Image1, &QAction::triggered, this, [this] { ImageClick(false); });
    connect(ImageFormulaire1, &QAction::triggered, this, [this] { ImageClick(true); });
    // Both actions are enabled only while an editor is active. This runs once now and again on
    // each CommandStatesUpdated.
    auto updateStates = [this] {
        const bool open = window_.ActiveEditor() != nullptr;
        Image1->setEnabled(open);
        ImageFormulaire1->setEnabled(open);
    };
    connect(&window_, &TMainForm::CommandStatesUpdated, this, updateStates);
    updateStates();
    // Elements running from "<IMG" to ">" are re-edited as plain images, never as form images.
    // Whether the element was found decides if the dialog re-reads the tag.
    text->Registry().Register("IMG", ElementCommand{{"<IMG", ">"}, [this](ElementRequest& request) {
                                                        RunImage(request.document, false,
                                                                 request.tagText,
                                                                 request.elementFound);
                                                    }});
}

ImageCommands* ImageCommands::Of(const TMainForm& window) {
    return window.Families().Images();
}

TImgSrcFrm::Services ImageCommands::DialogServices() {
    TextCommands* text = TextCommands::Of(window_);
    const DocumentWindow* active = window_.Documents().Active();
    // The caption is empty when no document is active. The browse callback returns an empty
    // reference when there are no text commands, which BrowseClick treats as a cancelled choice.
    return {
        window_.CurrentPrompt(), active ? active->caption : std::string(),
        [text](FileChooserMode mode) { return text ? text->PickReference(mode) : std::string(); },
        memory_, {}, WritingStyleOf(window_.Settings())};
}

void ImageCommands::ImageClick(bool formImage) {
    EditorDocument* document = window_.ActiveEditor();
    TextCommands* text = TextCommands::Of(window_);
    if (!document || !text)
        return;
    std::string& tagText = text->TagText();
    // The returned flag says whether the selection held a tag, now in tagText, that the dialog
    // should re-read and replace.
    const bool reread = PrepareImageCommand(document->Memo1(), tagText, formImage);
    RunImage(*document, formImage, tagText, reread);
}

void ImageCommands::RunImage(EditorDocument& document, bool formImage, const std::string& tagText,
                             bool reread) {
    // The tag comes as program text already (the re-edit hand-over converts
    // the document's bytes once); converting it again would read its
    // Windows-1252 bytes as UTF-8 and change the text.
    const std::string programTag = reread ? tagText : std::string();
    TImgSrcFrm::Services services = DialogServices();
    // Only the inserting path gets a document getter; RunForTag leaves it empty.
    services.document = [this] { return window_.ActiveEditor(); };
    TImgSrcFrm dialog(services, formImage, programTag, window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int start = InsertImageTag(document, dialog.ResultTag(), formImage, reread);
    // A form image outside any form is offered a form around it.
    if (formImage)
        WrapInFormWhenOutside(window_, document, start, document.Memo1().SelStart());
    window_.UpdateCommandStates();
}

std::string ImageCommands::RunForTag(const std::string& tagText, QWidget* parent, bool mapPicture) {
    TImgSrcFrm dialog(DialogServices(), false, tagText, window_.ProgramFolder(),
                      parent ? parent : &window_);
    if (mapPicture)
        dialog.ServeMapEditor();
    return dialog.exec() == QDialog::Accepted ? dialog.ResultTag() : std::string();
}

ImageCommands& InstallImageCommands(TMainForm& window) {
    // The window is the QObject parent, so it deletes the commands; the caller keeps only a
    // reference.
    return *new ImageCommands(window);
}

std::string ImageTagFromDialog(TMainForm& window, const std::string& tagText, QWidget* parent,
                               bool mapPicture) {
    ImageCommands* commands = ImageCommands::Of(window);
    // When no ImageCommands is installed, the result is empty, the same as a cancel.
    return commands ? commands->RunForTag(tagText, parent, mapPicture) : std::string();
}

} // namespace qm::ui
