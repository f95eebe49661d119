/*
 * Opens the data directory, SDL and the window, builds the game on them, and loops until the
 * player quits or a termination signal is caught. The loop takes the waiting SDL events, turns
 * mouse and keys into touches and app changes, and steps a frame when one is due. The engine owns
 * the renderer while the loop only refers to it, so the loop must end before the game goes, and
 * the game before SDL shuts down.
 */
#include "hosts/desktop/WindowRun.h"

#include "engine/audio/SdlMixerAudio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/Random.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderer.h"
#include "hosts/DataDirectory.h"
#include "hosts/GameHost.h"
#include "hosts/desktop/ShiftedWallClock.h"
#include "hosts/desktop/WindowSizing.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kTitle[] = "emberfox";
// Whole microseconds: 1000000 / 60 gives 16666, so 60 frames take 0.99996 seconds.
constexpr auto kFrameInterval = std::chrono::microseconds(1'000'000 / 60);
// Further behind than this, the loop drops the lost time instead of catching up.
constexpr auto kMostCatchUp = std::chrono::milliseconds(250);
// What a window's frame and the desktop's panels take from the display's usable height.
constexpr int kWindowDecoration = 40;
constexpr int kTouchId = 0;

// The room the desktop leaves for a window; the default phone when it cannot tell.
ScreenSize desktopRoom() {
    SDL_Rect usable;
    // The fallback of 640 x 1136 is just enough room for the default phone at full size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return ScreenSize{};
    return ScreenSize{usable.w, usable.h - kWindowDecoration};
}

// Owns neither the game nor the renderer; both must outlive it.
class WindowHost {
public:
    WindowHost(GameHost& game, eng::SdlRenderer& renderer, std::vector<InjectedKey> injectedKeys)
        : _game(game), _renderer(renderer), _injectedKeys(std::move(injectedKeys)) {}

    // Runs frames until the player quits.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleKey(SDL_Keycode key);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void touch(eng::EventTouch::EventCode code, int windowX, int windowY);
    void injectKeysFor(uint64_t frame);
    void saveScreenshot();
    eng::Size outputSize() const {
        return eng::Size(static_cast<float>(_renderer.getTargetWidth()), static_cast<float>(_renderer.getTargetHeight()));
    }

    GameHost& _game;
    eng::SdlRenderer& _renderer;
    std::vector<InjectedKey> _injectedKeys;
    // Frames stepped so far, and so the number of the next one, from 0; injected keys are matched
    // against it.
    uint64_t _frame = 0;
    // True from a left press to its release, so that moving the mouse without the button sends no
    // touches.
    bool _fingerDown = false;
    bool _quit = false;
};

void WindowHost::run() {
    Clock::time_point next = Clock::now();
    while (!_quit) {
        injectKeysFor(_frame);
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (_quit) break;
        const Clock::time_point now = Clock::now();
        if (now < next) {
            // After the sleep the loop goes round again rather than stepping, so that input which
            // came in meanwhile is handled before the frame.
            std::this_thread::sleep_for(next - now);
            continue;
        }
        // A termination signal ends the run as closing the window does.
        if (!_game.stepFrame()) break;
        ++_frame;
        // Counts from the time the frame was due, not from now, so short delays are made up: when
        // 100 ms late, about six frames run without a sleep. After a stall of 2 seconds the gap
        // exceeds kMostCatchUp and the schedule starts again at now.
        next += kFrameInterval;
        if (now - next > kMostCatchUp) next = now;
    }
}

void WindowHost::injectKeysFor(uint64_t frame) {
    for (const InjectedKey& key : _injectedKeys) {
        if (static_cast<uint64_t>(key.frame) != frame) continue;
        // The zeroed event has repeat 0, so `handle` does not drop it as a held key, and from the
        // queue it takes the same path as a typed one. A name SDL does not know becomes
        // SDLK_UNKNOWN, which handleKey ignores.
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDL_GetKeyFromName(key.keyName.c_str());
        event.key.windowID = SDL_GetWindowID(_renderer.getWindow());
        SDL_PushEvent(&event);
    }
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_KEYDOWN:
            // A held key sends repeated events; without this test, holding B would flip the app
            // between background and foreground.
            if (!event.key.repeat) handleKey(event.key.keysym.sym);
            break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                _fingerDown = true;
                touch(eng::EventTouch::EventCode::Began, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (_fingerDown) touch(eng::EventTouch::EventCode::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && _fingerDown) {
                _fingerDown = false;
                touch(eng::EventTouch::EventCode::Ended, event.button.x, event.button.y);
            }
            break;
        default: break;
    }
}

void WindowHost::handleKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE: _quit = true; break;
        case SDLK_b:
            if (_game.isInBackground()) {
                _game.enterForeground();
            } else {
                _game.enterBackground();
            }
            break;
        case SDLK_s: saveScreenshot(); break;
        default: break;
    }
}

void WindowHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // The event gives the size in window units; the game needs the pixels it is drawn in, so
        // the renderer is asked.
        case SDL_WINDOWEVENT_SIZE_CHANGED: _game.resizeScreen(outputSize()); break;
        case SDL_WINDOWEVENT_MINIMIZED: _game.enterBackground(); break;
        // Also sent when a maximised window is restored; the game then ignores it, as it is not in
        // the background.
        case SDL_WINDOWEVENT_RESTORED: _game.enterForeground(); break;
        default: break;
    }
}

void WindowHost::touch(eng::EventTouch::EventCode code, int windowX, int windowY) {
    const eng::View* view = _game.engine().getDirector().getView();
    if (view == nullptr || _game.isInBackground()) return;
    // Window coordinates to the pixels the game is drawn in (they differ on high-density screens).
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_renderer.getWindow(), &windowWidth, &windowHeight);
    // A window without a size would mean a division by zero below.
    if (windowWidth <= 0 || windowHeight <= 0) return;
    const eng::Size output = outputSize();
    // With two pixels to a window unit, a window 640 wide has an output of 1280, and x 100 becomes
    // pixel 200.
    const eng::Vec2 pixel(static_cast<float>(windowX) * output.width / static_cast<float>(windowWidth),
                          static_cast<float>(windowY) * output.height / static_cast<float>(windowHeight));
    _game.engine().getEventDispatcher().queueTouch(code, kTouchId, view->convertToDesign(pixel));
}

void WindowHost::saveScreenshot() {
    const std::string path = nextScreenshotPath(_game.dataDir());
    if (_game.saveScreenshot(path)) eng::log("screenshot saved: %s", path.c_str());
}

std::unique_ptr<eng::WallClock> wallClockFor(const HostOptions& options) {
    // One fixed setting is enough to need the shifted clock, which takes the other from the
    // system.
    if (!options.clockStart && !options.utcOffset) return std::make_unique<eng::SystemWallClock>();
    return std::make_unique<ShiftedWallClock>(options.clockStart, options.utcOffset);
}

std::unique_ptr<eng::Random> randomFor(const HostOptions& options) {
    // Tests whether a seed was given, not its value, so 0 is a seed like any other.
    if (options.seed) return std::make_unique<eng::SeededRandom>(*options.seed);
    return std::make_unique<eng::SystemRandom>();
}

}  // namespace

int runWindow(const HostOptions& options) {
    // SDL wants this before SDL_Init from a program that does not start through SDL_main.
    SDL_SetMainReady();
    std::optional<DataDirectory> data =
        options.dataDir.empty() ? DataDirectory::userDefault() : DataDirectory::at(options.dataDir);
    if (!data) {
        std::cerr << "emberfox: cannot use the data directory "
                  << (options.dataDir.empty() ? userDataPath() : options.dataDir) << std::endl;
        return kExitUsage;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "emberfox: no display (" << SDL_GetError() << "); try --headless --script FILE" << std::endl;
        return kExitUsage;
    }
    const ScreenSize window = options.window ? *options.window : defaultWindowSize(desktopRoom());
    std::unique_ptr<eng::SdlRenderer> renderer = eng::SdlRenderer::createWindowed(kTitle, window.width, window.height);
    if (!renderer) {
        SDL_Quit();
        std::cerr << "emberfox: cannot open a window; try --headless --script FILE" << std::endl;
        return kExitUsage;
    }
    // The pointer is moved into the engine below, but the renderer itself stays where it is, so
    // this reference holds while the engine keeps it.
    eng::SdlRenderer& screen = *renderer;
    {
        // The block's end destroys the game, with the renderer and the audio it was given, before
        // SDL_Quit.
        GameHostSetup setup;
        setup.assetsDir = options.assetsDir;
        setup.dataDir = data->path();
        // The size in pixels the renderer really has, which can differ from the window size asked
        // for.
        setup.frameSize = eng::Size(static_cast<float>(screen.getTargetWidth()), static_cast<float>(screen.getTargetHeight()));
        setup.wallClock = wallClockFor(options);
        setup.random = randomFor(options);
        setup.audio = std::make_unique<eng::SdlMixerAudio>();
        GameHost game(std::move(setup));
        game.engine().getRenderContext().setScreenRenderer(std::move(renderer));
        game.launch();
        WindowHost(game, screen, options.injectedKeys).run();
        // The game's last changes were flushed by the handlers that made them.
    }
    SDL_Quit();
    return kExitOk;
}
