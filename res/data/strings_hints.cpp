// The hover hints of the main window and the plans: what a place is and does, with the live
// figures filled in where "{1}", "{2}", ... stand.
#include <iterator>

#include "platform/resource.h"
#include "res/ids/strings_hints.h"

namespace {

// The numbers in braces belong to each string alone. In HINT_OFFICE_PLACE {1} is the kind, {2} the
// pay and {3} the rent, while HINT_OFFICE_PLACE_ASSEMBLER has the rent as {1}: it needs "an" for
// its article and names no sum for pay, which goes into the unit cost. HINT_SPEED_ and HINT_KIND_
// strings have no closing period, so they fit inside a sentence. Bar hints are a base plus an
// offset, with the bar's name before the line break and the explanation after it. Offsets don't
// follow the plan's reading order: Labor is 6, Technology 7, Materials 8.
const StringResource hintStrings[] = {
    {HINT_FINANCE, "Financial statements: this year's income and balance sheet so far."},
    {HINT_MEMOS, "Memos from your staff. The button blinks while mail waits."},
    {HINT_VALUE, "Company value {1}\n{2} since {3}\nClick for the hall of fame."},
    {HINT_VALUE_CAUSE, "The largest cause: {1}, {2}."},
    {HINT_VALUE_FIRST, "Company value {1}\nIt changes at the end of each quarter.\nClick for the hall of fame."},
    {HINT_DATE, "{1}, {2} Quarter. Speed: {3}.\nHold Tab to run quarters eight times as fast."},
    {HINT_GAUGE, "Supply and demand this quarter\nSupply (stock and making): {1}\nOrders: {2}\nKeep the two bars about level."},
    {HINT_TOOL_DISMISS, "Dismiss: click an office to empty it."},
    {HINT_TOOL_ZOOM, "Zoom: click an office to look inside and see how hard its people work."},
    {HINT_TOOL_MANAGER, "Manager's office: managers keep everyone working well. You have {1}."},
    {HINT_TOOL_SELLER, "Seller's office: sellers bring in the orders. You have {1}."},
    {HINT_TOOL_ASSEMBLER, "Assembler's office: assemblers make the goods. You have {1}."},
    {HINT_TOOL_SHIPPER, "Shipper's office: shippers deliver the orders. You have {1}."},
    {HINT_FLOOR_UP, "One floor up (floor {1} of {2})."},
    {HINT_FLOOR_DOWN, "One floor down (floor {1} of {2})."},
    {HINT_ELEVATOR, "The elevator: the arrows beside it go one floor up or down."},
    {HINT_TOWER, "Your tower, {1} floors. Click a storey to go to that floor.\nEvents > Expand Office adds one."},
    {HINT_OFFICE_DISMISS, "{1}'s office. A click dismisses the {1}."},
    {HINT_OFFICE_ZOOM, "{1}'s office. A click looks inside."},
    {HINT_OFFICE_TAKEN, "{1}'s office: taken. Dismiss it first to open a {2}'s office here."},
    {HINT_OFFICE_PLACE, "Empty office. A click opens a {1}'s office:\nabout {2} a quarter in pay, and {3} in rent."},
    {HINT_OFFICE_PLACE_ASSEMBLER, "Empty office. A click opens an assembler's office:\npay counted in the cost of each unit, and {1} a quarter in rent."},
    {HINT_OFFICE_EMPTY, "Empty office. Choose a manager, seller, assembler or shipper tool to open one."},
    {HINT_OFFICE_FIRE, "This floor is burning! Click the burning offices to spray them."},
    {HINT_SPEED_PAUSE, "Pause"},
    {HINT_SPEED_SLOW, "Slow, 15-second quarters"},
    {HINT_SPEED_MEDIUM, "Medium, 30-second quarters"},
    {HINT_SPEED_FAST, "Fast, 45-second quarters"},
    {HINT_KIND_MANAGER, "manager"},
    {HINT_KIND_SELLER, "seller"},
    {HINT_KIND_ASSEMBLER, "assembler"},
    {HINT_KIND_SHIPPER, "shipper"},
    {HINT_PLAN_BAR, "{1}: {2} ({3})\n{4}"},
    {HINT_FIRST_TITLE, "Your first company"},
    {HINT_FIRST_TEXT, "1. Choose the seller tool and click an empty office.\n"
                      "2. Add assemblers and shippers; keep the gauge's bars level.\n"
                      "3. Add managers as the staff grows.\n"
                      "Press F1 at any time for help. Rest the pointer on anything to learn what it is."},
    {HINT_BUSINESS_BARS + 2, "Youngest buyer\nThe youngest age you sell to. A wide range reaches more people."},
    {HINT_BUSINESS_BARS + 3, "Oldest buyer\nThe oldest age you sell to. A wide range reaches more people."},
    {HINT_BUSINESS_BARS + 4, "Income Level\nThe buyers' wealth. Aiming lower reaches more people."},
    {HINT_BUSINESS_BARS + 5, "Education\nThe buyers' years of school. Aiming lower reaches more people."},
    {HINT_BUSINESS_BARS + 6, "Labor\nThe share of labor in a unit's cost; Materials takes the rest. More labor, fewer units."},
    {HINT_BUSINESS_BARS + 7, "Technology\nEquipment bought each quarter: assemblers make more, and it costs money."},
    {HINT_BUSINESS_BARS + 8, "Materials\nThe share of materials in a unit's cost; Labor takes the rest."},
    {HINT_BUSINESS_BARS + 9, "Research\nKeeps competitors away; costs a share of the year's sales."},
    {HINT_BUSINESS_BARS + 10, "Recession\nRight: orders rise in a recession; left: they fall."},
    {HINT_BUSINESS_BARS + 11, "Boom\nRight: orders rise in a boom; left: they fall."},
    {HINT_BUSINESS_BARS + 12, "War\nRight: orders rise in wartime; left: they fall."},
    {HINT_BUSINESS_BARS + 13, "Inflation\nRight: orders rise with inflation; left: they fall."},
    {HINT_MARKETING_BARS + 2, "Sales\nThe sellers' share of the selling effort."},
    {HINT_MARKETING_BARS + 3, "Public Relations\nThe share of the effort spent on the company's name."},
    {HINT_MARKETING_BARS + 4, "Market Research\nThe share spent learning what buyers want."},
    {HINT_MARKETING_BARS + 5, "Advertising\nThe share spent on advertising, paid every quarter."},
    {HINT_FINANCIAL_BARS + 5, "Gross Margin\nYour price over a unit's cost. Higher: more per sale, fewer orders."},
    {HINT_FINANCIAL_BARS + 6, "Receivables\nDays your buyers take to pay. Longer terms tie up cash."},
    {HINT_FINANCIAL_BARS + 7, "Payables\nDays you take to pay suppliers. Longer terms keep cash in hand."},
    {HINT_FINANCIAL_BARS + 8, "Payroll Taxes\nTaxes held back. Above 5 a tax audit closes the company."},
    {HINT_FINANCIAL_BARS + 9, "Credit Limit\nHow much the bank lends against stock, receivables and equipment."},
    {HINT_FINANCIAL_BARS + 10, "Management\nManagers' pay against the going rate."},
    {HINT_FINANCIAL_BARS + 11, "Skilled\nSellers' pay against the going rate."},
    {HINT_FINANCIAL_BARS + 12, "Unskilled\nAssemblers' and shippers' pay against the going rate. Too low brings strikes."},
    {HINT_FINANCIAL_BARS + 13, "Benefits\nEveryone's benefits against the going rate."},
};

}  // namespace

// The three groups of bar hints use offsets 2 to 13 for the business plan, 2 to 5 for marketing
// and 5 to 13 for the financial plan. Each base therefore needs that much room before the next id
// in use: a string numbered HINT_BUSINESS_BARS + 13 or less, but from + 2 up, would share its id
// with a bar. Whoever adds a bar at the end of a group has to check the ids that follow it. The
// offsets skipped at the start of each group have no string here.
void registerStringsHints() {
    // The count is that of rows, 60 here, and not the highest id: the ids have gaps, such as the
    // first offsets of each bar group. The array lives as long as the program, so the address
    // handed over does not go stale.
    registerStrings(hintStrings, std::size(hintStrings));
}
