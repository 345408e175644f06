// What the occupant of an office says in the zoom view, by how the workload sits with them.
#include <iterator>

#include "platform/resource.h"

namespace {

const StringResource remarkStrings[] = {
    {13201, "I'm Innocent!"},
    {13202, "With this much work, I need help."},
    {13203, "It's a cushy job, but I'm bored."},
    {13204, "I'm looking for a new job."},
    {13205, "The stress is killing me."},
    {13206, "It's a pleasure to work here."},
};

}  // namespace

void registerStringsRemarks() {
    registerStrings(remarkStrings, std::size(remarkStrings));
}
