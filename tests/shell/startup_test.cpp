// The start-up sequence run from the entry procedure: the start-up picture, the setup dialog's
// defaults and typed values, the way to the plans and back, and the main window it ends in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "files/hall_of_fame.h"
#include "shell/globals.h"
#include "shell_harness.h"
#include "sim/game_state.h"

namespace {

// Runs the program from its entry procedure under queued input, then checks what it left in the
// global record. Clicks, keys and callbacks are queued before runProgram(), which plays them while
// the program's own dialogs run. A dialog is gone once the run returns, so callbacks copy its
// texts and styles into locals that are compared afterwards. Each script ends in
// closeWithoutSaving(), without which the main window would keep the run from returning.
class Startup : public ::testing::Test {
protected:
    void SetUp() override { freshProgram(); }
};

TEST_F(Startup, SetupShowsTheNewCompany) {
    std::string year, company, symbol, product;
    closeStartupPicture();
    headlessCall([&] {
        HWND dialog = headlessFindWindow("DIALOG_SETUP");
        year = itemText(dialog, 8);
        company = itemText(dialog, 5);
        symbol = itemText(dialog, 6);
        product = itemText(dialog, 7);
    });
    clickUnits("DIALOG_SETUP", SETUP_START);
    closeWithoutSaving();
    EXPECT_EQ(runProgram(), 0);
    // The box's text carries four blanks after the year and the comparison includes them; the
    // record holds the plain number.
    EXPECT_EQ(year, "1901    ");
    EXPECT_EQ(company, "");
    EXPECT_EQ(symbol, "");
    EXPECT_EQ(product, "");
    EXPECT_EQ(int32_t{game.year}, 1901);
}

TEST_F(Startup, TypedValuesReachTheRecord) {
    std::string symbolShown;
    closeStartupPicture();
    headlessType("DIALOG_SETUP", "Acme Widgets");  // the company box has the focus
    retype("DIALOG_SETUP", SETUP_SYMBOL, "acme");
    retype("DIALOG_SETUP", SETUP_PRODUCT, "Gizmo");
    retype("DIALOG_SETUP", SETUP_YEAR, "1950");
    // Read before the Start click, so "ACME" shows that the capitals already stand in the box and
    // do not first appear in the record.
    headlessCall([&] { symbolShown = itemText(headlessFindWindow("DIALOG_SETUP"), 6); });
    clickUnits("DIALOG_SETUP", SETUP_START);
    closeWithoutSaving();
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(symbolShown, "ACME");
    EXPECT_STREQ(game.companyName, "Acme Widgets");
    EXPECT_STREQ(game.stockSymbol, "ACME");
    EXPECT_STREQ(game.productName, "Gizmo");
    EXPECT_EQ(int32_t{game.year}, 1950);
}

// Text that is no number and numbers below 1901 both fall back to 1901: "19x5" and the empty box
// as well as "1899", "0" and "-500". "19501" gives 1950, so a fifth digit does not count.
TEST_F(Startup, YearsThatAreNotLaterNumbersGive1901) {
    const struct {
        const char* typed;
        int32_t year;
    } cases[] = {
        {"1899", 1901}, {"19x5", 1901}, {"1950", 1950}, {"abcd", 1901}, {"", 1901},
        {"2024", 2024}, {"19501", 1950}, {"-500", 1901}, {"9999", 9999}, {"0", 1901},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // SetUp ran once for the whole test, but each case is a full run of the program, so the
        // record left by the case before is wiped here.
        freshProgram();
        closeStartupPicture();
        retype("DIALOG_SETUP", SETUP_YEAR, c.typed);
        headlessKey("DIALOG_SETUP", VK_RETURN);
        closeWithoutSaving();
        EXPECT_EQ(runProgram(), 0);
        EXPECT_EQ(int32_t{game.year}, c.year);
    }
}

// Company and product keep 15 characters, blanks included, and the symbol 4: "Consolidated Am" is
// 12 + 1 + 2. The company is also read from the box before the start, which shows that the cut is
// made there already.
TEST_F(Startup, TextBeyondTheLimitsIsCut) {
    std::string companyShown;
    closeStartupPicture();
    headlessType("DIALOG_SETUP", "Consolidated Amalgamated Holdings");
    retype("DIALOG_SETUP", SETUP_SYMBOL, "abcdefgh");
    retype("DIALOG_SETUP", SETUP_PRODUCT, "Extraordinarily Long Product");
    headlessCall([&] { companyShown = itemText(headlessFindWindow("DIALOG_SETUP"), 5); });
    headlessKey("DIALOG_SETUP", VK_RETURN);
    closeWithoutSaving();
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(companyShown, "Consolidated Am");
    EXPECT_STREQ(game.companyName, "Consolidated Am");
    EXPECT_STREQ(game.stockSymbol, "ABCD");
    EXPECT_STREQ(game.productName, "Extraordinarily");
}

// The setup dialog and the plans alternate until "Start Simulation"; Escape in the setup dialog
// asks for the business plan, Escape in a plan does nothing, and a name typed before a plan button
// is shown again when the setup dialog comes back, and reaches the record at the start.
TEST_F(Startup, SetupLoopVisitsThePlans) {
    std::vector<std::string> opened;
    std::vector<std::string> namesShown;
    for (const char* name : {"DIALOG_SETUP", "BUSINESS_PLAN", "MARKET_PLAN", "FINANCIAL_PLAN"}) {
        // The callback outlives its loop pass, so it takes `name` by value, while the run fills
        // the two vectors by reference. It runs at each opening, when the company box must already
        // hold its text.
        headlessOnWindow(name, [&opened, &namesShown, name](HWND dialog) {
            opened.push_back(name);
            if (std::string(name) == "DIALOG_SETUP") namesShown.push_back(itemText(dialog, 5));
        });
    }
    closeStartupPicture();
    headlessType("DIALOG_SETUP", "Kept");
    headlessKey("DIALOG_SETUP", VK_ESCAPE);
    headlessKey("BUSINESS_PLAN", VK_ESCAPE);
    headlessKey("BUSINESS_PLAN", VK_RETURN);
    clickUnits("DIALOG_SETUP", SETUP_MARKETING);
    headlessKey("MARKET_PLAN", VK_RETURN);
    clickUnits("DIALOG_SETUP", SETUP_FINANCIAL);
    headlessKey("FINANCIAL_PLAN", VK_RETURN);
    clickUnits("DIALOG_SETUP", SETUP_BUSINESS);
    headlessKey("BUSINESS_PLAN", VK_RETURN);
    clickUnits("DIALOG_SETUP", SETUP_START);
    closeWithoutSaving();
    EXPECT_EQ(runProgram(), 0);
    const std::vector<std::string> expected = {
        "DIALOG_SETUP", "BUSINESS_PLAN", "DIALOG_SETUP", "MARKET_PLAN", "DIALOG_SETUP",
        "FINANCIAL_PLAN", "DIALOG_SETUP", "BUSINESS_PLAN", "DIALOG_SETUP"};
    EXPECT_EQ(opened, expected);
    // Setup opens once at first and once after each of the four plan visits, hence five names; the
    // first was noted before anything was typed. Asserting the size keeps the indexes below in
    // range.
    ASSERT_EQ(namesShown.size(), 5u);
    EXPECT_EQ(namesShown[1], "Kept");
    EXPECT_EQ(namesShown[4], "Kept");
    EXPECT_STREQ(game.companyName, "Kept");
}

TEST_F(Startup, FinancingPictures) {
    // 99 cannot come out of BS_TYPEMASK, which keeps values up to 15, so a callback that never ran
    // fails the checks. Starting from 0 would hide that, as BS_PUSHBUTTON is 0.
    DWORD houseFirst = 99, stockFirst = 99, houseAgain = 99, houseAtOnce = 99, stockAtOnce = 99;
    auto style = [](int id) {
        return GetWindowLong(GetDlgItem(headlessFindWindow("DIALOG_SETUP"), id), GWL_STYLE) &
               BS_TYPEMASK;
    };
    closeStartupPicture();
    headlessCall([&] {
        houseFirst = style(9);
        stockFirst = style(10);
    });
    clickUnits("DIALOG_SETUP", SETUP_HOUSE);
    headlessCall([&] {  // the frame moves to the chosen picture as soon as it is clicked
        houseAtOnce = style(9);
        stockAtOnce = style(10);
    });
    // The detour through a plan closes the setup dialog and opens it again, so the style read next
    // shows that the choice outlives the dialog.
    clickUnits("DIALOG_SETUP", SETUP_FINANCIAL);
    headlessKey("FINANCIAL_PLAN", VK_RETURN);
    headlessCall([&] { houseAgain = style(9); });
    clickUnits("DIALOG_SETUP", SETUP_START);
    closeWithoutSaving();
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(houseFirst, static_cast<DWORD>(BS_PUSHBUTTON));
    EXPECT_EQ(stockFirst, static_cast<DWORD>(BS_DEFPUSHBUTTON));  // a new company: stock
    EXPECT_EQ(houseAtOnce, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(stockAtOnce, static_cast<DWORD>(BS_PUSHBUTTON));
    EXPECT_EQ(houseAgain, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(game.homeFinancing, 1);
    EXPECT_EQ(game.stockFinancing, 0);
}

TEST_F(Startup, StartupPictureClosesByItselfAfterTenSeconds) {
    DWORD opened = 0, closed = 0;
    headlessOnWindow("DIALOG_STARTUP", [&](HWND) { opened = headlessNow(); }, 1);
    // Nothing clicks the picture here, so the opening of the setup dialog stands for the moment it
    // closed.
    headlessOnWindow("DIALOG_SETUP", [&](HWND) { closed = headlessNow(); }, 1);
    headlessKey("DIALOG_SETUP", VK_RETURN);
    closeWithoutSaving();
    EXPECT_EQ(runProgram(), 0);
    EXPECT_GE(closed - opened, 10000u);
    EXPECT_LT(closed - opened, 10500u);
}

// 1024000 bytes free is still enough and one byte less is not, so the limit itself counts as
// enough memory.
TEST_F(Startup, FreeMemoryDecidesLowMemory) {
    const struct {
        DWORD bytes;
        int16_t low;
    } cases[] = {{1024000, 0}, {1023999, 1}, {64u << 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Must come before headlessSetFreeMemory, since it resets the layer; it also clears the
        // lowMemory flag of the case before.
        freshProgram();
        headlessSetFreeMemory(c.bytes);
        closeStartupPicture();
        headlessKey("DIALOG_SETUP", VK_RETURN);
        closeWithoutSaving();
        EXPECT_EQ(runProgram(), 0);
        EXPECT_EQ(pictures().lowMemory, c.low);
    }
}

// A second copy uses the class of the first and starts with its own new company.
TEST_F(Startup, SecondCopyStartsAfresh) {
    closeStartupPicture();
    headlessType("DIALOG_SETUP", "First");
    headlessKey("DIALOG_SETUP", VK_RETURN);
    closeWithoutSaving();
    EXPECT_EQ(runProgram(), 0);
    EXPECT_STREQ(game.companyName, "First");

    // No freshProgram() here: the record still holds "First", so the empty box must be the
    // program's own doing. The "?" makes a callback that never ran fail.
    std::string nameShown = "?";
    closeStartupPicture();
    headlessCall([&] { nameShown = itemText(headlessFindWindow("DIALOG_SETUP"), 5); });
    headlessKey("DIALOG_SETUP", VK_RETURN);
    closeWithoutSaving();
    char commandLine[] = "SAVED.QUB";
    // The second argument is the previous instance, which is nonzero on 16-bit Windows when
    // another copy is running; runProgram() passes 0.
    EXPECT_EQ(WinMain(1, 1, commandLine, SW_SHOWNORMAL), 0);
    EXPECT_EQ(nameShown, "");
}

}  // namespace
