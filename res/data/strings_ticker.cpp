// The symbols of the invented companies quoted on the stock ticker.
#include <iterator>

#include "platform/resource.h"

namespace {

const StringResource tickerStrings[] = {
    {12700, "UNTY"}, {12701, "FMTC"}, {12702, "MIRA"}, {12703, "FZOP"}, {12704, "APXP"},
    {12705, "HERB"}, {12706, "CERD"}, {12707, "GNLF"}, {12708, "CAUS"}, {12709, "HMLY"},
    {12710, "SZLV"}, {12711, "TCHM"}, {12712, "SAVF"}, {12713, "MILC"}, {12714, "RBDP"},
    {12715, "MLDS"}, {12716, "SLDG"}, {12717, "CHMC"}, {12718, "GRBL"}, {12719, "INDG"},
};

}  // namespace

void registerStringsTicker() {
    registerStrings(tickerStrings, std::size(tickerStrings));
}
