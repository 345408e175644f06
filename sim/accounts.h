// The quarterly accounts: one quarter of the model's rates booked into the year-to-date income
// statement, and the balance-sheet figures derived whenever a statement is shown.
#pragma once

// Books the quarter; may raise simRun().bankruptPending. Tells the listener the figures changed.
void runQuarterOperations();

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
