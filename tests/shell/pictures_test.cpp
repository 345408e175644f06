// The program's screens held still as expected images, each reached the way a player reaches it:
// the start-up picture, the setup dialog and the three plans, the six menus of a new company's
// main window, and the main window of an eighteen-floor tower with offices of every kind, on fire,
// after the terrorist's walk, and of a public company with the ticker running.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "platform/menus.h"
#include "shell_harness.h"
#include "tests/support/expected_image.h"

namespace {

constexpr UINT FIRE_COMMAND = 403, TERRORIST_COMMAND = 405;

// Pictures taken while the program runs, compared once it has ended.
struct Pictures {
    std::map<std::string, HeadlessImage> taken;

    // The client area of the dialog `name` (open by then), `delayMs` from now.
    void dialogLater(const std::string& name, const std::string& picture, DWORD delayMs = 300) {
        headlessCall([this, name, picture] { taken[picture] = headlessCapture(headlessFindWindow(name), true); }, delayMs);
    }

    // The whole main window, menu bar and frame included, `delayMs` from now.
    void mainWindowLater(const std::string& picture, DWORD delayMs) {
        headlessCall([this, picture] { taken[picture] = headlessCapture(app().mainWindow, false); }, delayMs);
    }

    void expectAll(size_t count) {
        EXPECT_EQ(taken.size(), count);
        for (const auto& [name, image] : taken) expectImage(image, name);
    }
};

// Starts the program and makes the company "Acme Widgets" in the setup dialog.
void startAcmeWidgets() {
    freshProgram();
    closeStartupPicture();
    retype("DIALOG_SETUP", SETUP_COMPANY, "Acme Widgets");
    headlessKey("DIALOG_SETUP", VK_RETURN);
}

// Once the main window is up: the running company changed by `edit` and opened as a saved game.
void openEditedCompany(const std::string& name, std::function<void(GameState&)> edit) {
    headlessCall([name, edit] {
        GameState changed = game;
        edit(changed);
        uint8_t bytes[SAVE_FILE_SIZE];
        encodeGameState(changed, bytes);
        ASSERT_TRUE(openSavedGame(std::string(QUBERON_ACTUAL_DIR) + "/" + name + ".QUB", bytes));
    });
}

void endProgram() {
    headlessCall([] { DestroyWindow(app().mainWindow); });
    EXPECT_EQ(runProgram(), 0);
}

void placeOffice(GameState& state, int floor, int slot, int kind) {
    state.offices[floor][slot] = {int16_t(1 + (slot + floor) % 3), int16_t(kind), 0, 0};
    state.staffCount[kind] = state.staffCount[kind] + 1;
}

// The ground floor full: four offices of each kind.
void furnishGroundFloor(GameState& state) {
    for (int slot = 0; slot < SLOTS_PER_FLOOR; ++slot) placeOffice(state, 0, slot, slot % 4);
}

TEST(Pictures, StartupSetupPlansAndMenus) {
    Pictures pictures;
    freshProgram();
    pictures.dialogLater("DIALOG_STARTUP", "startup");
    closeStartupPicture();
    headlessType("DIALOG_SETUP", "Acme Widgets");
    pictures.dialogLater("DIALOG_SETUP", "setup", 0);
    const std::pair<UnitRect, const char*> plans[] = {
        {SETUP_BUSINESS, "BUSINESS_PLAN"}, {SETUP_MARKETING, "MARKET_PLAN"}, {SETUP_FINANCIAL, "FINANCIAL_PLAN"}};
    for (const auto& [button, plan] : plans) {
        clickUnits("DIALOG_SETUP", button);
        pictures.dialogLater(plan, std::string("plan_") + plan);
        headlessKey(plan, VK_RETURN);
    }
    headlessType("DIALOG_SETUP", "Acme Widgets");  // a plan button drops what was typed
    clickUnits("DIALOG_SETUP", SETUP_START);
    pictures.mainWindowLater("main_new_company", 300);
    for (char menu : {'F', 'P', 'A', 'E', 'S', 'X'}) {
        headlessKey(MAIN_TITLE, UINT(menu), HEADLESS_ALT, 300);
        headlessCall([&pictures, menu] {
            ASSERT_EQ(menuOpenWindow(), app().mainWindow) << menu;
            pictures.taken[std::string("menu_") + menu] = headlessCapture(app().mainWindow, false);
            closeMenus();
        }, 200);
    }
    endProgram();
    pictures.expectAll(12);
}

TEST(Pictures, EighteenFloorsWithEveryOfficeKind) {
    Pictures pictures;
    startAcmeWidgets();
    openEditedCompany("tower", [](GameState& state) {
        state.topFloor = FLOOR_COUNT - 1;
        for (int floor = 0; floor < FLOOR_COUNT; ++floor)
            for (int slot = 0; slot < SLOTS_PER_FLOOR; slot += floor == 0 ? 1 : 3) placeOffice(state, floor, slot, (slot + floor) % 4);
    });
    pictures.mainWindowLater("main_eighteen_floors", 500);
    endProgram();
    pictures.expectAll(1);
}

TEST(Pictures, AFloorOnFireAndTheFloorAfterTheTerroristsWalk) {
    Pictures pictures;
    startAcmeWidgets();
    openEditedCompany("fire", furnishGroundFloor);
    headlessMenuCommand(MAIN_TITLE, FIRE_COMMAND, 100);
    pictures.mainWindowLater("main_fire", 3000);
    endProgram();

    startAcmeWidgets();
    openEditedCompany("terrorist", furnishGroundFloor);
    headlessMenuCommand(MAIN_TITLE, TERRORIST_COMMAND, 100);
    pictures.mainWindowLater("main_after_terrorist", 3000);
    endProgram();
    pictures.expectAll(2);
}

TEST(Pictures, APublicCompanyWithTheTickerRunning) {
    Pictures pictures;
    startAcmeWidgets();
    openEditedCompany("public", [](GameState& state) {
        furnishGroundFloor(state);
        state.isPublic = 1;
        state.sharePrice = 23.75f;
        state.sharesOutstanding = 100000;
        std::strcpy(state.stockSymbol, "ACME");
    });
    pictures.mainWindowLater("main_public_ticker", 4000);
    endProgram();
    pictures.expectAll(1);
}

}  // namespace
