/*
 * Provides test doubles for the platform interfaces the editor and its commands call: clipboard,
 * prompt, progress, editor events and launcher. Each keeps what it receives in public fields for
 * tests to inspect. The prompt and the progress can also be scripted to give answers or to stop an
 * operation.
 */
#pragma once

#include "editor/editor_events.h"
#include "platform/clipboard.h"
#include "platform/launcher.h"
#include "platform/progress.h"
#include "platform/prompt.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace qm::test {

class FakeClipboard : public Clipboard {
public:
    // HasText stays false until the first SetText, and an empty string still counts as text.
    bool HasText() const override { return has_; }
    std::string GetText() const override { return text_; }
    void SetText(const std::string& text) override {
        text_ = text;
        has_ = true;
    }

private:
    std::string text_;
    bool has_ = false;
};

// Answers questions from a queue and keeps every message shown.
class FakePrompt : public Prompt {
public:
    void QueueAnswer(Answer answer) { answers_.push_back(answer); }
    void Message(const std::string& text, MessageIcon icon) override {
        shown.emplace_back(text, icon);
    }
    // Questions are appended to shown just as messages are. Once the queue is empty, Ask answers
    // Cancel.
    Answer Ask(const std::string& text, Buttons, MessageIcon icon) override {
        shown.emplace_back(text, icon);
        if (answers_.empty()) return Answer::Cancel;
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    std::vector<std::pair<std::string, MessageIcon>> shown;

private:
    std::deque<Answer> answers_;
};

// Records progress and can ask the operation to stop after some steps.
class FakeProgress : public Progress {
public:
    // The default of -1 means Step never asks to stop.
    explicit FakeProgress(int stopAfterSteps = -1) : stopAfter_(stopAfterSteps) {}
    void Begin(const std::string& caption, long long total) override {
        this->caption = caption;
        this->total = total;
    }
    bool Step(long long) override {
        ++steps;
        // The step is counted before the test. With stopAfter 1, the first Step returns false;
        // with 3, steps 1 and 2 continue and step 3 stops.
        return stopAfter_ < 0 || steps < stopAfter_;
    }
    void End() override { ended = true; }
    std::string caption;
    long long total = 0;
    int steps = 0;
    bool ended = false;

private:
    int stopAfter_;
};

class RecordingEvents : public EditorEvents {
public:
    // Each hook only counts or records its calls; nothing is done on the editor's behalf.
    void UpdateCommandStates() override { ++commandStateUpdates; }
    void ShowInsertMode(bool insert) override { insertModeShown.push_back(insert); }
    void HelpOnCommand() override { ++helpCalls; }
    int commandStateUpdates = 0;
    int helpCalls = 0;
    std::vector<bool> insertModeShown;
};

// Records every start request; `succeed` decides what starting reports.
class FakeLauncher : public Launcher {
public:
    bool Launch(const LaunchRequest& request) override {
        // The request is recorded whether or not the start is reported as failing.
        launched.push_back(request);
        return succeed;
    }
    bool succeed = true;
    std::vector<LaunchRequest> launched;
};

} // namespace qm::test
