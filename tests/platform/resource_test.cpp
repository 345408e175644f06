// The resource registry's lookups: by number and by name they find what a search of every
// registered entry in order finds, names compare without case, and a table registered after a
// lookup is found by the next one.
#include <gtest/gtest.h>

#include <strings.h>

#include <string>

#include "platform/resource.h"

namespace {

// Gives the whole entry, or null when no entry has the number; where several share it, the lowest
// index wins.
const StringResource* firstStringInOrder(int id) {
    for (size_t i = 0; i < stringCount(); ++i)
        if (stringAt(i)->id == id) return stringAt(i);
    return nullptr;
}

// Entries without a name are passed over before strcasecmp, which must not be given a null
// pointer.
const BitmapResource* firstBitmapInOrder(const char* name) {
    for (size_t i = 0; i < bitmapCount(); ++i)
        if (bitmapAt(i)->name != nullptr && strcasecmp(bitmapAt(i)->name, name) == 0) return bitmapAt(i);
    return nullptr;
}

const BitmapResource* firstBitmapInOrder(int id) {
    for (size_t i = 0; i < bitmapCount(); ++i)
        if (bitmapAt(i)->id == id) return bitmapAt(i);
    return nullptr;
}

TEST(ResourceLookup, EveryStringOfTheProgramIsFoundAsASearchInOrderFindsIt) {
    ASSERT_GT(stringCount(), 100u);
    for (size_t i = 0; i < stringCount(); ++i) {
        int id = stringAt(i)->id;
        // The number came from the table, so the search cannot give null here. The texts are
        // compared as pointers, not by their characters.
        ASSERT_EQ(findString(id), firstStringInOrder(id)->text) << "string " << id;
    }
    // Only presence is compared, so the check holds whether or not the program has these numbers.
    for (int id : {-1, 19000, 19920, 65535}) {
        EXPECT_EQ(findString(id) == nullptr, firstStringInOrder(id) == nullptr) << id;
    }
}

TEST(ResourceLookup, EveryBitmapIsFoundByItsNameInAnyCaseAndByItsNumber) {
    ASSERT_GT(bitmapCount(), 10u);
    for (size_t i = 0; i < bitmapCount(); ++i) {
        const BitmapResource* b = bitmapAt(i);
        if (b->name != nullptr) {
            // Expects the first entry of that name rather than b itself, as a name may occur
            // twice.
            EXPECT_EQ(findBitmap(b->name), firstBitmapInOrder(b->name)) << b->name;
            std::string lower = b->name;
            for (char& c : lower) c = char(tolower((unsigned char)c));
            EXPECT_EQ(findBitmap(lower.c_str()), firstBitmapInOrder(b->name)) << lower;
        }
        // Number 0 is left out because findBitmap(0) must give null, while the search in order
        // would return an entry whose id is 0.
        if (b->id != 0) {
            EXPECT_EQ(findBitmap(b->id), firstBitmapInOrder(b->id)) << b->id;
        }
    }
    EXPECT_EQ(findBitmap(0), nullptr);
    EXPECT_EQ(findBitmap("NO_SUCH_PICTURE"), nullptr);
    // The cast picks the lookup by name, so this tries a null name, not number 0 again.
    EXPECT_EQ(findBitmap(static_cast<const char*>(nullptr)), nullptr);
}

TEST(ResourceLookup, ATableRegisteredAfterALookupIsFoundAndTheFirstEntryOfANumberWins) {
    // Static, because the registry hands back the address of the registered entry itself, as the
    // last check shows.
    static const StringResource late[] = {{31001, "first"}, {31001, "second"}, {31002, "other"}};
    static const DialogTemplate lateDialog[] = {
        {"LATE_DIALOG", 0, 0, 0, 10, 10, 0, 0, nullptr, nullptr, nullptr, 0}};
    // Keeps its value when the test runs again in one process: the tables are then already
    // registered, so the dialog must be found at once and nothing is registered twice.
    static bool registered = false;
    EXPECT_EQ(findDialogTemplate("LATE_DIALOG") != nullptr, registered);
    if (!registered) {
        // This miss has to come before registering, so that a remembered failure would show below.
        EXPECT_EQ(findString(31001), nullptr);
        registerStrings(late, 3);
        registerDialogTemplates(lateDialog, 1);
        registered = true;
    }
    EXPECT_STREQ(findString(31001), "first");
    EXPECT_STREQ(findString(31002), "other");
    EXPECT_EQ(findDialogTemplate("late_dialog"), &lateDialog[0]);
}

}  // namespace
