#pragma once

#include "app/document_manager.h"
#include "editor/memory_buffer.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm::test {

// A document manager on memory buffers, with scripted prompts and dialogs
// and a temporary folder for the files it opens and saves.
class DocumentManagerFixture : public ::testing::Test {
protected:
    DocumentManagerFixture() {
        DocumentManager::Services services;
        services.createBuffer = [] { return std::make_unique<MemoryBuffer>(); };
        services.shared = &shared;
        services.prompt = &prompt;
        services.dialogs = &dialogs;
        services.clock = &clock;
        manager = std::make_unique<DocumentManager>(std::move(services));
    }

    EditorShared shared;
    FakePrompt prompt;
    FakeDocumentDialogs dialogs;
    FakeClock clock;
    TempFolder folder;
    std::unique_ptr<DocumentManager> manager;
};

} // namespace qm::test
