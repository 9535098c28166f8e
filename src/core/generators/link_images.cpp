/*
 * Checks and writes the alternative images effect. LinkImagesText turns the model and a picture
 * name into the link's start tag with its pointer handlers, then the tag's closing and the picture
 * with "</A>"; LinkImagesPlan names the picture, writes these texts as visible text and adds the
 * version library.
 */
#include "generators/link_images.h"

#include "platform/prompt.h"
#include "generators/browser_version_library.h"

namespace qm {

bool CheckLinkImages(const LinkImagesModel& model, Prompt& prompt) {
    // The link, the normal picture and the pointer picture are all needed; the target may be
    // empty.
    if (!model.linkTag.empty() && !model.out.empty() && !model.over.empty())
        return true;
    prompt.Message(std::string(kLinkImagesMissingMessage), MessageIcon::Warning);
    return false;
}

LinkImagesTexts LinkImagesText(const LinkImagesModel& model, std::string_view name) {
    const std::string picture(name);
    const std::string over = SingleQuotedScriptText(model.over);
    const std::string out = SingleQuotedScriptText(model.out);
    std::string link = model.linkTag;
    // The start tag's ">" is dropped so the pointer handlers and TARGET can be added inside it;
    // the picture's lines close the tag.
    if (!link.empty() && link.back() == '>')
        link.pop_back();
    LinkImagesTexts texts;
    // Moving over the picture swaps it only when the version test holds; moving out always
    // restores the normal picture.
    texts.linkStart = link + " onMouseOver=\"if (" + std::string(kVersionCondition) + ")  " +
                      picture + ".src=" + over + " \" onMouseOut=\"" + picture + ".src=" + out +
                      " \"";
    texts.pictureLines.push_back(
        (model.target.empty() ? std::string() : " TARGET=\"" + model.target + "\"") + ">\r\n");
    // A picture whose size could not be read is written without one, rather
    // than with "WIDTH= HEIGHT=".
    const std::string size = model.outWidth.empty() || model.outHeight.empty()
                                 ? std::string()
                                 : " WIDTH=" + model.outWidth + " HEIGHT=" + model.outHeight;
    texts.pictureLines.push_back(
        "<IMG NAME=\"" + picture + "\"" + size + " BORDER=0 SRC=\"" + model.out +
        "\" onLoad=\"tempImg=new Image(0,0); tempImg.src=" + over + "\"></A>\r\n");
    return texts;
}

GenerationPlan LinkImagesPlan(const LinkImagesModel& model, int number) {
    const LinkImagesTexts texts =
        LinkImagesText(model, std::string(kLinkImagesNamePrefix) + std::to_string(number));
    // The link and its picture are one undo step: undoing half of it would
    // leave a start tag without its ">".
    std::vector<std::string> pieces{texts.linkStart};
    pieces.insert(pieces.end(), texts.pictureLines.begin(), texts.pictureLines.end());
    GenerationPlan plan;
    AddVisibleText(plan, pieces);
    plan.push_back(VersionLibrary());
    return plan;
}

} // namespace qm
