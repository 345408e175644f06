// What the program does with each of the simulation's events.
#include "shell/sim_events.h"

#include "dialogs/finance.h"
#include "dialogs/app.h"
#include "platform/win16.h"
#include "res/ids/menu_main.h"
#include "shell/mouse.h"
#include "sound/effects.h"
#include "view/fire.h"
#include "view/floors.h"
#include "view/scene.h"
#include "view/terrorist.h"

namespace {

// Repaints `area` of the main window without erasing (nullptr: the whole client area); nothing
// before the window exists.
void repaint(const RECT* area) {
    // In Windows a null window handle here would invalidate every window on the desktop, hence the
    // guard. The call only marks the area, so several events in one tick merge into a single
    // WM_PAINT.
    if (app().mainWindow) InvalidateRect(app().mainWindow, area, FALSE);
}

void enableCommand(int command, bool enabled) {
    if (app().mainWindow) EnableMenuItem(GetMenu(app().mainWindow), command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void checkCommand(int command, bool checked) {
    if (app().mainWindow) CheckMenuItem(GetMenu(app().mainWindow), command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

void ShellListener::figuresChanged() { repaint(&FIGURES_AREA); }

void ShellListener::dateChanged() { repaint(&DATE_AREA); }

// Unlike the figures and the date, the gauges go straight to the view with their new percentages.
void ShellListener::gaugesMoved(double stockPercent, double ordersPercent) { moveGauges(stockPercent, ordersPercent); }

void ShellListener::officeChanged(int floor, int slot) { showOfficeChange(floor, slot); }

void ShellListener::floorChanged(int from, int to) { showFloorChange(from, to); }

void ShellListener::buildingGrew() { showBuildingGrowth(); }

// Window creation greys this item, so it stays grey until this event reports an offering.
void ShellListener::offeringAvailable(bool available) { enableCommand(CMD_EVENT_PUBLIC_OFFERING, available); }

void ShellListener::eventsEnabled(bool enabled) {
    // The menu item states the opposite of the flag: it is checked when events are off.
    checkCommand(CMD_EVENT_NO_EVENTS, !enabled);
    // The loop relies on the event ids being consecutive; an id inserted between fire and tax
    // audit would be switched along with them.
    for (int id = CMD_EVENT_FIRE; id <= CMD_EVENT_TAX_AUDIT; ++id) enableCommand(id, enabled);
}

// A value without a case plays nothing.
void ShellListener::sound(SimSound sound) {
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

void ShellListener::fireStepped(const FireChange* changes, int count) { drawFireChanges(changes, count); }

// The burnt-out floor's storey on the building shows the fire no more.
void ShellListener::fireOut(int floor) {
    // The bounds are tested before the index, so a floor of -1 or one past the table repaints
    // nothing.
    if (floor >= 0 && floor < FLOOR_RECT_COUNT) repaint(&mainView().floorRects[floor]);
}

// The visit is drawn in stages: this begins the walk, terroristWalks draws one leg per call, and
// terroristLeaves ends it.
void ShellListener::terroristArrives() { beginTerroristWalk(); }

void ShellListener::terroristWalks(int leg) { walkTerroristLeg(leg); }

void ShellListener::officeAttacked(int slot, int kind, int furnishing) {
    showAttackedOffice(slot, kind, furnishing);
}

void ShellListener::terroristLeaves() { endTerroristWalk(); }

// A null area means the whole client area, so every part of the scene is redrawn.
void ShellListener::strikeStarted() { repaint(nullptr); }

// Being modal, the dialog holds up the simulation's call until the player closes it.
void ShellListener::yearClosing() { showYearEndFinancialStatements(app().mainWindow); }

void ShellListener::challengeChanged() { repaint(&CHALLENGE_LINE_AREA); }

// The object is built on the first call and lives until the program exits, so the pointer
// prepareGame installs stays valid.
ShellListener& shellListener() {
    static ShellListener listener;
    return listener;
}
