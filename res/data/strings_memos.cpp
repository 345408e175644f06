// The senders and messages of the department memos.
#include <iterator>

#include "platform/resource.h"

namespace {

// Supplies memo texts in two number ranges, 1 to 5 for senders and 341 to 349 for messages,
// registered together as one table. The entries do not link a message to its sender, so that
// pairing has to be made by whoever looks them up.
const StringResource memoStrings[] = {
    {1, "Controller"},
    {2, "Personnel Department"},
    {3, "Shipping Clerk"},
    {4, "Production Manager"},
    {5, "VP Marketing"},
    {341, "We're almost out of cash."},
    {342, "The Sellers are demanding higher pay."},
    {343, "The Assemblers and Shippers are threatening to strike."},
    {344, "The Assemblers and Shippers are on strike."},
    {345, "The Managers are very unhappy with their wages."},
    {346, "We don't have enough inventory to meet the orders."},
    {347, "We have enough inventory to last a year."},
    {348, "There are more orders than we can ship."},
    {349, "The Sellers can't take all the orders."},
};

}  // namespace

void registerStringsMemos() {
    registerStrings(memoStrings, std::size(memoStrings));
}
