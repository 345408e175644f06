// The simulation's notifications and the calls that raise them when they are connected.
#include "sim/notify.h"

#include "sim/events.h"
#include "sim/fire.h"

// Forwards the simulation's events through one table of function pointers, which starts all null,
// so each raiser tests its pointer before calling.
SimNotifications simNotify = {};

// A null `area` still goes through; only a zero window stops the call.
void notifyRepaint(HWND window, const RECT* area) {
    if (window && simNotify.repaint) simNotify.repaint(window, area);
}

void notifyEnableCommand(HWND window, int command, bool enabled) {
    if (window && simNotify.enableCommand) simNotify.enableCommand(window, command, enabled);
}

void notifyCheckCommand(HWND window, int command, bool checked) {
    if (window && simNotify.checkCommand) simNotify.checkCommand(window, command, checked);
}

void notifySound(SimSound sound) {
    if (simNotify.playSound) simNotify.playSound(sound);
}

void notifyFireOut(int floor) {
    if (simNotify.fireOut) simNotify.fireOut(floor);
}

// A connected hook replaces advanceFire(), so it must advance the fire itself.
void fireStepNotified() {
    if (simNotify.fireStep)
        simNotify.fireStep();
    else
        advanceFire();
}

// Either branch runs alone; a connected hook must also carry out the company side.
void terroristAttackNotified() {
    if (simNotify.terroristAttack)
        simNotify.terroristAttack();
    else
        terroristAttackCompany();
}
