// The hover hints of the main window and the plans: what a place is and does, with the live
// figures filled in where "{1}", "{2}", ... stand.
#include <iterator>

#include "platform/resource.h"
#include "res/ids/strings_hints.h"

namespace {

const StringResource hintStrings[] = {
    {HINT_FINANCE, "Financial statements: this year's income and balance sheet so far."},
    {HINT_MEMOS, "Memos from your staff. The button blinks while mail waits."},
    {HINT_VALUE, "Company value {1}\n{2} since {3}\nClick for the hall of fame."},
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
};

}  // namespace

void registerStringsHints() {
    registerStrings(hintStrings, std::size(hintStrings));
}
