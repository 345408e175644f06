// The senders and messages of the department memos.
#include <iterator>

#include "platform/resource.h"
#include "res/ids/strings_memos.h"

namespace {

// Five senders come first, then nine messages. The table doesn't pair them, so which department
// signs a message is not settled here. The texts have no places for figures and are complete as
// they stand. The workers' trouble has two separate strings, one for the threat and one for the
// strike itself, so the two stages need their own ids.
const StringResource memoStrings[] = {
    {MEMO_FROM_CONTROLLER, "Controller"},
    {MEMO_FROM_PERSONNEL, "Personnel Department"},
    {MEMO_FROM_SHIPPING, "Shipping Clerk"},
    {MEMO_FROM_PRODUCTION, "Production Manager"},
    {MEMO_FROM_MARKETING, "VP Marketing"},
    {MEMO_OUT_OF_CASH, "We're almost out of cash."},
    {MEMO_SELLERS_UNHAPPY, "The Sellers are demanding higher pay."},
    {MEMO_WORKERS_THREATEN, "The Assemblers and Shippers are threatening to strike."},
    {MEMO_WORKERS_ON_STRIKE, "The Assemblers and Shippers are on strike."},
    {MEMO_MANAGERS_UNHAPPY, "The Managers are very unhappy with their wages."},
    {MEMO_SHORT_OF_STOCK, "We don't have enough inventory to meet the orders."},
    {MEMO_STOCK_FOR_A_YEAR, "We have enough inventory to last a year."},
    {MEMO_SHORT_OF_SHIPPING, "There are more orders than we can ship."},
    {MEMO_SELLERS_OVERRUN, "The Sellers can't take all the orders."},
};

}  // namespace

// Senders and messages go in with one call, so a memo's two halves are registered together.
void registerStringsMemos() {
    // The array's own type gives the count, 14 here, so a new sender or message needs only its row
    // and its id.
    registerStrings(memoStrings, std::size(memoStrings));
}
