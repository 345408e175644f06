// The help as the player meets it: the Help menu's pages, F1 in the main window and in every kind
// of dialog opening that dialog's page, the pages held as expected images, and Escape closing
// every dialog that closes at a click (the plans, which close only on "Done", stay open).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "platform/help.h"
#include "platform/resource.h"
#include "res/ids/help_topics.h"
#include "res/ids/menu_main.h"
#include "res/register.h"
#include "shell/globals.h"
#include "shell_harness.h"
#include "tests/support/expected_image.h"
#include "tests/support/scratch_dir.h"
#include "sim/game_state.h"

namespace {

// Every page the menu names exists; every dialog template's F1 finds a page; every template a
// page names exists, and so does every picture it shows.
TEST(HelpPages, CoverTheMenuEveryDialogAndTheirPictures) {
    registerGameResources();
    ASSERT_GT(helpTopicCount(), 10u);
    EXPECT_NE(findHelpTopic(HELP_HOW_TO_PLAY), nullptr);
    EXPECT_NE(findHelpTopic(HELP_KEYS), nullptr);
    std::set<std::string> names;
    for (size_t i = 0; i < helpTopicCount(); ++i) {
        const HelpTopicResource* t = helpTopicAt(i);
        SCOPED_TRACE(t->name);
        EXPECT_TRUE(names.insert(t->name).second) << "two pages of one name";
        ASSERT_NE(t->title, nullptr);
        ASSERT_NE(t->text, nullptr);
        EXPECT_GT(std::strlen(t->text), 100u);
        std::string text = t->text;
        for (size_t at = text.find("\n@"); at != std::string::npos; at = text.find("\n@", at + 1)) {
            std::string picture = text.substr(at + 2, text.find_first_of(" \n", at + 2) - at - 2);
            EXPECT_NE(findBitmap(picture.c_str()), nullptr) << picture;
        }
        std::string dialogs = t->dialogs ? t->dialogs : "";
        for (size_t at = 0; at < dialogs.size();) {
            size_t end = dialogs.find(' ', at);
            if (end == std::string::npos) end = dialogs.size();
            std::string name = dialogs.substr(at, end - at);
            if (!name.empty()) {
                EXPECT_NE(findDialogTemplate(name.c_str()), nullptr) << name;
            }
            at = end + 1;
        }
    }
    for (size_t i = 0; i < dialogTemplateCount(); ++i) {
        const DialogTemplate* d = dialogTemplateAt(i);
        if (d->name == nullptr) continue;
        const HelpTopicResource* page = helpTopicForDialog(d->name);
        EXPECT_NE(page, nullptr) << d->name << " has no help page";
        if (page) {
            EXPECT_EQ(findHelpTopic(page->name), page);
        }
    }
}

// The running program with a new company, paused.
void newCompany() {
    freshProgram();
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessMenuCommand(MAIN_TITLE, CMD_SPEED_PAUSE, 300);
}

void endProgram() {
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);
}

HeadlessImage helpImage() { return headlessCapture(openHelpWindow(), false); }

TEST(HelpWindow, HowToPlayAndTheNextPagesByTheKeyboard) {
    newCompany();
    std::vector<HeadlessImage> pages;
    std::vector<std::string> names;
    headlessMenuCommand(MAIN_TITLE, CMD_HELP_HOW_TO_PLAY);
    headlessCall([&] {
        names.push_back(helpWindowTopic() ? helpWindowTopic() : "");
        pages.push_back(helpImage());
    });
    headlessKey("", VK_DOWN);  // the topic list has the focus
    headlessCall([&] {
        names.push_back(helpWindowTopic() ? helpWindowTopic() : "");
        // The first year is longer than the page: it scrolls, and no further than its end, where
        // the picture of the tools stands.
        EXPECT_GT(helpPageHeight(), 250);
        int most = scrollHelpPage(100000);
        EXPECT_GT(most, 0);
        EXPECT_LT(most, helpPageHeight());
    });
    headlessCall([&] { pages.push_back(helpImage()); }, 100);
    headlessKey("", VK_TAB);   // to the page, whose Home key scrolls back to the top
    headlessKey("", VK_HOME);
    headlessCall([&] { EXPECT_EQ(scrollHelpPage(-1), 0); });
    headlessKey("", VK_ESCAPE);
    headlessCall([] { EXPECT_EQ(openHelpWindow(), 0u); });
    // F1 in the main window opens how to play too.
    headlessKey(MAIN_TITLE, VK_F1);
    headlessCall([&] { names.push_back(helpWindowTopic() ? helpWindowTopic() : ""); });
    headlessKey("", VK_RETURN);  // Close is the default button
    headlessMenuCommand(MAIN_TITLE, CMD_HELP_KEYS);
    headlessCall([&] { names.push_back(helpWindowTopic() ? helpWindowTopic() : ""); });
    headlessKey("", VK_ESCAPE);
    endProgram();
    const std::vector<std::string> expected = {HELP_GOAL, HELP_FIRST_YEAR, HELP_HOW_TO_PLAY, HELP_KEYS};
    EXPECT_EQ(names, expected);
    ASSERT_EQ(pages.size(), 2u);
    expectImage(pages[0], "help_goal");
    expectImage(pages[1], "help_first_year");
}

TEST(HelpWindow, F1InAPlanOpensItsPage) {
    newCompany();
    HeadlessImage page;
    std::string name;
    headlessMenuCommand(MAIN_TITLE, CMD_PLAN_FINANCIAL);
    headlessKey("FINANCIAL_PLAN", VK_F1);
    headlessCall([&] {
        name = helpWindowTopic() ? helpWindowTopic() : "";
        page = helpImage();
    });
    headlessKey("", VK_ESCAPE);
    headlessKey("FINANCIAL_PLAN", VK_RETURN);
    endProgram();
    EXPECT_EQ(name, HELP_FINANCIAL_PLAN);
    expectImage(page, "help_financial_plan");
}

// Every topic stands whole in the list at the window's size: the last ("Keys", opened from the
// menu) is shown without the list scrolling away from the first, and so is every other.
TEST(HelpWindow, TheWholeTopicListIsInView) {
    newCompany();
    int count = 0;
    std::vector<int> tops;
    auto topIndex = [&] {
        HWND list = GetFocus();  // the topic list has the focus when the window opens
        count = int(SendMessage(list, LB_GETCOUNT, 0, 0));
        tops.push_back(int(SendMessage(list, LB_GETTOPINDEX, 0, 0)));
    };
    headlessMenuCommand(MAIN_TITLE, CMD_HELP_KEYS);
    headlessCall(topIndex);
    headlessKey("", VK_HOME);
    headlessCall(topIndex);
    headlessKey("", VK_END);
    headlessCall(topIndex);
    headlessKey("", VK_ESCAPE);
    endProgram();
    EXPECT_EQ(count, int(helpTopicCount()));
    EXPECT_EQ(tops, (std::vector<int>{0, 0, 0}));
}


// The zoom view closes when any key comes up: the release of the Escape that closed the help.
struct DialogCase {
    const char* name;
    std::function<void()> open;
    const char* page;
    bool closesOnEscape;
    bool closesOnAnyKey = false;
};

class EscapeAndF1 : public ScratchDir {};  // the hall of fame writes its file where the game runs

TEST_F(EscapeAndF1, EveryKindOfDialog) {
    auto menu = [](UINT id) { return [id] { headlessMenuCommand(MAIN_TITLE, id); }; };
    auto click = [](int x, int y) { return [x, y] { headlessClick(MAIN_TITLE, x, y); }; };
    const DialogCase cases[] = {
        {"DIALOG_ACCT", menu(CMD_ADVISOR_ACCOUNTANT), HELP_ADVISORS, true},
        {"DIALOG_ECON", menu(CMD_ADVISOR_ECONOMIST), HELP_ADVISORS, true},
        {"DIALOG_LAWYER", menu(CMD_ADVISOR_LAWYER), HELP_ADVISORS, true},
        {"DIALOG_PR_AGENT", menu(CMD_ADVISOR_PR_AGENT), HELP_ADVISORS, true},
        {"DIALOG_FINANCE", click(10, 29), HELP_MONEY, true},
        {"DIALOG_MEMO",
         [] {
             headlessCall([] { game.workersOnJob = 0; });  // a strike: its memo waits
             headlessClick(MAIN_TITLE, 31, 29);
         },
         HELP_MEMOS, true},
        {"DLG_HEADLINES", menu(CMD_EVENT_SCANDAL), HELP_MEMOS, true},
        {"DIALOG_ZOOM",
         [] {
             headlessClick(MAIN_TITLE, 69, 69);  // a manager's office in slot 0
             headlessClick(MAIN_TITLE, 31, 49);  // the zoom tool
             headlessMouseDown(MAIN_TITLE, 69, 69, 300);  // the view closes when a button comes up
         },
         HELP_TOOLS, true, true},
        {"DIALOG_QUB_PEN", click(240, 30), HELP_GOAL, true},
        {"DIALOG_AUDIT", menu(CMD_EVENT_TAX_AUDIT), HELP_EVENTS, true},
        {"BUSINESS_PLAN", menu(CMD_PLAN_BUSINESS), HELP_BUSINESS_PLAN, false},
        {"MARKET_PLAN", menu(CMD_PLAN_MARKETING), HELP_MARKETING_PLAN, false},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        newCompany();
        std::string page;
        bool openAfterEscape = true, helpClosed = false;
        HWND dialog = 0;
        c.open();
        headlessKey(c.name, VK_F1);
        headlessCall([&] {
            page = helpWindowTopic() ? helpWindowTopic() : "";
            dialog = headlessFindWindow(c.name);
        });
        headlessKey("", VK_ESCAPE);
        headlessCall([&] { helpClosed = openHelpWindow() == 0 && IsWindow(dialog) != c.closesOnAnyKey; });
        if (!c.closesOnAnyKey) headlessKey(c.name, VK_ESCAPE);
        // The memos come one after another: the one Escape closed is gone.
        headlessCall([&] { openAfterEscape = IsWindow(dialog) != 0; }, 200);
        if (!c.closesOnEscape) {
            headlessKey(c.name, VK_RETURN);  // "Done", or "Start Simulation"
        }
        endProgram();
        EXPECT_EQ(page, c.page);
        EXPECT_TRUE(helpClosed);
        EXPECT_EQ(openAfterEscape, !c.closesOnEscape);
    }
}

}  // namespace
