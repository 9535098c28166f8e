#pragma once

#include "dialogs/forms/form_text_limit.h"
#include "dialogs/link_model.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct EventsModel;

// The form dialog (`TFormeFrm`, "Feuille de formulaire"): the FORM element
// written around the selection, or at the caret. The dialog always opens
// blank; it never reads a form back.

// "Méthode d'envoi".
enum class FormMethod { Get = 0, Post = 1 };
inline constexpr std::array<std::string_view, 2> kFormMethodCaptions = {"GET", "POST"};

// "Type d'encodage": "-----" writes no ENCTYPE.
enum class FormEncoding { None = 0, Mime = 1, Text = 2 };
inline constexpr std::array<std::string_view, 3> kFormEncodingCaptions = {"-----", "Mode MIME",
                                                                          "Mode TEXTE"};

// The "Type destinataire" choices are the link types (`kLinkTypeCaptions`):
// each puts a template address of its kind into "Action:".
std::string_view FormActionTemplate(LinkType destination);
// The example line shown under "Action:" for a destination type.
std::string_view FormActionExample(LinkType destination);

struct FormModel {
    std::string action{FormActionTemplate(LinkType::Http)};
    LinkType destination = LinkType::Http;
    FormMethod method = FormMethod::Post;
    FormEncoding encoding = FormEncoding::None;
    std::string target; // "Cible ou nom du cadre:", written through MakeIdentifier
    std::string name;   // "Nom identificateur du formulaire:", through MakeIdentifier
    std::string events; // `EventAttributes` of the form's event dialog
    bool operator==(const FormModel&) const = default;
};

// "Action:" and its list of recent entries, which lives as long as the
// dialog. Choosing a destination type overwrites the action with that type's
// template; a text the user typed since the last template goes to the top
// of the list first (`RememberComboText`: no duplicates, eight at most), so
// that it is not lost.
class FormActionField {
  public:
    FormActionField() = default;

    const std::string& Text() const { return text_; }
    const std::vector<std::string>& History() const { return history_; }

    // The user typed or picked `text` in the field.
    void SetText(std::string text) { text_ = std::move(text); }
    // A destination type was chosen: the new text of the field.
    const std::string& ChooseDestination(LinkType destination);

  private:
    std::string text_{FormActionTemplate(LinkType::Http)};
    std::string template_{text_};
    std::vector<std::string> history_;
};

// The start tag: « <FORM[ NAME="N"][ ACTION="A" METHOD=M[ ENCTYPE="E"]
// [ TARGET="T"]]EV>». METHOD, ENCTYPE and TARGET need an action. A name or
// target left without any identifier character is not written; a double
// quote or ">" in the action is written as an entity.
std::string FormStartTag(const FormModel& model);

// What wraps the selection: the start tag and CR LF before it, CR LF and
// "</FORM>" after it.
struct FormWrapTexts {
    std::string start;
    std::string end;
};
FormWrapTexts FormTexts(const FormModel& model);

// Offers in the event dialog the events a form takes, with the Internet
// Explorer marks.
void OfferFormEvents(EventsModel& events);

} // namespace qm
