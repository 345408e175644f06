// The connections the shell makes at start-up: the simulation's notifications to the window, the
// menu, the building view and the sound effects; the year end to the statements dialog; the
// bankruptcy notice to the release of the program's resources; the fire to its pictures.
#include "shell/startup.h"

#include "dialogs/finance.h"
#include "dialogs/notices.h"
#include "platform/win16.h"
#include "res/register.h"
#include "shell/wndproc.h"
#include "sim/clock.h"
#include "sim/notify.h"
#include "sound/effects.h"
#include "view/fire.h"
#include "view/scene.h"
#include "view/terrorist.h"

namespace {

void repaint(HWND window, const RECT* area) { InvalidateRect(window, area, FALSE); }

void enableCommand(HWND window, int command, bool enabled) {
    EnableMenuItem(GetMenu(window), command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void checkCommand(HWND window, int command, bool checked) {
    CheckMenuItem(GetMenu(window), command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void playSound(SimSound sound) {
    switch (sound) {
    case SimSound::STRIKE: playStrike(); break;
    case SimSound::FIRE_ALARM: playFireAlarm(); break;
    case SimSound::TERRORIST: playTerrorist(); break;
    case SimSound::GUNFIRE: playGunfire(); break;
    case SimSound::EXPLOSION: playExplosion(); break;
    case SimSound::GOTCHA: playGotcha(); break;
    case SimSound::TAX_OFFICE: playTaxOffice(); break;
    }
}

// The burnt-out floor's storey on the building shows the fire no more.
void repaintFloorAfterFire(int floor) {
    if (mainWindow && floor >= 0 && floor < FLOOR_RECT_COUNT) InvalidateRect(mainWindow, &floorRects[floor], FALSE);
}

}  // namespace

void prepareGame() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    registerGameResources();
    simNotify = SimNotifications{repaint, enableCommand, checkCommand, playSound,
                                 fireStep, repaintFloorAfterFire, terroristAttack};
    showYearEndStatements = showYearEndFinancialStatements;
    releaseProgramOnBankruptcy = releaseProgramResources;
    connectFireView();
}
