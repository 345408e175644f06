// A scripted player for the File commands on the headless backend: a main window with the real
// menu, and queued answers for the message boxes and the two file dialogs as they open.
#pragma once

#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/saved_games.h"
#include "platform/headless.h"
#include "platform/win16.h"
#include "res/ids/dialogs_files.h"
#include "shell/globals.h"
#include "sim/game_state.h"
#include "tests/support/scratch_dir.h"

// Lets a test script the windows that a File command will open before it gives the command. Steps
// are queued by window name, and react() takes the next one for that name each time such a window
// opens, noting the window in seen. A window without a step fails the test, and so does a step
// left over at the end. Steps of different names are not ordered against each other; seen shows
// the order in which the windows came.
class FilePlayer : public ScratchDir {
protected:
    using Step = std::function<void(HWND)>;

    // The order counts: the reset wipes the backend, so the class, the window and the reactions
    // come after it, and FILE_INIT runs last, when the main window and a new game are there.
    void SetUp() override {
        ScratchDir::SetUp();
        headlessReset();
        WNDCLASS wc{};  // the reset forgets the classes too
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "FILESTEST";
        wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
        RegisterClass(&wc);
        window = CreateWindow("FILESTEST", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 540, 365, 0,
                              LoadMenu(0, "MENU_MAIN"), 0, nullptr);
        ASSERT_NE(window, 0u);
        app().mainWindow = window;
        for (const char* name : {"Quberon", "FILEOPEN", "FILESAVE", "DIALOG_QUB_PEN"})
            headlessOnWindow(name, [this, name](HWND hwnd) { react(name, hwnd); });
        initGameState();
        fileCommand(FILE_INIT, 0, window);
    }
    void TearDown() override {
        // A step left over means that an expected window never opened. A test that accepts this
        // calls dropUnusedSteps() first.
        for (auto& [name, queue] : steps)
            EXPECT_TRUE(queue.empty()) << queue.size() << " unused step(s) for " << name;
        // The reactions hold a pointer to this fixture, so they must go before it does.
        headlessClearReactions();
        headlessClearScript();
        if (window) DestroyWindow(window);
        app().mainWindow = 0;
        ScratchDir::TearDown();
    }

    // ---- What the player will do, in order, for each kind of window.
    void answer(int button) {
        steps["Quberon"].push_back([this, button](HWND box) { pressBoxButton(box, button); });
    }
    void chooseName(const char* dialog, const std::string& name) {
        // The name is copied into the step, which runs long after the caller's string may be gone.
        // OK is posted, not sent, so the reaction returns before the dialog acts on it.
        steps[dialog].push_back([name](HWND d) {
            SetDlgItemText(d, FILE_NAME_BOX, name.c_str());
            PostMessage(d, WM_COMMAND, IDOK, 0);
        });
    }
    void cancelDialog(const char* dialog) {
        steps[dialog].push_back([](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); });
    }
    void inDialog(const char* dialog, Step step) { steps[dialog].push_back(std::move(step)); }
    void dropUnusedSteps() { steps.clear(); }

    // ---- What happened: each window as it opened, message boxes with their text.
    std::vector<std::string> seen;

    std::string title() {
        char text[256];
        GetWindowText(window, text, sizeof text);
        return text;
    }
    bool publicOfferingGrey() {
        return (GetMenuState(GetMenu(window), 402, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
    std::vector<uint8_t> gameBytes() {
        std::vector<uint8_t> bytes(SAVE_FILE_SIZE);
        std::memcpy(bytes.data(), &game, SAVE_FILE_SIZE);
        return bytes;
    }
    void setCompany(const char* name) {
        // Clears the whole field, so that no tail of a longer earlier name stays in the bytes that
        // gameBytes() compares. The name must fit with its terminator.
        std::memset(game.companyName, 0, sizeof game.companyName);
        std::strcpy(game.companyName, name);
    }

    HWND window = 0;

private:
    void pressBoxButton(HWND box, int button) {
        RECT r;
        ASSERT_TRUE(messageBoxButtonRect(box, button, &r)) << "no button " << button;
        headlessClick("Quberon", (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    void react(const std::string& name, HWND hwnd) {
        std::string entry = name;
        if (name == "Quberon") {
            char text[512] = "";
            messageBoxText(hwnd, text, sizeof text);
            entry = text;
        }
        seen.push_back(entry);
        auto& queue = steps[name];
        // The failure is recorded, but the window is still closed, as the command that opened it
        // would otherwise wait for ever. A box gets the first button it has of Cancel, No and OK.
        if (queue.empty()) {
            ADD_FAILURE() << "nothing scripted for " << entry;
            if (name != "Quberon") {
                PostMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
                return;
            }
            RECT r;
            for (int button : {IDCANCEL, IDNO, IDOK})
                if (messageBoxButtonRect(hwnd, button, &r)) return pressBoxButton(hwnd, button);
            return;
        }
        // The step leaves the queue before it runs, because it may open another window of the same
        // name or queue more steps.
        Step step = std::move(queue.front());
        queue.pop_front();
        step(hwnd);
    }

    std::map<std::string, std::deque<Step>> steps;
};
