// Random editing sessions: after every step each character's class must be
// the one the whole-document converter gives, undoing every step must give
// back the text the session started with, and redoing them the final text.

#include "document_fixture.h"
#include "random_text.h"

#include "base/utf8.h"

#include <algorithm>
#include <cstdlib>

namespace qm {
namespace {

class RandomSession : public test::DocumentFixture,
                      public ::testing::WithParamInterface<TextEncoding> {
protected:
    // QM_RANDOM_SEED explores other sessions than the default ones.
    static std::uint32_t Seed() {
        const char* seed = std::getenv("QM_RANDOM_SEED");
        return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 20261212u;
    }
    RandomSession() : random(Seed()) {
        if (GetParam() == TextEncoding::Utf8) UseUtf8();
    }

    // One random user action. With `historyMoves` false no undo or redo is
    // made, so the redo check below knows the final text.
    void RandomAction(bool historyMoves) {
        const int length = buffer.Length();
        const int action = random.Below(historyMoves ? 18 : 16);
        actionLog += std::to_string(action) + "@" + std::to_string(buffer.SelStart()) + "+" +
                   std::to_string(buffer.SelLength()) + " ";
        switch (action) {
        case 0: case 1: case 2: case 3: {
            std::string typed;
            for (int n = random.Below(3) + 1; n > 0; --n) typed += random.Character();
            Type(typed);
            break;
        }
        case 4: Press(KeyCode::Enter); break;
        case 5: Press(KeyCode::Backspace, false, random.Chance(15)); break;
        case 6: Press(KeyCode::Delete, false, random.Chance(15)); break;
        case 7: Press(KeyCode::Tab); break;
        case 8: Caret(random.Below(length + 1)); break;
        case 9: {
            const int start = random.Below(length + 1);
            Select(start, random.Below(length - start + 1));
            break;
        }
        case 10:
            clipboard.SetText(random.Html(random.Below(8)));
            doc.PasteClick();
            break;
        case 11: {
            // Program text as commands and dialogs write it: the last
            // piece holds a Windows-1252 letter and a "&#N;" that a UTF-8
            // document receives as a character.
            static const char* const kStarts[] = {"<!--", "<B>", "<A HREF=\"x\">", "-->", "<",
                                                  "<A TITLE=\"\xe9&#955;\">"};
            static const char* const kEnds[] = {"-->", "</B>", "</A>", "", ">", "&#20013;</A>"};
            const int pick = random.Below(6);
            const UndoKind kinds[] = {UndoInsert, UndoWrap, UndoReplaceTag};
            const UndoKind kind = kinds[random.Below(3)];
            doc.InsertProgramMarkup(kStarts[pick], kEnds[pick], kind, true, true);
            if (random.Chance(30)) doc.InsertMarkup("\r\n<P>", "", kind, true, false);
            break;
        }
        case 12:
            if (buffer.HasSelection()) {
                doc.MouseDownInText(random.Chance(40), false);
                doc.DropText(random.Below(length + 1));
            }
            break;
        case 13:
            if (random.Chance(50)) doc.CutClick();
            else doc.EffacerClick();
            break;
        case 14:
            if (random.Chance(30)) Press(KeyCode::Insert);
            else Press(KeyCode::F3, true);
            break;
        case 15:
            if (random.Chance(10)) {
                doc.ReplaceWholeText(Reversed(Text()));
            } else {
                Type("<!-");
            }
            break;
        case 16: doc.Undo(); break;
        case 17: doc.Redo(); break;
        }
    }

    // The text backwards, character by character.
    std::string Reversed(const std::string& text) const {
        if (!buffer.IsUtf8()) return std::string(text.rbegin(), text.rend());
        std::string out;
        for (std::size_t end = text.size(); end > 0;) {
            const std::size_t start = PreviousUtf8Boundary(text, end);
            out += text.substr(start, end - start);
            end = start;
        }
        return out;
    }

    // After every step: classes as the converter gives them, and in a UTF-8
    // document never half a sequence.
    void ExpectSoundText() {
        ExpectConverterClasses();
        EXPECT_TRUE(!buffer.IsUtf8() || CheckUtf8(Text()).valid) << actionLog;
    }

    void UseUtf8() {
        random.utf8 = true;
        buffer.SetFormat({TextEncoding::Utf8, false, LineEndStyle::Lf});
    }

    void UndoAll() {
        while (doc.UndoPossible()) {
            doc.Undo();
            ExpectSoundText();
        }
    }
    void RedoAll() {
        while (doc.RedoPossible()) {
            doc.Redo();
            ExpectSoundText();
        }
    }

    test::RandomText random;
    std::string actionLog; // what the session did, shown when it fails
};

TEST_P(RandomSession, UndoAndRedoRestoreTextAndClassesStayExact) {
    for (int session = 0; session < 150; ++session) {
        Load(random.Html(random.Below(60)), 0);
        doc.ClearHistory();
        shared.insertMode = true;
        const std::string original = Text();
        actionLog.clear();
        // At most 30 actions, so the 32-step history holds all of them.
        const int actions = random.Below(30) + 1;
        for (int i = 0; i < actions; ++i) {
            RandomAction(false);
            ExpectSoundText();
            if (HasFailure()) return;
        }
        const std::string final = Text();
        UndoAll();
        ASSERT_EQ(Text(), original) << "session " << session << ": " << actionLog;
        RedoAll();
        ASSERT_EQ(Text(), final) << "session " << session << ": " << actionLog;
    }
}

TEST_P(RandomSession, HistoryMovesInTheMiddleKeepEverythingConsistent) {
    for (int session = 0; session < 150; ++session) {
        Load(random.Html(random.Below(60)), 0);
        doc.ClearHistory();
        shared.insertMode = true;
        const std::string original = Text();
        const int actions = random.Below(30) + 1;
        for (int i = 0; i < actions; ++i) {
            RandomAction(true);
            ExpectSoundText();
            if (HasFailure()) return;
        }
        UndoAll();
        ASSERT_EQ(Text(), original) << "session " << session << ": " << actionLog;
    }
}

// A dialog writes an element in several pieces, the first opening a step and
// the others continuing it, some wrapping a selection, some written after
// the caret or the selection moved: one undo must give back the text and
// the selection exactly, one redo the element and the selection after it.
TEST_P(RandomSession, MultiPieceElementIsOneStep) {
    static const char* const kStarts[] = {"<TABLE>\r\n", "\r\n<TR>", "<TD>",    "<!--", "-->",
                                          "<B>",         "",         "<P>\r\n", "x"};
    static const char* const kEnds[] = {"", "", "</TD>", "-->", "</B>", "\r\n</TABLE>"};
    const UndoKind kinds[] = {UndoInsert, UndoWrap, UndoReplaceTag};
    for (int session = 0; session < 400; ++session) {
        Load(random.Html(random.Below(60)), 0);
        doc.ClearHistory();
        const int length = buffer.Length();
        const int start = random.Below(length + 1);
        Select(start, random.Chance(50) ? random.Below(length - start + 1) : 0);
        const std::string original = Text();
        const int selStart = buffer.SelStart(), selLength = buffer.SelLength();
        std::string log;
        const int pieces = random.Below(4) + 2;
        for (int i = 0; i < pieces; ++i) {
            if (i > 0 && random.Chance(20)) {
                const int from = random.Below(buffer.Length() + 1);
                Select(from, random.Below(buffer.Length() - from + 1));
            }
            const char* pieceStart = kStarts[random.Below(9)];
            const char* pieceEnd = kEnds[random.Below(6)];
            const UndoKind kind = kinds[random.Below(3)];
            log += std::to_string(buffer.SelStart()) + "+" + std::to_string(buffer.SelLength()) +
                   ":" + pieceStart + "|" + pieceEnd + " ";
            doc.InsertMarkup(pieceStart, pieceEnd, kind, true, i == 0);
            ExpectConverterClasses();
        }
        const std::string final = Text();
        const int finalStart = buffer.SelStart(), finalLength = buffer.SelLength();
        ASSERT_EQ(doc.Ring().UndoCount(), 1) << log;
        doc.Undo();
        ASSERT_EQ(Text(), original) << "session " << session << ": " << log;
        ASSERT_EQ(buffer.SelStart(), selStart) << log;
        ASSERT_EQ(buffer.SelLength(), selLength) << log;
        ExpectConverterClasses();
        EXPECT_FALSE(doc.UndoPossible());
        doc.Redo();
        ASSERT_EQ(Text(), final) << log;
        ASSERT_EQ(buffer.SelStart(), finalStart) << log;
        ASSERT_EQ(buffer.SelLength(), finalLength) << log;
        ExpectConverterClasses();
        if (HasFailure())
            return;
    }
}

TEST_P(RandomSession, LongSessionKeepsClassesExact) {
    Load(random.Html(200), 0);
    for (int i = 0; i < 5000; ++i) {
        RandomAction(true);
        ASSERT_EQ(test::ClassDigits(buffer), test::ConverterDigits(Text())) << "step " << i;
        ASSERT_TRUE(!buffer.IsUtf8() || CheckUtf8(Text()).valid) << "step " << i;
    }
}

// Windows-1252 sessions as always, and UTF-8 documents full of multi-byte
// characters.
INSTANTIATE_TEST_SUITE_P(Encodings, RandomSession,
                         ::testing::Values(TextEncoding::Windows1252, TextEncoding::Utf8),
                         [](const auto& info) {
                             return info.param == TextEncoding::Utf8 ? "Utf8" : "Windows1252";
                         });

} // namespace
} // namespace qm
