// The sound effects of the program. Each effect silences whatever plays, starts its wave file from
// beside the program, and falls back to voice notes (or silence) when the wave cannot be played.
// The effects marked "holds" return only when their wave has ended.
#pragma once

void playTheme();         // start-up and About picture
void playFireAlarm();     // a fire breaks out
void playStrike();        // a strike begins
void playClick();         // tool button, office placed, setup dialog button
void playStepClick();     // one door step of the elevator ride
void playElevator();      // holds: the elevator ride, then one step click
void playTaxOffice();     // after the audit notice, payroll taxes pass
void playGotcha();        // holds: after the audit notice, the audit ruins the company
void playDismissal();     // an office is dismissed
void playBankruptcy();    // before the bankruptcy notice
void playAudit();         // before the tax audit notice
void playSpray();         // a spray on the burning floor
void playHammer();        // holds: one hammer blow
void playChhhk();         // holds: one saw stroke
void playConstruction();  // holds: "Expand Office" adds a floor
void playTerrorist();     // holds: the terrorist arrives
void playGunfire();       // holds: an office is shot up
void playExplosion();     // holds: an office is bombed
