// The connections the shell makes at start-up: the simulation's listener (the main window, its
// menu, the building view and the sound effects, the year end's statements) and the dialogs' host
// (the release of the program's resources before the bankruptcy notice ends it, the export of the
// history into the saved-games folder, the picture of its chart).
#include "shell/startup.h"

#include "dialogs/host.h"
#include "dialogs/app.h"
#include "files/history_file.h"
#include "files/picture_file.h"
#include "res/register.h"
#include "shell/sim_events.h"
#include "shell/wndproc.h"

namespace {

struct ShellDialogHost : DialogHost {
    void releaseProgram() override { releaseProgramResources(); }
    void exportHistory(HWND owner) override { ::exportHistory(app().instance, owner); }
    void saveHistoryPicture(HWND owner, int chart, int span) override {
        ::saveHistoryPicture(app().instance, owner, HistoryChart(chart), HistorySpan(span));
    }
};

}  // namespace

void prepareGame() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    registerGameResources();
    installSimListener(&shellListener());
    static ShellDialogHost host;
    installDialogHost(&host);
}
