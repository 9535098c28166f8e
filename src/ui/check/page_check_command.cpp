/*
 * Adds "Vérifier la page" (F7) to the Outils menu and runs the check on the active document. The
 * click copies the document's text and encoding, checks small texts on the spot and larger ones on
 * a QThread, then hands the findings to the docked panel and emits CheckShown. A non-null worker_
 * marks a background check; the action stays disabled while one runs and whenever no editor is
 * active, and is re-evaluated on every CommandStatesUpdated. checked_ remembers the checked
 * document so a chosen finding can bring it back to the front.
 */
#include "check/page_check_command.h"

#include "check/check_results_panel.h"
#include "display/page_renderer.h"
#include "main/main_window.h"
#include "main/focus_return.h"
#include "platform/progress.h"
#include "platform/qt_text.h"
#include "tidy_page_check.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QThread>

namespace qm::ui {

PageCheckCommand::PageCheckCommand(TMainForm& window)
    : QObject(&window), window_(window), panel_(new CheckResultsPanel(&window)) {
    setObjectName(QStringLiteral("PageCheckCommand"));
    QMenu* tools = window_.AddMenuBeforeHelp(QStringLiteral("O&utils"), QStringLiteral("Outils1"));
    VerifierPage1 = tools->addAction(QStringLiteral("&Vérifier la page"));
    VerifierPage1->setObjectName(QStringLiteral("VerifierPage1"));
    VerifierPage1->setShortcut(QKeySequence(Qt::Key_F7));
    connect(VerifierPage1, &QAction::triggered, this, [this] { VerifierPage1Click(); });

    window_.addDockWidget(Qt::BottomDockWidgetArea, panel_);
    panel_->hide();
    connect(panel_, &CheckResultsPanel::FindingChosen, this,
            [this](int line, int column) { GoToFinding(line, column); });
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    UpdateStates();
}

PageCheckCommand::~PageCheckCommand() {
    // The thread reads its own copy of the text; it only has to end.
    if (worker_) worker_->wait();
}

qint64 PageCheckCommand::LargestPageCheckedAtOnce() {
    // The background threshold is the same byte limit the page renderer uses.
    return PageRenderer::kLargestPageBytes;
}

void PageCheckCommand::UpdateStates() {
    VerifierPage1->setEnabled(window_.ActiveEditor() != nullptr && !Running());
}

void PageCheckCommand::VerifierPage1Click() {
    DocumentWindow* document = window_.Documents().Active();
    // A second click during a background check is ignored here as well as by the disabled action.
    if (!document || Running()) return;
    checked_ = document;
    // The panel names the page as its tab does: by its file name.
    const QString pageName = QFileInfo(ToQ(document->caption)).fileName();
    const TextEncoding encoding = document->buffer->Format().encoding;
    // Text() returns the text by value, so the check works on a snapshot; edits made while a
    // thread runs do not reach it.
    std::string text = document->buffer->Text();
    if (!panel_->isVisible()) {
        panel_->show();
        // A quarter of the window at first, so the document keeps the most room.
        window_.resizeDocks({panel_}, {window_.height() / 4}, Qt::Vertical);
    }
    panel_->raise();
    // Only a text strictly larger than the limit goes to the thread; a text exactly at the limit
    // is still checked at once.
    if (static_cast<qint64>(text.size()) <= LargestPageCheckedAtOnce()) {
        ShowResults(pageName, CheckPageText(text, encoding));
        return;
    }
    panel_->ShowRunning(pageName);
    Progress* progress = window_.Shared().progress;
    // Progress is optional; the same pointer is captured below, so End is called on the object
    // that Begin was called on.
    if (progress) progress->Begin("V\xe9rification de " + document->caption + "...", 0);
    // Shared between the thread's lambda, which fills it, and the finished handler, which reads
    // it, so the vector stays alive for whichever of the two runs last.
    auto findings = std::make_shared<std::vector<CheckFinding>>();
    worker_ = QThread::create([findings, text = std::move(text), encoding] {
        *findings = CheckPageText(text, encoding);
    });
    // The connection's context is this object in the window's thread, so the handler runs there
    // after the thread has ended and may touch the panel.
    connect(worker_, &QThread::finished, this, [this, findings, pageName, progress] {
        // deleteLater rather than delete, because the thread's own finished signal is still being
        // delivered; worker_ is cleared before UpdateStates so the action comes back on.
        worker_->deleteLater();
        worker_ = nullptr;
        if (progress) progress->End();
        ShowResults(pageName, *findings);
        UpdateStates();
    });
    // Called after worker_ is set, so Running() is already true and the action turns off before
    // the thread starts.
    UpdateStates();
    worker_->start();
}

void PageCheckCommand::ShowResults(const QString& pageName,
                                   const std::vector<CheckFinding>& findings) {
    panel_->ShowFindings(pageName, findings);
    Q_EMIT CheckShown();
}

void PageCheckCommand::GoToFinding(int line, int column) {
    DocumentManager& documents = window_.Documents();
    // The checked document is found by address among the open ones; if it is no longer open, the
    // loop ends and nothing happens.
    for (int index = 0; index < documents.Count(); ++index) {
        DocumentWindow& document = documents.At(index);
        if (&document != checked_) continue;
        if (documents.ActiveIndex() != index) documents.Activate(index);
        EditBuffer& buffer = *document.buffer;
        const std::string text = buffer.Text();
        // The line and column are turned into a position in the document's current text and
        // encoding; a selection of length 0 places the caret there.
        buffer.SetSelection(PositionOfLineColumn(text, buffer.Format().encoding, line, column), 0);
        window_.ShowCaretPosition();
        FocusActiveDocument(window_);
        return;
    }
}

PageCheckCommand& InstallPageCheckCommand(TMainForm& window) {
    return *new PageCheckCommand(window);
}

} // namespace qm::ui
