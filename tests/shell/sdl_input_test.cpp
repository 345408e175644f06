// The real program on the SDL backend (SDL's offscreen driver), played with real SDL events: a
// button's press and its release some milliseconds later, motion and keys, as a player's hands
// give them. The zoom view stays open after the release of the click that opened it; a click that
// closes a notice places nothing beneath; every way of leaving a menu leaves the clock running and
// the next click acting once; the close button while "OUT OF BUSINESS" shows asks nothing; Tab's
// fast-forward comes back when a dialog closes while Tab is held, and pauses with the clock.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/notices.h"
#include "platform/backend.h"
#include "platform/internal/core.h"
#include "res/ids/menu_main.h"
#include "shell/paint.h"
#include "shell_harness.h"
#include "sim/clock.h"
#include "view/scene.h"

namespace {

// ---- A script of steps, run by a timer of the layer inside whatever loop the program runs (its
// own, a dialog's, a menu's), each step done when it returns true.
using Step = std::function<bool()>;
std::vector<Step> steps;
size_t stepAt = 0;
DWORD stepStart = 0;
bool stepStarted = false;

DWORD stepElapsed() { return SDL_GetTicks() - stepStart; }

void scriptTick(HWND, UINT, UINT, DWORD) {
    // A step that waits half a minute waits for something that never comes: the test fails.
    if (stepStarted && stepAt < steps.size() && stepElapsed() > 30000) {
        ADD_FAILURE() << "script step " << stepAt << " waited 30 s";
        stepAt = steps.size();
        PostQuitMessage(1);
        for (HWND h : allTopLevelWindows()) EndDialog(h, 0);
        return;
    }
    while (stepAt < steps.size()) {
        if (!stepStarted) {
            stepStarted = true;
            stepStart = SDL_GetTicks();
        }
        if (!steps[stepAt]()) return;
        ++stepAt;
        stepStarted = false;
    }
}

void then(Step s) { steps.push_back(std::move(s)); }
void act(std::function<void()> f) {
    then([f] {
        f();
        return true;
    });
}
void pause(DWORD ms) {
    then([ms] { return stepElapsed() >= ms; });
}
void until(std::function<bool()> condition) { then(std::move(condition)); }

// ---- Real SDL events at screen pixels (the scale is 1: a screen pixel is a window pixel).
void pushButton(POINT at, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
}
void pushMotion(POINT at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = at.x;
    e.motion.y = at.y;
    SDL_PushEvent(&e);
}
void pushKey(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

// A client point of the main window on the screen, or the middle of a client rectangle.
POINT onMain(int x, int y) {
    POINT p{int16_t(x), int16_t(y)};
    ClientToScreen(app().mainWindow, &p);
    return p;
}
POINT onMain(const RECT& r) { return onMain((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// A click: motion, press, and the release `holdMs` later.
void click(std::function<POINT()> where, DWORD holdMs = 80) {
    auto at = std::make_shared<POINT>();
    act([where, at] {
        *at = where();
        pushMotion(*at);
        pushButton(*at, true);
    });
    pause(holdMs);
    act([at] { pushButton(*at, false); });
    pause(60);
}
void tapKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    act([key, mod] {
        pushKey(key, true, mod);
        pushKey(key, false, mod);
    });
    pause(60);
}
// Alt held while `letter` is pressed and let go, then Alt let go.
void altAnd(SDL_Keycode letter) {
    act([letter] {
        pushKey(SDLK_LALT, true, KMOD_LALT);
        pushKey(letter, true, KMOD_LALT);
        pushKey(letter, false, KMOD_LALT);
        pushKey(SDLK_LALT, false);
    });
    pause(100);
}
// `key` held down through `repeats` of the keyboard's repeats, then let go.
void holdKey(SDL_Keycode key, Uint16 mod, int repeats) {
    act([key, mod, repeats] {
        pushKey(key, true, mod);
        for (int i = 0; i < repeats; ++i) pushKey(key, true, mod, true);
        pushKey(key, false);
    });
    pause(100);
}

bool open(const char* name) { return headlessFindWindow(name) != 0; }

int officesPlaced() {
    int n = 0;
    for (const auto& floor : game.offices)
        for (const OfficeSlot& office : floor) n += office.furnishing >= 1;
    return n;
}

class SdlProgram : public ::testing::Test {
protected:
    std::filesystem::path home;

    void SetUp() override {
        freshProgram();
        home = std::filesystem::temp_directory_path() / ("quberon-sdl-input-" + std::to_string(getpid()));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "config");
        std::filesystem::create_directories(home / "data");
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("QUBERON_SCALE", "1", 1);
        if (!selectSdlBackend()) GTEST_SKIP() << "SDL's offscreen driver is not available";
        steps.clear();
        stepAt = 0;
        stepStarted = false;
        outOfBusiness = false;
    }
    void TearDown() override {
        for (HWND h : allTopLevelWindows()) DestroyWindow(h);
        unsetenv("QUBERON_SCALE");
        selectHeadlessBackend();
        headlessReset();
        std::filesystem::remove_all(home);
    }

    // Past the start-up picture (a click) and the setup dialog (Enter) to the main window, the
    // manager's tool chosen.
    static void toTheMainWindow() {
        until([] { return open("DIALOG_STARTUP"); });
        click([] { return POINT{265, 170}; });
        until([] { return open("DIALOG_SETUP"); });
        pause(100);
        tapKey(SDLK_RETURN);
        until([] { return app().mainWindow != 0 && IsWindowVisible(app().mainWindow) && IsWindowEnabled(app().mainWindow); });
        // No random event comes in between, and no quarter ends unasked within a test's time.
        act([] {
            PostMessage(app().mainWindow, WM_COMMAND, CMD_EVENT_NO_EVENTS, 0);
            PostMessage(app().mainWindow, WM_COMMAND, CMD_SPEED_FAST, 0);
        });
        pause(200);
    }
    static void chooseTool(int tool) {
        click([tool] { return onMain(TOOL_BUTTONS[tool - 1]); });
        until([tool] { return mainView().selectedTool == tool; });
    }
    // Runs the program through the script; the last step ends it from the main loop.
    static int run() {
        until([] { return IsWindowEnabled(app().mainWindow) && menuOpenWindow() == 0; });
        act([] { PostQuitMessage(0); });
        SetTimer(0, 0, 10, scriptTick);
        return runProgram();
    }
};

// Press on an office with the magnifier, the view opens; the release 50 to 300 ms later goes to
// the main window that took the press, not to the view that came up under the pointer: the view
// stays open until a release of its own.
TEST_F(SdlProgram, TheZoomViewOutlivesTheReleaseOfItsClick) {
    toTheMainWindow();
    click([] { return onMain(mainView().officeSlotRects[0]); });
    until([] { return officesPlaced() == 1; });
    chooseTool(TOOL_ZOOM);
    std::vector<bool> openAfterRelease;
    for (DWORD hold : {50u, 150u, 300u}) {
        act([] {
            POINT at = onMain(mainView().officeSlotRects[0]);
            pushMotion(at);
            pushButton(at, true);
        });
        until([] { return open("DIALOG_ZOOM"); });
        pause(hold);
        act([] { pushButton(onMain(mainView().officeSlotRects[0]), false); });
        pause(400);
        act([&openAfterRelease] { openAfterRelease.push_back(open("DIALOG_ZOOM")); });
        // A click of its own closes it.
        click([] { return onMain(mainView().officeSlotRects[0]); });
        until([] { return !open("DIALOG_ZOOM"); });
        pause(100);
    }
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(openAfterRelease, (std::vector<bool>{true, true, true}));
}

// A notice over an empty office slot, each tool chosen: the click closes the notice and is spent
// there; its release and a second click of a double click never reach the main window.
TEST_F(SdlProgram, AClickThatClosesANoticePlacesNothing) {
    struct Notice {
        const char* name;
        std::function<void()> raise;
    };
    const Notice notices[] = {
        {"DLG_HEADLINES", [] { simRun().headlinesPending = 1; }},
        {"DIALOG_STRIKE", [] { simRun().strikePending = 1; }},
        {"DIALOG_FINANCE", [] {
             pushMotion(onMain(10, 30));
             pushButton(onMain(10, 30), true);
             pushButton(onMain(10, 30), false);
         }},
    };
    toTheMainWindow();
    struct Outcome {
        std::string what;
        bool closed;
        int placed;
    };
    std::vector<Outcome> outcomes;
    int round = 0;
    for (const Notice& notice : notices)
        for (int tool = TOOL_DISMISS; tool <= TOOL_SHIPPER; ++tool) {
            const bool doubleClick = ++round % 4 == 0;
            const DWORD hold = 50 + DWORD(round * 37 % 250);
            chooseTool(tool);
            auto before = std::make_shared<int>();
            auto at = std::make_shared<POINT>();
            act([&notice, before] {
                *before = officesPlaced();
                notice.raise();
            });
            until([&notice] { return open(notice.name); });
            pause(300);
            // The click goes where the notice covers an empty slot.
            act([&notice, at] {
                RECT box;
                GetWindowRect(headlessFindWindow(notice.name), &box);
                for (int slot = 0; slot < OFFICE_SLOT_COUNT; ++slot) {
                    POINT p = onMain(mainView().officeSlotRects[slot]);
                    if (game.offices[game.currentFloor][slot].furnishing == 0 && PtInRect(&box, p)) {
                        *at = p;
                        break;
                    }
                }
                pushMotion(*at);
                pushButton(*at, true);
            });
            pause(hold);
            act([at] { pushButton(*at, false); });
            if (doubleClick) {
                pause(40);
                act([at] {
                    pushButton(*at, true);
                    pushButton(*at, false);
                });
            }
            pause(400);
            act([&outcomes, &notice, before, tool, hold, doubleClick] {
                outcomes.push_back({std::string(notice.name) + " tool " + std::to_string(tool) + " hold " +
                                        std::to_string(hold) + (doubleClick ? " double" : ""),
                                    !open(notice.name), officesPlaced() - *before});
            });
        }
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(outcomes.size(), 18u);
    for (const Outcome& o : outcomes) {
        EXPECT_TRUE(o.closed) << o.what;
        EXPECT_EQ(o.placed, 0) << o.what;
    }
}

// Every way of leaving a menu, by keys and by the mouse: nothing of the menu stays behind, the
// quarter that is due closes, and the next click on an empty slot places exactly one office.
TEST_F(SdlProgram, EveryWayOfLeavingAMenuLeavesTheClockRunning) {
    auto title = [](int position) {
        return [position] {
            RECT r;
            getMenuBarItemRect(app().mainWindow, position, &r);
            return onMain(r);
        };
    };
    struct Way {
        const char* what;
        std::function<void()> script;
    };
    const std::vector<Way> ways = {
        {"F10, Escape", [] { tapKey(SDLK_F10); tapKey(SDLK_ESCAPE); }},
        {"Alt, Escape", [] { tapKey(SDLK_LALT, KMOD_LALT); tapKey(SDLK_ESCAPE); }},
        {"Alt+F, Escape once (the bar stays lit)", [] {
             altAnd(SDLK_f);
             tapKey(SDLK_ESCAPE);
         }},
        {"Alt+F, Escape twice", [] {
             altAnd(SDLK_f);
             tapKey(SDLK_ESCAPE);
             tapKey(SDLK_ESCAPE);
         }},
        {"F10, Alt again", [] { tapKey(SDLK_F10); tapKey(SDLK_LALT, KMOD_LALT); }},
        {"Alt held (repeating), then Alt again held", [] {
             holdKey(SDLK_LALT, KMOD_LALT, 5);
             holdKey(SDLK_LALT, KMOD_LALT, 5);
         }},
        {"F10 held (repeating)", [] {
             holdKey(SDLK_F10, KMOD_NONE, 6);
             tapKey(SDLK_ESCAPE);
         }},
        {"a click on a title, a click outside", [title] {
             click(title(0));
             click([] { return onMain(420, 30); });
         }},
        {"a click on a title, a click on another title, Escape twice", [title] {
             click(title(0));
             click(title(4));
             tapKey(SDLK_ESCAPE);
             tapKey(SDLK_ESCAPE);
         }},
        {"a click on a title, the same title again", [title] {
             click(title(4));
             click(title(4));
         }},
        {"a command: Speed, Slow by the keys", [] {
             altAnd(SDLK_s);
             tapKey(SDLK_DOWN);
             tapKey(SDLK_RETURN);
         }},
        {"a command: Speed, Slow by the mouse", [title] {
             act([title] {
                 POINT t = title(4)();
                 pushMotion(t);
                 pushButton(t, true);
             });
             pause(100);
             act([] {
                 RECT r;
                 getOpenMenuItemRect(CMD_SPEED_SLOW, &r);
                 POINT p = onMain(r);
                 pushMotion(p);
                 pushButton(p, false);
             });
             pause(100);
         }},
    };
    struct Outcome {
        bool menuLeft;
        bool quarterClosed;
        int placed;
    };
    std::vector<Outcome> outcomes(ways.size());
    toTheMainWindow();
    for (size_t i = 0; i < ways.size(); ++i) {
        ways[i].script();
        pause(150);
        auto quarters = std::make_shared<uint32_t>();
        auto offices = std::make_shared<int>();
        // The quarter's time is up: it closes at the next heartbeat unless something holds it.
        act([&outcomes, i, quarters] {
            outcomes[i].menuLeft = menuOpenWindow() == 0 && GetCapture() == 0;
            *quarters = simRun().quartersClosed;
            simRun().lastQuarterTick = clockJiffies() - uint32_t(game.speedLevel) * QUARTER_JIFFIES;
        });
        pause(400);
        act([&outcomes, i, quarters] { outcomes[i].quarterClosed = simRun().quartersClosed != *quarters; });
        // The statements or a headline the quarter brought close at a click of their own.
        then([] {
            for (const char* notice : {"DIALOG_FINANCE", "DLG_HEADLINES"})
                if (HWND h = headlessFindWindow(notice)) {
                    RECT box;
                    GetWindowRect(h, &box);
                    POINT p{int16_t(box.left + 10), int16_t(box.top + 10)};
                    pushMotion(p);
                    pushButton(p, true);
                    pushButton(p, false);
                    return false;
                }
            return stepElapsed() > 700 && IsWindowEnabled(app().mainWindow);
        });
        act([offices] { *offices = officesPlaced(); });
        click([] {
            for (int slot = 0; slot < OFFICE_SLOT_COUNT; ++slot)
                if (game.offices[game.currentFloor][slot].furnishing == 0)
                    return onMain(mainView().officeSlotRects[slot]);
            return POINT{0, 0};
        });
        pause(300);
        act([&outcomes, i, offices] { outcomes[i].placed = officesPlaced() - *offices; });
        until([] { return IsWindowEnabled(app().mainWindow) && menuOpenWindow() == 0; });
        pause(100);
    }
    EXPECT_EQ(run(), 0);
    for (size_t i = 0; i < ways.size(); ++i) {
        if (std::string(ways[i].what).find("once") == std::string::npos) {
            EXPECT_TRUE(outcomes[i].menuLeft) << ways[i].what;
        }
        EXPECT_TRUE(outcomes[i].quarterClosed) << ways[i].what;
        EXPECT_EQ(outcomes[i].placed, 1) << ways[i].what;
    }
}

// "OUT OF BUSINESS": the company no longer exists, so the desktop's close button ends the program
// without asking to save it.
TEST_F(SdlProgram, NoSaveQuestionWhileOutOfBusiness) {
    toTheMainWindow();
    act([] { simRun().bankruptPending = 1; });
    until([] { return open("DIALOG_BANKRUPT"); });
    pause(200);
    act([] {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    });
    bool asked = false;
    // The save question would be a message box captioned "Quberon"; No would end the program.
    then([&asked] {
        if (open("Quberon")) {
            asked = true;
            pushKey(SDLK_n, true);
            pushKey(SDLK_n, false);
        }
        return stepElapsed() > 1500;
    });
    // The program has ended by now; a program still running fails the test when this step times out.
    until([] { return false; });
    SetTimer(0, 0, 10, scriptTick);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(outOfBusiness);
}

// Tab held while a dialog opens and closes: the fast-forward stops under the dialog and runs again
// when it closes with Tab still down, from the key's state alone; paused, the mark goes.
TEST_F(SdlProgram, TabHeldThroughADialogRunsFastAgain) {
    toTheMainWindow();
    bool heldBefore = false, heldUnderDialog = true, heldAfter = false, markWhilePaused = true;
    act([] { pushKey(SDLK_TAB, true); });
    pause(200);
    act([&heldBefore] { heldBefore = simRun().fastForwardHeld == 1; });
    // The statements, opened and closed by clicks while Tab stays down.
    click([] { return onMain(10, 30); });
    until([] { return open("DIALOG_FINANCE"); });
    pause(200);
    act([&heldUnderDialog] { heldUnderDialog = simRun().fastForwardHeld == 1; });
    click([] { return onMain(200, 200); });
    until([] { return !open("DIALOG_FINANCE"); });
    pause(300);
    act([&heldAfter] { heldAfter = simRun().fastForwardHeld == 1; });
    // Paused, the mark is not drawn although Tab is held.
    act([] { PostMessage(app().mainWindow, WM_COMMAND, CMD_SPEED_PAUSE, 0); });
    pause(300);
    act([&markWhilePaused] {
        // Neither above the date nor in the gap before "QTR", where it once stood.
        HDC dc = GetDC(app().mainWindow);
        int dark = 0;
        for (const RECT& area : {FAST_FORWARD_MARK_AREA, RECT{107, 28, 111, 35}})
            for (int y = area.top; y < area.bottom; ++y)
                for (int x = area.left; x < area.right; ++x) dark += GetPixel(dc, x, y) == RGB(0, 0, 0);
        ReleaseDC(app().mainWindow, dc);
        markWhilePaused = dark > 0;
    });
    act([] {
        PostMessage(app().mainWindow, WM_COMMAND, CMD_SPEED_SLOW, 0);
        pushKey(SDLK_TAB, false);
    });
    pause(200);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(heldBefore);
    EXPECT_FALSE(heldUnderDialog);
    EXPECT_TRUE(heldAfter);
    EXPECT_FALSE(markWhilePaused);
}

}  // namespace
