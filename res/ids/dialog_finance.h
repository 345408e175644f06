// Control ids of "DIALOG_FINANCE", the financial statements: the picture of the two sheets, the
// figures of the income statement (1 to 11) and those of the balance sheet (21 to 31).
#pragma once

enum : int {
    FINANCE_SHEETS_PICTURE = 801,
    // The income statement, top to bottom.
    FINANCE_SALES = 1,
    FINANCE_COST_OF_GOODS = 2,
    FINANCE_SELLING = 3,
    FINANCE_SHIPPING = 4,
    FINANCE_GROSS_PROFIT = 5,
    FINANCE_MANAGEMENT = 6,
    FINANCE_RENT = 7,
    FINANCE_DEPRECIATION = 8,
    FINANCE_INTEREST = 9,
    FINANCE_OTHER_EXPENSE = 10,
    FINANCE_NET_PROFIT = 11,
    // The balance sheet, top to bottom.
    FINANCE_CASH = 21,
    FINANCE_RECEIVABLES = 22,
    FINANCE_INVENTORY = 23,
    FINANCE_EQUIPMENT = 24,
    FINANCE_TOTAL_ASSETS = 25,
    FINANCE_PAYABLES = 26,
    FINANCE_CREDIT_LINE = 27,
    FINANCE_CAPITAL = 28,
    FINANCE_RETAINED_EARNINGS = 29,
    FINANCE_PROFIT_YTD = 30,
    FINANCE_TOTAL_LIABILITIES = 31,
};
