// Command ids of the main window's menu "MENU_MAIN", shared by its template, the main window's
// command dispatch, the Events commands of the simulation, the file commands and the tests.
#pragma once

enum : int {
    // File
    CMD_ABOUT = 100,
    CMD_NEW = 101,
    CMD_OPEN = 102,
    CMD_CLOSE = 103,
    CMD_SAVE = 104,
    CMD_SAVE_AS = 105,
    CMD_SETUP = 106,
    CMD_QUIT = 107,
    // Plans
    CMD_PLAN_BUSINESS = 201,
    CMD_PLAN_FINANCIAL = 202,
    CMD_PLAN_MARKETING = 203,
    // Advisors
    CMD_ADVISOR_ACCOUNTANT = 301,
    CMD_ADVISOR_ECONOMIST = 302,
    CMD_ADVISOR_LAWYER = 303,
    CMD_ADVISOR_PR_AGENT = 304,
    // Events
    CMD_EXPAND_OFFICE = 401,
    CMD_EVENT_PUBLIC_OFFERING = 402,
    CMD_EVENT_FIRE = 403,
    CMD_EVENT_EMBEZZLEMENT = 404,
    CMD_EVENT_TERRORIST = 405,
    CMD_EVENT_SCANDAL = 406,
    CMD_EVENT_TAX_AUDIT = 407,
    CMD_EVENT_NO_EVENTS = 408,
    // Speed
    CMD_SPEED_PAUSE = 501,
    CMD_SPEED_SLOW = 502,
    CMD_SPEED_MEDIUM = 503,
    CMD_SPEED_FAST = 504,
    // Extras
    CMD_EXTRAS_HISTORY = 601,
    CMD_EXTRAS_EXPORT_HISTORY = 602,
    CMD_EXTRAS_LOAD_AUTOSAVE = 610,
    CMD_EXTRAS_HINTS = 611,
    CMD_EXTRAS_CHALLENGES = 620,
    // Help
    CMD_HELP_HOW_TO_PLAY = 701,
    CMD_HELP_KEYS = 702,
};
