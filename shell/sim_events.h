// The shell's listener of the simulation's events: each event mapped to the main window (the
// areas to repaint, the menu items to grey or check), to the building view's pictures and to the
// sound effects. prepareGame installs it; a test may install one derived from it, to hear an event
// and still have the program's answer, and put the program's back afterwards.
#pragma once

#include "sim/listener.h"

class ShellListener : public SimListener {
public:
    void figuresChanged() override;
    void dateChanged() override;
    void gaugesMoved(double stockPercent, double ordersPercent) override;
    void officeChanged(int floor, int slot) override;
    void floorChanged(int from, int to) override;
    void buildingGrew() override;
    void offeringAvailable(bool available) override;
    void eventsEnabled(bool enabled) override;
    void sound(SimSound sound) override;
    void fireStepped(const FireChange* changes, int count) override;
    void fireOut(int floor) override;
    void terroristArrives() override;
    void terroristWalks(int leg) override;
    void officeAttacked(int slot, int kind, int furnishing) override;
    void terroristLeaves() override;
    void strikeStarted() override;
    // The year's statements, modal over the main window.
    void yearClosing() override;
    void challengeChanged() override;
};

// The program's listener, the one prepareGame installs.
ShellListener& shellListener();
