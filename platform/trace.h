// Lines for a script that watches the real program: what happened, in the program's own words,
// one line each ("clock: quarter 3 of 1902", "office: opened on floor 1, slot 5", "menu: open").
// The SDL backend writes them to stderr when QUBERON_TRACE is set; elsewhere they go nowhere.
#pragma once

void traceLine(const char* text);
