// The quarterly accounts: one quarter of the model's rates booked into the year-to-date income
// statement, and the balance-sheet figures derived whenever a statement is shown.
#pragma once

#include "platform/types.h"

// The client area of the main window that shows the company's figures.
constexpr RECT figuresArea = {90, 20, 330, 40};

// Books the quarter; may raise bankruptPending. Invalidates figuresArea of `window` (0 for none).
void runQuarterOperations(HWND window);

// The balance sheet as the statements show it, derived from the record without changing it.
struct BalanceSheet {
    float accountsReceivable;
    float accountsPayable;
    float inventoryValue;
    float creditLine;
    float cash;
    float furnitureAndEquipment;
    float assets;  // inventory value + receivables + cash + furniture and equipment
    float capital;
    float retainedEarnings;
    float profit;
    float liabilitiesAndEquity;  // payables + credit line + capital + retained earnings + profit
};
BalanceSheet deriveBalanceSheet();
