// Control ids of "DIALOG_STARTUP" (the start-up picture) and "DIALOG_SETUP" (names, symbol, year,
// financing and the way to the plans; IDOK starts the simulation).
#pragma once

enum : int {
    STARTUP_PICTURE = 501,

    SETUP_BUSINESS_PLAN = 2,
    SETUP_MARKETING_PLAN = 3,
    SETUP_FINANCIAL_PLAN = 4,
    SETUP_COMPANY = 5,
    SETUP_SYMBOL = 6,
    SETUP_PRODUCT = 7,
    SETUP_YEAR = 8,
    SETUP_HOUSE = 9,
    SETUP_STOCK = 10,
    SETUP_PRODUCT_LABEL = 12,
};
