/*
 * Builds a hidden rich-text label whose text ends in a link. Activating that link by mouse or
 * keyboard emits WrapOffChosen, whatever its target.
 */
#include "main/long_line_notice.h"

#include "platform/qt_text.h"

namespace qm::ui {

namespace {

const char* const kNotice = "Ligne tr\xe8s longue: le retour \xe0 la ligne ralentit la saisie. ";
const char* const kWrapOffLink = "D\xe9sactiver pour ce document?";

} // namespace

LongLineNotice::LongLineNotice(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("LongLineNotice"));
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Both strings are escaped before they are put into HTML, so their characters are not read as
    // markup. Only the link part can be activated.
    setText(ToQ(kNotice).toHtmlEscaped() + QStringLiteral("<a href=\"wrap-off\">") +
            ToQ(kWrapOffLink).toHtmlEscaped() + QStringLiteral("</a>"));
    // A narrow window may cut the line short: the tip says it whole.
    setToolTip(ToQ(kNotice) + ToQ(kWrapOffLink));
    connect(this, &QLabel::linkActivated, this, [this] { Q_EMIT WrapOffChosen(); });
    hide();
}

} // namespace qm::ui
