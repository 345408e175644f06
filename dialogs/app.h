// The program's application context (its instance and its main window, which every dialog is run
// with and the scene draws into; WinMain and the main window's creation fill it in), and the
// dialogs' own run-time state.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct AppContext {
    HINSTANCE instance = 0;  // passed to every dialog and resource call
    HWND mainWindow = 0;     // the main window; 0 until it is created
    uint32_t heartbeatTicksRun = 0;  // heartbeat ticks since the main window was created
};

// The program's one application context.
AppContext& app();

// What the dialogs keep between their messages and their callers: the setup dialog's answer, the
// memo and the advice being shown, whether an advisor's bars have risen.
constexpr int MEMO_SENDER_SIZE = 256;
constexpr int MEMO_MESSAGE_SIZE = 256;
constexpr int ADVICE_TEXT_SIZE = 4 * 255 + 1;
struct DialogsState {
    int16_t setupChoice = 1;  // 0 start the simulation, 1 business, 2 marketing, 3 financial plan
    char memoSender[MEMO_SENDER_SIZE] = "";
    char memoMessage[MEMO_MESSAGE_SIZE] = "";
    char adviceText[ADVICE_TEXT_SIZE] = "";
    int16_t dialogAnimationDone = 0;
};
// The dialogs' one state.
DialogsState& dialogsState();
