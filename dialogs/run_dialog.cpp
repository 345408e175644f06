// Running a dialog: a procedure instance for the call, the custom-control library's modal entry,
// and the instance freed again; and the heartbeat stopped around it.
#include "dialogs/run_dialog.h"

#include "platform/win16.h"

AppContext& app() {
    static AppContext context;
    return context;
}

DialogsState& dialogsState() {
    static DialogsState state;
    return state;
}

int16_t runDialog(const char* templateName, HWND owner, DLGPROC_FN procedure) {
    FARPROC instance = MakeProcInstance(reinterpret_cast<FARPROC>(procedure), app().instance);
    const int result = BWCCDialogBox(app().instance, templateName, owner, instance);
    FreeProcInstance(instance);
    return static_cast<int16_t>(result);
}

void stopHeartbeat() {
    KillTimer(app().mainWindow, HEARTBEAT_TIMER);
}

void startHeartbeat() {
    SetTimer(app().mainWindow, HEARTBEAT_TIMER, HEARTBEAT_MS, nullptr);
}
