// Speed goals of drawing: a frame of the main screen on the software renderer (under 8 ms at
// 540 x 960), the busy town at most 1.5 times the main screen at both sizes, an open panel no
// dearer than the town, an idle frame of the game loop with its drawing, and one interface
// refresh.
#include "app/GameSession.h"
#include "core/DataProvider.h"
#include "core/StoriesDataProvider.h"
#include "engine/FakeClock.h"
#include "engine/GameObject.h"
#include "engine/MemoryStorage.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/WorldRenderer.h"
#include "engine/widgets/Camera.h"
#include "generators/GeneratorData.h"
#include "generators/PlayerData.h"
#include "meta/StoryData.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIRefreshManager.h"
#include "ui/rewards/UIConsentPanel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

// The game with its interface past the loading screen, every building built and running, drawn
// offscreen at the given size.
struct MainScreen {
    MainScreen(int width, int height, bool consentAnswered = true) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Services::Logger().SetEcho(false);
        auto clockOwner = std::make_unique<FakeClock>(DateTime::FromUtcCalendar(2026, 3, 1));
        clock = clockOwner.get();
        Services::SetClock(std::move(clockOwner));
        Services::SetStorage(std::make_unique<MemoryStorage>());
        Services::SetRandom(std::make_unique<SeededRandom>(42));
        GameOptions options;
        options.WithInterface = true;
        session = std::make_unique<GameSession>(options);
        session->Start();
        // Unless a panel is what is measured, the consent question of a new game is answered and
        // the stories are told.
        if (consentAnswered) {
            session->world().FindObjectOfType<UIConsentPanel>()->ClosePanel();
            for (StoryData& story :
                 session->world().Find("Startup")->GetComponent<StoriesDataProvider>()->StoriesData) {
                story.Finished = true;
            }
        }
        auto& data = *session->world().Find("Startup")->GetComponent<DataProvider>();
        for (auto& generator : data.GeneratorsData) {
            generator.Unlocked = true;
            generator.Active = true;
            generator.CurrentTier = 2;
            generator.CurrentLevel = 30;
        }
        Step(8.0f);
        renderer = std::make_unique<OffscreenRenderer>(width, height);
        // The first frames rasterise the pictures and texts; later ones reuse them.
        for (int i = 0; i < 3; ++i) {
            renderer->Render(session->world());
        }
    }
    ~MainScreen() {
        renderer.reset();
        session.reset();
        Services::Reset();
    }
    void Step(float seconds) {
        for (float time = 0.0f; time < seconds; time += FrameSeconds) {
            clock->Advance(FrameSeconds);
            session->world().Step(FrameSeconds);
        }
    }

    FakeClock* clock = nullptr;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<OffscreenRenderer> renderer;
};

void RenderMainScreen(benchmark::State& state) {
    MainScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        screen.renderer->Render(screen.session->world());
    }
    state.counters["draw_calls"] = screen.renderer->Renderer().DrawCalls();
    state.counters["text_textures"] = static_cast<double>(screen.renderer->Renderer().Texts().TextureCount());
}
BENCHMARK(RenderMainScreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The same screen under a modal panel (the consent question): the dimming covers the whole canvas.
void RenderWithAPanelOpen(benchmark::State& state) {
    MainScreen screen(540, 960, false);
    for (auto _ : state) {
        screen.renderer->Render(screen.session->world());
    }
    state.counters["draw_calls"] = screen.renderer->Renderer().DrawCalls();
}
BENCHMARK(RenderWithAPanelOpen)->Unit(benchmark::kMillisecond);

// The camera nudged by a pixel each frame: the sky and ground layer is scrolled, not drawn again.
void RenderWhileTheCameraMoves(benchmark::State& state) {
    MainScreen screen(540, 960);
    Camera* camera = Camera::Main(screen.session->world());
    if (camera == nullptr) {
        state.SkipWithError("no camera in the main scene");
        return;
    }
    float step = 0.002f;
    for (auto _ : state) {
        camera->gameObject().transform().Position.X += step;
        step = -step;
        screen.renderer->Render(screen.session->world());
    }
    state.counters["draw_calls"] = screen.renderer->Renderer().DrawCalls();
}
BENCHMARK(RenderWhileTheCameraMoves)->Unit(benchmark::kMillisecond);

// A swipe's glide up and down the valley, several pixels a frame, with a little sideways drift.
void RenderWhileTheCameraGlides(benchmark::State& state) {
    MainScreen screen(540, 960);
    Camera* camera = Camera::Main(screen.session->world());
    if (camera == nullptr) {
        state.SkipWithError("no camera in the main scene");
        return;
    }
    Vector3& position = camera->gameObject().transform().Position;
    int frame = 0;
    for (auto _ : state) {
        const float direction = (frame++ / 60) % 2 == 0 ? 1.0f : -1.0f;
        position.Z += 0.02f * direction;
        position.X += 0.003f * direction;
        screen.renderer->Render(screen.session->world());
    }
    state.counters["draw_calls"] = screen.renderer->Renderer().DrawCalls();
}
BENCHMARK(RenderWhileTheCameraGlides)->Unit(benchmark::kMillisecond);

// A frame of the running game as the window runs it: the world's step, then the drawing.
void IdleFrame(benchmark::State& state) {
    MainScreen screen(540, 960);
    for (auto _ : state) {
        screen.clock->Advance(FrameSeconds);
        screen.session->world().Step(FrameSeconds);
        screen.renderer->Render(screen.session->world());
    }
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond);

// The world's step alone, without drawing: what the interface costs between refreshes.
void IdleStep(benchmark::State& state) {
    MainScreen screen(540, 960);
    for (auto _ : state) {
        screen.clock->Advance(FrameSeconds);
        screen.session->world().Step(FrameSeconds);
    }
}
BENCHMARK(IdleStep)->Unit(benchmark::kMicrosecond);

// A busy late-game town: the player at level 30 with every building at a high tier, all the
// level scenery out, the townsfolk walking and the breathing objects breathing; each frame steps
// the world (the figures move) and draws it.
void RenderBusyTown(benchmark::State& state) {
    MainScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    World& world = screen.session->world();
    auto& data = *world.Find("Startup")->GetComponent<DataProvider>();
    data.PlayerData.Level = 30;
    for (auto& generator : data.GeneratorsData) {
        generator.CurrentTier = 5;
        UIGeneratorsController::Instance->CallUnlocked(generator.ID);
    }
    UIPlayerController::Instance->CallLeveledUp(30);
    screen.Step(2.0f);
    // The daily gifts open by themselves at this level; the town is what is measured.
    for (int tries = 0; tries < 5 && UIObject::ActivePanel != nullptr; ++tries) {
        if (auto* panel = dynamic_cast<UIPanel*>(UIObject::ActivePanel)) {
            panel->ClosePanel();
        }
        screen.Step(0.5f);
    }
    int figures = 0;
    for (int i = 0; world.Find("Townsfolk " + std::to_string(i)) != nullptr; ++i) {
        figures += world.Find("Townsfolk " + std::to_string(i))->ActiveInHierarchy() ? 1 : 0;
    }
    for (auto _ : state) {
        screen.clock->Advance(FrameSeconds);
        world.Step(FrameSeconds);
        screen.renderer->Render(world);
    }
    state.counters["walking_figures"] = figures;
    state.counters["draw_calls"] = screen.renderer->Renderer().DrawCalls();
}
BENCHMARK(RenderBusyTown)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void InterfaceRefresh(benchmark::State& state) {
    MainScreen screen(540, 960);
    for (auto _ : state) {
        UIRefreshManager::Refresh.Raise();
    }
}
BENCHMARK(InterfaceRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
