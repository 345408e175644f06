// The financial statements: the year's income statement beside the balance sheet, in thousands
// of dollars. Shown at every year end and by the statement button of the main window.
#pragma once

#include <cstdint>

#include "platform/types.h"

constexpr UINT FINANCE_CLOSE_MS = 20000;

// Brings accounts receivable, accounts payable and cash up to date in the record.
void refreshBalanceSheet();
// The statements dialog's procedure.
BOOL FINANCEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Runs "DIALOG_FINANCE" modally over `owner`. The caller stops the heartbeat around it when the
// call does not come from within a tick.
void showFinancialStatements(HWND owner);
// The same at the year's end, when the record's year has already moved on to the next.
void showYearEndFinancialStatements(HWND owner);
// The year the statements cover, as their title bands show it.
int32_t statementsYear();
