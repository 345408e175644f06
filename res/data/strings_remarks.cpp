// What the occupant of an office says in the zoom view, by how the workload sits with them.
#include <iterator>

#include "platform/resource.h"
#include "res/ids/strings_remarks.h"

namespace {

const StringResource remarkStrings[] = {
    {REMARK_INNOCENT, "I'm Innocent!"},
    {REMARK_NEED_HELP, "With this much work, I need help."},
    {REMARK_BORED, "It's a cushy job, but I'm bored."},
    {REMARK_NEW_JOB, "I'm looking for a new job."},
    {REMARK_STRESS, "The stress is killing me."},
    {REMARK_PLEASURE, "It's a pleasure to work here."},
};

}  // namespace

void registerStringsRemarks() {
    registerStrings(remarkStrings, std::size(remarkStrings));
}
