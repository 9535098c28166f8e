/*
 * Tests RunEntityCommand, the editor's entity conversion, on documents set up by
 * test::DocumentFixture. A run asks a question through the prompt, whose answers are queued
 * beforehand. When several documents are open and a project holds them, it also asks whether to
 * convert the project's open documents. It then converts in the requested direction and shows a
 * report with the count. An optional progress object receives a caption and can request a stop.
 * The returned EntityCommandResult carries the total, the changed documents, whether the user
 * confirmed and whether the run stopped. InsertSpecialCharacter is checked for where it inserts,
 * the selection it leaves and undo.
 */
#include "text/entity_commands.h"

#include "document_fixture.h"
#include "fake_text_services.h"
#include "platform/project_state.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// RunOnActive gives the fixture's document the path "/site/a.html" as the only open document, with
// no project, so no project question is asked.
class EntityCommandTest : public test::DocumentFixture {
protected:
    EntityCommandResult RunOnActive(EntityDirection direction) {
        const DocumentRef open[] = {{"/site/a.html", &doc}};
        return RunEntityCommand(direction, doc, open, NoProject(), prompt, &progress);
    }
    // The prompt records each shown message as a text and icon pair in shown, and takes its
    // answers from the queue in order.
    test::FakePrompt prompt;
    test::FakeProgress progress;
};

TEST_F(EntityCommandTest, ConvertsAsOneUndoStepAndReportsTheCount) {
    Load("caf\xe9 <!--\xe9-->\r\n\xa9", 2);
    prompt.QueueAnswer(Answer::Yes);
    const EntityCommandResult result = RunOnActive(EntityDirection::ToEntities);
    EXPECT_EQ(result.total, 2);
    // The byte inside the HTML comment is left alone, as the command-line tool does, which is why
    // the total is 2 and not 3.
    EXPECT_EQ(Text(), "caf&eacute; <!--\xe9-->\r\n&copy;");
    EXPECT_TRUE(buffer.Modified());
    ExpectConverterClasses();
    // Index 0 is the confirmation question and index 1 the count report.
    ASSERT_EQ(prompt.shown.size(), 2u); // the question, then the report
    EXPECT_EQ(prompt.shown[1].first, "2 conversion(s) a/ont \xe9t\xe9 effectu\xe9"
                                     "e(s).");
    // The caption gives the size of the loaded text: c, a, f, the accented byte, a blank, 11 bytes
    // of comment, CR LF and the last byte make 16 bytes.
    EXPECT_EQ(progress.caption, "  16 octets.");
    EXPECT_TRUE(progress.ended);

    prompt.QueueAnswer(Answer::Yes);
    EXPECT_EQ(RunOnActive(EntityDirection::FromEntities).total, 2);
    EXPECT_EQ(prompt.shown.back().first,
              "2 retour(s) de conversion a/ont \xe9t\xe9 effectu\xe9(s).");
    // Two undos, one for each command, bring back the first text, so each run is one undo step.
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(Text(), "caf\xe9 <!--\xe9-->\r\n\xa9");
}

TEST_F(EntityCommandTest, NothingToConvertOrDeclinedLeavesTheDocumentAlone) {
    // Plain text is run with each answer. Yes shows the question and a zero report, No shows only
    // the question. Neither answer modifies the buffer or records an undo step.
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        Load("plain <b>text</b>");
        prompt.shown.clear();
        prompt.QueueAnswer(answer);
        const EntityCommandResult result = RunOnActive(EntityDirection::ToEntities);
        EXPECT_EQ(result.confirmed, answer == Answer::Yes);
        EXPECT_EQ(result.total, 0);
        EXPECT_FALSE(buffer.Modified());
        EXPECT_FALSE(doc.UndoPossible());
        EXPECT_EQ(prompt.shown.size(), answer == Answer::Yes ? 2u : 1u);
    }
}

TEST_F(EntityCommandTest, ProjectQuestionConvertsTheProjectsOpenDocuments) {
    MemoryBuffer otherBuffer, outsideBuffer;
    EditorDocument other(otherBuffer, shared), outside(outsideBuffer, shared);
    Load("\xe9");
    LoadColouredDocument(otherBuffer, "\xe8\xe8", shared.styles, nullptr);
    LoadColouredDocument(outsideBuffer, "\xe0", shared.styles, nullptr);
    const DocumentRef open[] = {
        {"/site/a.html", &doc}, {"/site/b.html", &other}, {"/tmp/c.html", &outside}};
    test::FakeProject project;
    // The project lists a.html and b.html in any order. c.html is open but outside the project, so
    // it is never converted.
    project.paths = {"/site/b.html", "/site/a.html"};

    // The first Yes answers the conversion question and the second answers the project question.
    prompt.QueueAnswer(Answer::Yes);
    prompt.QueueAnswer(Answer::Yes);
    const EntityCommandResult all =
        RunEntityCommand(EntityDirection::ToEntities, doc, open, project, prompt, nullptr);
    // The total adds one conversion in a.html and two in b.html, and both documents are listed as
    // changed.
    EXPECT_EQ(all.total, 3);
    EXPECT_EQ(all.changed.size(), 2u);
    EXPECT_EQ(Text(), "&eacute;");
    EXPECT_EQ(otherBuffer.Text(), "&egrave;&egrave;");
    EXPECT_EQ(outsideBuffer.Text(), "\xe0");

    // No: only the active document.
    prompt.QueueAnswer(Answer::Yes);
    prompt.QueueAnswer(Answer::No);
    // Answering No to the project question reverses only the active document, so b.html keeps its
    // entities.
    EXPECT_EQ(
        RunEntityCommand(EntityDirection::FromEntities, doc, open, project, prompt, nullptr).total,
        1);
    EXPECT_EQ(otherBuffer.Text(), "&egrave;&egrave;");

    // One open document: no project question.
    prompt.shown.clear();
    prompt.QueueAnswer(Answer::Yes);
    // A span of one leaves the active document alone, so only the question and the report are
    // shown.
    RunEntityCommand(EntityDirection::ToEntities, doc, std::span(open, 1), project, prompt,
                     nullptr);
    EXPECT_EQ(prompt.shown.size(), 2u);
}

TEST_F(EntityCommandTest, StopRequestLeavesTheDocumentAndGivesNoReport) {
    // The text is long enough that the run reports progress more than once.
    const std::string text(50000, '\xe9');
    Load(text);
    test::FakeProgress stopping(2);
    prompt.QueueAnswer(Answer::Yes);
    const DocumentRef open[] = {{"/site/a.html", &doc}};
    const EntityCommandResult result =
        RunEntityCommand(EntityDirection::ToEntities, doc, open, NoProject(), prompt, &stopping);
    // After a stop the document keeps its first text, and no report follows the question.
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(EntityCommandTest, SpecialCharacterGoesBeforeTheSelectionWhichStaysSelected) {
    Load("one two");
    // Selecting 3 bytes from offset 4 selects "two".
    Select(4, 3);
    InsertSpecialCharacter(doc, "&#153;");
    EXPECT_EQ(Text(), "one &#153;two");
    // The six inserted bytes go before the selection, so its start moves from 4 to 10 and its
    // length stays 3.
    EXPECT_EQ(buffer.SelStart(), 10);
    EXPECT_EQ(buffer.SelLength(), 3);
    // One undo removes the whole insertion.
    doc.Undo();
    EXPECT_EQ(Text(), "one two");
}

} // namespace
} // namespace qm
