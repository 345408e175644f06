// The pages of the help window, in the order of its list: how to play, written for this program,
// with parts of the game's own pictures. Each page names the dialogs whose F1 opens it.
#include <iterator>

#include "platform/resource.h"
#include "res/ids/help_topics.h"

namespace {

// Each row holds a page's id, its list title, its text and the dialogs that lead to it, separated
// by spaces, or nullptr where no dialog does, as for "Speeds". In the text "# " opens a heading,
// "- " a list item, "@FLOOR_PICT" a picture line, and a blank line parts paragraphs. Lines of
// source are joined by the compiler without a space, so each piece keeps its own trailing space or
// \n. The comma after the last piece matters most: without it "DIALOG_SETUP" would be glued to the
// end of the page and the last field left at its default, with no compile error.
const HelpTopicResource helpTopics[] = {
    {HELP_GOAL, "The goal",
     "# The goal\n\n"
     "You found a company in any year from 1901 and run it through the century's real economy. "
     "Your aim is to make the company worth as much as you can: its value stands in the box at "
     "the top of the main window.\n\n"
     "A click on the value box shows the hall of fame, the twenty most valuable companies played on "
     "this machine. Your company enters it with its value of the moment.\n\n"
     "The game ends when the company's value falls below zero: it is bankrupt. Running short of "
     "cash alone does not end it, but it costs interest and brings worried memos.\n\n"
     "New here? Read \"Your first year\" next.",
     "DIALOG_QUB_PEN DIALOG_STARTUP DIALOG_BANKRUPT"},

    {HELP_FIRST_YEAR, "Your first year",
     "# Your first year, step by step\n\n"
     "- Name the company, its product and its stock symbol in the setup dialog, choose the year "
     "and press \"Start Simulation\". The plans can wait: their first settings work.\n"
     "- Choose the seller tool and click an empty office: sellers bring in orders.\n"
     "- Place assemblers, who make the goods, and shippers, who deliver them. Keep the three in "
     "balance: goods nobody ordered pile up as stock, orders nobody can fill are lost.\n"
     "- Watch the supply and demand gauge below the tools. The left bar is what you can deliver "
     "(stock and this quarter's making), the right bar the orders. Keep them about level: add "
     "assemblers or shippers when the orders bar is higher, sellers when the supply bar is.\n"
     "- Then add managers: they keep everyone working well. Without enough managers every "
     "office works less.\n"
     "- Open the statements (the dollar button) at the end of each quarter to see what the "
     "company earns and what it holds.\n\n"
     "@FLOOR_PICT 1 21 40 218\n\n"
     "The tools, from the top: dismiss, zoom, and the manager's, seller's, assembler's and "
     "shipper's offices; below them the supply and demand gauge.",
     "DIALOG_SETUP"},

    {HELP_TOOLS, "Tools and buttons",
     "# Tools and buttons\n\n"
     "@FLOOR_PICT 1 1 40 18\n\n"
     "- The dollar button opens the financial statements of the year so far.\n"
     "- The screen button opens the memos your staff send. It blinks when mail waits.\n"
     "- The pointing hand dismisses: click an office to empty it.\n"
     "- The magnifying glass looks into an office and shows how hard its people work.\n"
     "- The four people are the offices you can open: manager, seller, assembler and shipper. "
     "Choose one, then click an empty office on the floor plan.\n"
     "- The small arrows by the elevator go one floor up or down; a click on a storey of the "
     "tower on the right goes straight to it. \"Expand Office\" in the Events menu adds a floor, "
     "at no cost.\n"
     "- The date at the top shows the year and the quarter; the value box the company's value.\n\n"
     "Rest the pointer on any of them for a moment and a hint says what it is, with the figures "
     "of the moment. Extras > Hints turns the hints off and on.",
     "DIALOG_ZOOM"},

    {HELP_BUSINESS_PLAN, "The business plan",
     "# The business plan\n\n"
     "The plan's bars change the company the moment they move; there is nothing to confirm.\n\n"
     "# Demographics: who you sell to\n\n"
     "- Age Range: the two bars set the youngest and the oldest buyer you aim at. A wide range "
     "reaches more people.\n"
     "- Income Level: the buyers' wealth. Aiming low reaches more people.\n"
     "- Education: the schooling of your buyers; low reaches more people.\n\n"
     "# Production Costs: how you make it\n\n"
     "- Materials and Labor: how each unit's cost is split between them; moving one moves the "
     "other. More labor means fewer units for the same money.\n"
     "- Technology: the equipment you buy each quarter. It makes assemblers produce more, and "
     "it adds to the furniture and equipment on the balance sheet.\n"
     "- Research: spending on the product. It keeps competitors away, and it costs a share of "
     "the year's sales.\n\n"
     "# World Events: how your sales follow the economy\n\n"
     "Recession, Boom, War and Inflation set how orders rise (right) or fall (left) when that "
     "event is under way. The economist tells you what the economy is doing.",
     "BUSINESS_PLAN"},

    {HELP_MARKETING_PLAN, "The marketing plan",
     "# The marketing plan\n\n"
     "- Sales, Public Relations, Market Research and Advertising share the company's selling "
     "effort: each bar counts against the sum of the four. Advertising is paid for every quarter.\n"
     "- Sales: how you sell, by mail order, through dealers or through outside agents.\n"
     "- Advertising: radio, print media and direct mail each make advertising reach further "
     "(television only from 1950). Each costs more, too.\n"
     "- Position: what buyers know you for. Quality counts your staff's skill, Price a low "
     "margin, Service how well orders are served, Features your market research. Together with "
     "your reputation it makes the company's image, which the PR agent shows.",
     "MARKET_PLAN"},

    {HELP_FINANCIAL_PLAN, "The financial plan",
     "# The financial plan\n\n"
     "- Gross Margin: your price over the cost of a unit. A high margin earns more on each sale "
     "but brings fewer orders and more competition.\n"
     "- Insurance: liability insurance pays for lawsuits, property insurance for fire and stolen "
     "stock, interruption insurance for the sales lost while a disaster stops the company.\n"
     "- Receivables: the days your buyers take to pay. Longer terms tie up cash.\n"
     "- Payables: the days you take to pay your suppliers. Longer terms keep cash in hand.\n"
     "- Payroll Taxes: keep this bar at the far left. Held-back taxes above the lowest steps are "
     "found by a tax audit, and the company is closed for them.\n"
     "- Credit Limit: how much the bank lends against your stock, receivables and equipment. "
     "Credit costs interest at the prime rate.\n"
     "- Compensation: the pay of managers, of skilled (sellers) and unskilled staff (assemblers "
     "and shippers), and their benefits, below or above the going rate. Low pay saves money but "
     "can bring a strike.",
     "FINANCIAL_PLAN"},

    {HELP_ADVISORS, "The advisors",
     "# The advisors\n\n"
     "Each advisor looks at the company for you, gives a piece of advice and closes by itself "
     "after a while; a click or Escape closes it at once.\n\n"
     "- The accountant: the current ratio (what you own against what you owe soon), your "
     "productivity and the company's controls. An embezzler shows here first.\n"
     "- The economist: the prime rate, unemployment, inflation and the size of the market, "
     "with bars for the state of the economy.\n"
     "- The lawyer: the lawsuits pending against the company, by kind, in thousands.\n"
     "- The PR agent: the market, your share of it, the competition and your image.",
     "DIALOG_ACCT DIALOG_ECON DIALOG_LAWYER DIALOG_PR_AGENT"},

    {HELP_MONEY, "Money",
     "# Money\n\n"
     "- Value: what the company is worth: what it owns less what it owes, with its earnings "
     "counted in. It is worked out at the end of every quarter.\n"
     "- Cash: the money in hand. It is what is left when the stock, the receivables and the "
     "equipment are paid for; a company can show negative cash and go on.\n"
     "- The statements (the dollar button) show the year so far: sales, costs and profit, and "
     "the balance sheet. They start again every year. Figures are in thousands of dollars; a "
     "figure in parentheses is negative.\n"
     "- Bankruptcy: when the value falls below zero at a quarter's end, the company closes. "
     "Losses, lawsuits and disasters without insurance are the usual causes.\n"
     "- Extras > History shows the company's quarters as charts; Extras > Export History "
     "writes them to a file a spreadsheet reads.",
     "DIALOG_FINANCE DIALOG_HISTORY"},

    {HELP_MEMOS, "Memos and news",
     "# Memos and news\n\n"
     "Your staff write memos when something needs you: too few managers, too much stock, cash "
     "running short. The memo button blinks while mail waits; a click reads it.\n\n"
     "The newspaper brings the news of the world and of your company. Memos and newspapers "
     "close by themselves, or at a click or Escape.",
     "DIALOG_MEMO DLG_HEADLINES"},

    {HELP_EVENTS, "Events and fires",
     "# Events and fires\n\n"
     "Now and then something happens to the company: a scandal, a lawsuit, an embezzler, a "
     "strike, a tax audit, a fire or a bomb. Insurance pays for some of them.\n\n"
     "- Fire: the burning floor shows flames and the pointer becomes an extinguisher. Go to "
     "that floor and click the burning offices again and again until every flame is out; "
     "offices that burn down are lost with their staff.\n"
     "- Strike: staff paid too little for what the company earns stop working for a while. "
     "Raise the pay in the financial plan.\n"
     "- Tax audit: held-back payroll taxes close the company.\n"
     "- Embezzler: the accountant reports missing money; zoom into the offices to find the "
     "thief and dismiss him.\n\n"
     "The Events menu can start each of them at will, and \"No Events\" stops them all.",
     "DIALOG_STRIKE DIALOG_AUDIT"},

    {HELP_PUBLIC, "Going public",
     "# Going public and splits\n\n"
     "After three profitable years, \"Public Offering\" in the Events menu becomes available: "
     "the company sells shares on the stock market, and its value is then the price of a share "
     "times the shares. A company founded with the stock picture in the setup dialog can go "
     "public by itself when the time comes.\n\n"
     "A public company shows its share price on the ticker. When the price climbs high, the "
     "shares are split two for one: each share is worth half, and there are twice as many.",
     nullptr},

    {HELP_SPEEDS, "Speeds",
     "# Speeds\n\n"
     "The Speed menu sets how long a quarter lasts:\n\n"
     "- Pause: the clock stops; nothing happens until you choose a speed.\n"
     "- Slow: 15-second quarters.\n"
     "- Medium: 30-second quarters.\n"
     "- Fast: 45-second quarters. \"Fast\" gives you the most time per quarter: the name is the "
     "game's own, kept as it always was. Choose Slow to see the years go by quickest.\n\n"
     "Hold Tab in the main window to run the quarters eight times as fast.",
     nullptr},

    {HELP_SAVING, "Saving",
     "# Saving, autosave and resume\n\n"
     "- File > Save keeps the company in a file of its own; File > Open takes one back.\n"
     "- The game also saves itself at the end of every quarter, in a ring of autosaves kept in "
     "your data folder; the oldest is replaced by the newest.\n"
     "- Extras > Load Autosave (or the Autosaves button of File > Open) lists them, newest "
     "first, with the company, its date, its value and when it was written; Open takes one back "
     "as an untitled company. A damaged one is shown grey and cannot be opened.\n"
     "- File > Quit asks whether to save first.",
     "FILEOPEN FILESAVE DIALOG_LOAD_AUTOSAVE"},

    {HELP_CHALLENGES, "Challenges",
     "# Challenges\n\n"
     "Extras > Challenges offers games with a goal and a deadline beside the open game: found a "
     "company in the challenge's year and reach its goal in time.\n\n"
     "- Start founds a new company in the chosen challenge; the setup shows its fixed year (and "
     "any other fixed choice) greyed.\n"
     "- The line right of the value shows the goal and the time left. The goal is judged at the "
     "end of every quarter.\n"
     "- Reaching the goal, or missing it, ends the challenge with a notice; the company plays on "
     "as an open game. The best result of each challenge is kept and shown in the list.\n"
     "- A saved game keeps its challenge beside it and comes back in it.",
     "DIALOG_CHALLENGES DIALOG_CHALLENGE_WON DIALOG_CHALLENGE_LOST"},

    {HELP_KEYS, "Keys",
     "# Keys\n\n"
     "- F1: this help, at the page of the window you are in.\n"
     "- Alt and a letter opens a menu; the arrows move in it; Enter chooses.\n"
     "- Tab, held in the main window: quarters run eight times as fast.\n"
     "- In dialogs: Tab moves between controls, Enter presses the default button, Escape "
     "closes every window that also closes at a click.\n"
     "- In the plans: the arrow keys move the chosen bar, Page Up and Page Down in larger steps.\n"
     "- Alt+Enter or F11: full screen and back.\n"
     "- Ctrl+Plus and Ctrl+Minus: a larger or smaller window.\n"
     "- Ctrl+M: sound off and on.",
     nullptr},
};

}  // namespace

// The table has internal linkage, so this call is the one way its pages leave the file. The texts
// repeat facts that the hints state too: quarters of 15, 30 and 45 seconds, Tab running them eight
// times as fast, and "Expand Office" as the name of a menu item. A change to one of these has to
// be made in both tables, and in the menu where a label is quoted. Page titles are quoted as well:
// "The goal" sends the reader to "Your first year" by name.
void registerHelpTopicTable() {
    // std::size takes the number of rows from the array's type, 15 here, so a page added above is
    // counted without another edit. It needs the array itself; a plain pointer to the rows would
    // not compile. The table has static storage duration, so its address stays valid for as long
    // as the program runs, well after this function has returned.
    registerHelpTopics(helpTopics, std::size(helpTopics));
}
