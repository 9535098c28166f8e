// Adds a timer effect's calls to the BODY tag of a fuzzed page, as every
// JavaScript generator does: whatever the page holds, only that tag may
// change, and one undo must give the page back byte for byte.
#include "editor/colouring.h"
#include "editor/editor_document.h"
#include "editor/memory_buffer.h"
#include "fuzz_input.h"
#include "platform/prompt.h"
#include "generators/generation_plan.h"
#include "generators/script_library.h"

namespace {

struct SilentPrompt : qm::Prompt {
    void Message(const std::string&, qm::MessageIcon) override {}
    qm::Answer Ask(const std::string&, qm::Buttons, qm::MessageIcon) override {
        return qm::Answer::Yes;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string page(qm::fuzz::AsText(data, size));
    qm::MemoryBuffer buffer;
    qm::EditorShared shared;
    qm::EditorDocument document(buffer, shared);
    qm::LoadColouredDocument(buffer, page, shared.styles, nullptr);
    const std::string before = buffer.Text();
    SilentPrompt prompt;
    const bool replaced = qm::AddBodyHandlers(
        document, prompt, qm::TimerHandlers("debut();", "debut()", "clearTimeout(t)"));
    if (!replaced) {
        qm::fuzz::Require(buffer.Text() == before);
        return 0;
    }
    qm::fuzz::Require(buffer.Text().find("debut()") != std::string::npos);
    document.Undo();
    qm::fuzz::Require(buffer.Text() == before);
    qm::fuzz::Require(!document.UndoPossible());
    return 0;
}
