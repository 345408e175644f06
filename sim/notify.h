// What the simulation makes visible, raised as notifications: the shell connects them to the main
// window, its menu, the building view and the sound effects at start-up. A notification that is
// not connected does nothing (the fire and the attack then run their company side alone), so the
// simulation runs the same with or without a window.
#pragma once

#include "platform/types.h"

// The sound effects the company's events call for.
enum class SimSound { STRIKE, FIRE_ALARM, TERRORIST, GUNFIRE, EXPLOSION, GOTCHA, TAX_OFFICE };

struct SimNotifications {
    // Figures shown in `area` of `window` changed: repaint them without erasing (nullptr: the whole
    // client area).
    void (*repaint)(HWND window, const RECT* area);
    // A menu command of `window` becomes available or grey, checked or unchecked.
    void (*enableCommand)(HWND window, int command, bool enabled);
    void (*checkCommand)(HWND window, int command, bool checked);
    void (*playSound)(SimSound sound);
    // One step of the fire, drawn on the building when its floor is shown.
    void (*fireStep)();
    // The fire went out on `floor`: its storey on the building is to be repainted.
    void (*fireOut)(int floor);
    // The terrorist's walk through the current floor, attacking the offices as he passes.
    void (*terroristAttack)();
};
extern SimNotifications simNotify;

// Raising them. The window ones do nothing for window 0, as the callers pass 0 for "no window".
void notifyRepaint(HWND window, const RECT* area);
void notifyEnableCommand(HWND window, int command, bool enabled);
void notifyCheckCommand(HWND window, int command, bool checked);
void notifySound(SimSound sound);
void notifyFireOut(int floor);
// One step of the fire: the view's when connected, otherwise the fire advances unseen.
void fireStepNotified();
// The terrorist attack: the view's walk when connected, otherwise the company side at once.
void terroristAttackNotified();
