#pragma once

#include "app/GameSession.h"
#include "core/DataProvider.h"
#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/StartupManager.h"
#include "core/TickManager.h"
#include "engine/FakeClock.h"
#include "engine/FileStorage.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "generators/UpgradesManager.h"
#include "persistence/PersistencyManager.h"
#include "support/CatalogueFolder.h"
#include "support/RecordingStorage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

// The whole game started as the executable starts it, on a fake clock, a temporary data folder
// and a fixed seed. The catalogue is a copy of the real one that a test may edit first.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Logger().SetEcho(false);
        auto clockOwner = std::make_unique<FakeClock>(DateTime::FromUtcCalendar(2026, 3, 1, 12));
        clock = clockOwner.get();
        Services::SetClock(std::move(clockOwner));
        auto storageOwner =
            std::make_unique<RecordingStorage>(std::make_unique<FileStorage>(saveFolder.String()));
        storage = storageOwner.get();
        Services::SetStorage(std::move(storageOwner));
        Services::SetRandom(std::make_unique<SeededRandom>(1234));
    }

    void TearDown() override {
        session.reset();
        Services::Reset();
    }

    // Starts a fresh session (ending any previous one, as quitting the game would).
    GameSession& StartGame(GameOptions options = {}) {
        session.reset();
        options.DataFolder = catalogue.DataFolder();
        session = std::make_unique<GameSession>(options);
        EXPECT_TRUE(session->Start())
            << (session->ContentErrors().empty() ? "" : session->ContentErrors()[0]);
        return *session;
    }

    // Frames of real length on the fake clock.
    void RunFrames(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(seconds);
            session->world().Step(seconds);
        }
    }

    DataProvider& Data() { return *session->world().Find("Startup")->GetComponent<DataProvider>(); }
    StartupManager& Startup() { return *session->world().Find("Startup")->GetComponent<StartupManager>(); }
    template <class T> T& Manager() { return session->Manager<T>(); }

    TempFolder saveFolder;
    CatalogueFolder catalogue;
    FakeClock* clock = nullptr;
    RecordingStorage* storage = nullptr;
    std::unique_ptr<GameSession> session;
};
