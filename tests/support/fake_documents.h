/*
 * Provides test doubles for the clock and the document dialogs. FakeClock gives a settable day and
 * formats dates. FakeDocumentDialogs answers each dialog call with the next queued entry and
 * records every file chooser call. Tests fill the queues before acting, and each call uses up at
 * most one entry.
 */
#pragma once

#include "text/new_document.h"
#include "platform/clock.h"
#include "platform/document_dialogs.h"

#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {

// A fixed day in the French short form.
class FakeClock : public Clock {
public:
    // This is the default day; a test may assign another before acting.
    CalendarDate today{2026, 12, 12};
    CalendarDate Today() const override { return today; }
    std::string ShortDate(const CalendarDate& date) const override {
        char text[16];
        // The day comes first, then the month, zero-padded to two digits, then a four-digit year:
        // the default day gives "12/12/2026".
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
        return text;
    }
};

// Scripted answers for the document dialogs: each call takes the next
// queued answer (none queued means the user cancelled).
class FakeDocumentDialogs : public DocumentDialogs {
public:
    // A queued nullopt is also read as a cancel, so a test can script a cancel between real
    // answers.
    std::deque<std::optional<HeadFields>> headFields;
    std::deque<std::optional<ImportOptions>> importOptions;
    std::deque<std::vector<std::string>> chosenFiles;
    std::vector<std::pair<DocumentChooserMode, std::string>> chooserCalls;

    std::optional<HeadFields> AskHeadFields() override { return Take(headFields); }
    std::optional<ImportOptions> AskImportOptions() override { return Take(importOptions); }
    std::vector<std::string> ChooseFiles(DocumentChooserMode mode,
                                         const std::string& preset) override {
        chooserCalls.emplace_back(mode, preset);
        // The call is recorded before the queue is read. An empty queue returns an empty list, as
        // a cancelled chooser would.
        if (chosenFiles.empty()) return {};
        auto files = chosenFiles.front();
        chosenFiles.pop_front();
        return files;
    }

private:
    // Take copies the front entry before removing it, so the answer outlives its place in the
    // queue.
    template <class T> static std::optional<T> Take(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace qm::test
