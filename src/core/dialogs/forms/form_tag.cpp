#include "dialogs/forms/form_tag.h"

#include "scripting/script_events.h"
#include "text/combo_history.h"
#include "text/entities.h"
#include "text/quoted_value.h"

namespace qm {

namespace {

// What each destination type puts into "Action:" and shows under it, in
// the order of the types.
struct DestinationTexts {
    std::string_view actionTemplate;
    std::string_view example;
};
constexpr std::array<DestinationTexts, kLinkTypeCaptions.size()> kDestinationTexts = {{
    {"", "e.g.  /cgi-shl/mailto.exe"},
    {"http://www.exemple.fr/cgi-bin/formulaire.pl",
     "e.g.  http://www.monsite.fr/cgi-bin/commande.pl"},
    {"ftp://utilisateur:motdepasse@ftp.exemple.fr/depot/",
     "e.g.  ftp://anonymous:invite@ftp.monsite.fr/incoming/"},
    {"mailto:nom@exemple.fr", "e.g.  mailto:webmestre@monsite.fr"},
    {"news:fr.comp.infosystemes.www", "e.g.  news:fr.comp.lang.javascript"},
}};

} // namespace

std::string_view FormActionTemplate(LinkType destination) {
    return kDestinationTexts.at(static_cast<std::size_t>(destination)).actionTemplate;
}

std::string_view FormActionExample(LinkType destination) {
    return kDestinationTexts.at(static_cast<std::size_t>(destination)).example;
}

const std::string& FormActionField::ChooseDestination(LinkType destination) {
    if (text_ != template_)
        RememberComboText(history_, text_);
    template_ = text_ = std::string(FormActionTemplate(destination));
    return text_;
}

std::string FormStartTag(const FormModel& m) {
    std::string tag = "<FORM";
    if (const std::string name = MakeIdentifier(m.name); !name.empty())
        tag += " NAME=\"" + name + '"';
    if (!m.action.empty()) {
        tag += " ACTION=" + QuotedValue(m.action);
        tag += m.method == FormMethod::Post ? " METHOD=POST" : " METHOD=GET";
        if (m.encoding == FormEncoding::Mime)
            tag += " ENCTYPE=\"application/x-www-form-urlencoded\"";
        else if (m.encoding == FormEncoding::Text)
            tag += " ENCTYPE=\"text/plain\"";
        if (const std::string target = MakeIdentifier(m.target); !target.empty())
            tag += " TARGET=\"" + target + '"';
    }
    return tag + m.events + ">";
}

FormWrapTexts FormTexts(const FormModel& model) {
    return {FormStartTag(model) + "\r\n", "\r\n</FORM>"};
}

void OfferFormEvents(EventsModel& events) {
    static constexpr std::string_view kOffered[] = {"onSubmit",   "onReset",     "onDblClick",
                                                    "onHelp",     "onMouseDown", "onMouseMove",
                                                    "onMouseOut", "onMouseOver", "onMouseUp"};
    static constexpr std::string_view kMarked[] = {"onDblClick",  "onHelp",     "onMouseDown",
                                                   "onMouseMove", "onMouseOut", "onMouseOver",
                                                   "onMouseUp"};
    OfferEvents(events, kOffered, kMarked);
}

} // namespace qm
