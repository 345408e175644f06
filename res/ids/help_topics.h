// Names of the help window's pages, shared by their table, the Help menu, F1 and the tests.
#pragma once

inline constexpr const char* HELP_GOAL = "HELP_GOAL";
inline constexpr const char* HELP_FIRST_YEAR = "HELP_FIRST_YEAR";
inline constexpr const char* HELP_TOOLS = "HELP_TOOLS";
inline constexpr const char* HELP_BUSINESS_PLAN = "HELP_BUSINESS_PLAN";
inline constexpr const char* HELP_MARKETING_PLAN = "HELP_MARKETING_PLAN";
inline constexpr const char* HELP_FINANCIAL_PLAN = "HELP_FINANCIAL_PLAN";
inline constexpr const char* HELP_ADVISORS = "HELP_ADVISORS";
inline constexpr const char* HELP_MONEY = "HELP_MONEY";
inline constexpr const char* HELP_MEMOS = "HELP_MEMOS";
inline constexpr const char* HELP_EVENTS = "HELP_EVENTS";
inline constexpr const char* HELP_PUBLIC = "HELP_PUBLIC";
inline constexpr const char* HELP_SPEEDS = "HELP_SPEEDS";
inline constexpr const char* HELP_SAVING = "HELP_SAVING";
inline constexpr const char* HELP_CHALLENGES = "HELP_CHALLENGES";
inline constexpr const char* HELP_KEYS = "HELP_KEYS";
// The page "&How to Play..." opens.
inline constexpr const char* HELP_HOW_TO_PLAY = HELP_GOAL;
