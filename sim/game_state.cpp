// The global game record, the new-game initialisation and the field table through which the
// record is encoded, decoded, checked and compared as the little-endian bytes of a saved game.
#include "sim/game_state.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "sim/challenge.h"
#include "sim/history.h"

// Holds the single game record and everything that treats it as bytes. A table describes each
// field by name, offset, type, count and range, and the encoder, decoder, validity checks and
// comparison are loops over that table which reach the fields through offsets and memcpy. A new
// field therefore needs a table entry as well as a member, or these loops pass over it. The
// new-game code instead assigns the global record directly: it clears the history and any
// challenge, resets the building and the finances, sets the plans, and last computes the figures
// that depend on the plans.
alignas(4) GameState game;

namespace {

// The member name supplies both the text and the offset, so a table entry cannot drift from the
// struct when fields move. The count is in elements, not bytes, and type and count must be kept in
// step with the member by hand.
#define FIELD(name, type, count, lo, hi, idx) \
    FieldInfo{#name, uint16_t(offsetof(GameState, name)), FieldType::type, uint16_t(count), lo, hi, idx}
// The true at the end sends the text through the terminator check; the bounds 0 and 255 are not
// consulted for text. floorLabel has no terminator, so it is listed through FIELD with false
// instead.
#define TEXT(name, size) FIELD(name, Text, size, 0, 255, true)
#define BYTES(name, size) FIELD(name, Byte, size, 0, 255, false)
#define INT16(name, lo, hi, idx) FIELD(name, Int16, 1, lo, hi, idx)
// With idx false the range is recorded in the table, but invalidGameStateFields does not enforce
// it.
#define PLAN(name, lo, hi) INT16(name, lo, hi, false)
#define FLAG(name) INT16(name, 0, 1, false)
// The zero bounds are no range: a real is checked for being finite, and its minValue and maxValue
// are not read here.
#define REAL(name) FIELD(name, Float32, 1, 0, 0, false)
#define REALS(name, n) FIELD(name, Float32, n, 0, 0, false)

std::vector<FieldInfo> buildFields() {
    return {
        TEXT(companyName, 255),
        TEXT(productName, 255),
        TEXT(stockSymbol, 255),
        BYTES(reserved765, 1),
        // The setup dialog starts every game from 1901; the year is shown and counted as at most
        // eight digits, which also keeps the year end's increment from overflowing.
        FIELD(year, Int32, 1, 1901, 99999999, true),
        INT16(profitableYears, 0, 32767, false),
        FIELD(floorLabel, Text, 2, 0, 255, false),
        INT16(topFloor, 0, FLOOR_COUNT - 1, true),
        INT16(speedLevel, 0, 3, true),
        INT16(currentFloor, 0, FLOOR_COUNT - 1, true),
        INT16(quarter, 1, 5, true),
        PLAN(ageRangeLow, 1, 100),
        PLAN(ageRangeHigh, 1, 100),
        PLAN(incomeLevel, 1, 100),
        PLAN(educationLevel, 0, 16),
        PLAN(laborShare, 1, 100),
        PLAN(technology, 1, 100),
        PLAN(materialsShare, 1, 100),
        PLAN(research, 1, 100),
        PLAN(recessionSensitivity, -10, 10),
        PLAN(boomSensitivity, -10, 10),
        PLAN(warSensitivity, -10, 10),
        PLAN(inflationSensitivity, -10, 10),
        PLAN(salesEffort, 1, 100),
        PLAN(publicRelations, 1, 100),
        PLAN(marketResearch, 1, 100),
        PLAN(advertising, 1, 100),
        FLAG(channelMailOrder),
        FLAG(channelDealer),
        FLAG(channelOutside),
        FLAG(positionQuality),
        FLAG(positionPrice),
        FLAG(positionService),
        FLAG(positionFeatures),
        FLAG(adRadio),
        FLAG(adTelevision),
        FLAG(adPrintMedia),
        FLAG(adDirectMail),
        FLAG(liabilityInsurance),
        FLAG(propertyInsurance),
        FLAG(interruptionInsurance),
        PLAN(grossMargin, 0, 100),
        PLAN(receivablesDays, 1, 200),
        PLAN(payablesDays, 1, 200),
        PLAN(payrollTaxes, 1, 200),
        PLAN(creditLimit, 0, 100),
        PLAN(managementPay, -25, 25),
        PLAN(skilledPay, -25, 25),
        PLAN(unskilledPay, -25, 25),
        PLAN(benefits, -25, 25),
        FLAG(homeFinancing),
        FLAG(stockFinancing),
        // Each slot is four int16: furnishing 0..3 (picture index), kind 0..3 (picture table
        // index), animationTicks 0..39 (conveyor position), embezzler 0..1. The bounds are
        // checked per element in invalidGameStateFields.
        FIELD(offices, Int16, FLOOR_COUNT * SLOTS_PER_FLOOR * 4, 0, 39, true),
        FLAG(workersOnJob),
        REALS(staffCount, 4),
        REAL(unemploymentRate),
        REAL(primeRate),
        REAL(recessionIndex),
        REAL(warIndex),
        REAL(inflationRate),
        REAL(boomIndex),
        REAL(sharePrice),
        REAL(sharesOutstanding),
        REAL(offeringMark),
        REAL(valuationEarnings),
        REAL(valuationGrowth),
        REAL(orders),
        REAL(rawDemand),
        REAL(production),
        REAL(unitPrice),
        REAL(unitMaterialCost),
        REAL(advertisingWeight),
        BYTES(reserved3254, 4),
        REAL(marketResearchShare),
        REAL(competition),
        REAL(companyValue),
        REAL(salesYtd),
        REAL(cash),
        REAL(costOfGoodsYtd),
        REAL(inventory),
        REAL(potentialMarket),
        REAL(shipments),
        REAL(shippingCapacity),
        BYTES(reserved3298, 8),
        REAL(capital),
        REAL(managementYtd),
        REAL(managementPayroll),
        REAL(sellerPayYtd),
        REAL(sellerPayroll),
        REAL(spareCostYtd),
        REAL(spareCost),
        REAL(shippingYtd),
        REAL(shipperPayroll),
        REAL(rentYtd),
        REAL(grossProfitYtd),
        REAL(profitYtd),
        REAL(workerOutput),
        REAL(advertisingYtd),
        REAL(managementFactor),
        REAL(salesShare),
        REAL(receivablesBase),
        REAL(accountsReceivable),
        REAL(accountsPayable),
        REAL(furnitureAndEquipment),
        REAL(retainedEarnings),
        REAL(depreciationYtd),
        BYTES(reserved3394, 4),
        REAL(djia),
        REAL(interestYtd),
        FLAG(isPublic),
        REAL(marketSize),
        REAL(image),
        REAL(reputation),
        REAL(serviceScore),
        REAL(staffQuality),
        REAL(publicRelationsShare),
        REAL(channelReach),
        REAL(sellerCapacity),
        REAL(marketAwareness),
        REAL(openMarket),
        BYTES(reserved3448, 8),
        REAL(sellerPayRate),
        REAL(priceIndex),
        REAL(unitCost),
        INT16(embezzlerCount, 0, FLOOR_COUNT * SLOTS_PER_FLOOR, false),
        REAL(currentRatioAssets),
        REAL(currentRatioLiabilities),
        REAL(productivityPercent),
        REALS(lawsuitExposure, LAWSUIT_CATEGORIES),
        FLAG(propertyCovered),
        FLAG(salesRecorded),
        REAL(otherExpenseYtd),
        // A burning state plus 0 or 1 indexes the seven fire pictures, so states above 5 other
        // than 7 (doused, which burns out before it is drawn) would read past the table. The
        // program itself writes 0, 1, 2, 5 and 7.
        FIELD(fireSlots, Int16, SLOTS_PER_FLOOR * FIRE_QUARTERS, 0, 7, true),
        INT16(fireFloor, -1, FLOOR_COUNT - 1, true),
    };
}

#undef FIELD
#undef TEXT
#undef BYTES
#undef INT16
#undef PLAN
#undef FLAG
#undef REAL
#undef REALS

// Both arrays follow the member order of OfficeSlot, since the office grid is listed as a flat run
// of int16 and element % 4 picks the member. Reordering the struct means reordering these too.
const char* const SLOT_PART_NAMES[4] = {"furnishing", "kind", "animationTicks", "embezzler"};
// The table entry for offices can hold only one upper bound, 39, the largest of these four. The
// lower bound 0 holds for all four parts.
constexpr int32_t SLOT_PART_MAX[4] = {3, 3, 39, 1};

// Starts at the last, most significant byte and shifts it up as the others follow: 6D 07 00 00
// gives 0x76D, which is 1901. With size below 4 the upper bits stay zero, so a negative int16 is
// not sign-extended here.
uint32_t readLittle(const uint8_t* p, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Shifting works on the value and not on its memory, so the result does not depend on the host.
// The int16 -1 arrives as 0x0000FFFF and is written as FF FF.
void writeLittle(uint8_t* p, int size, uint32_t v) {
    for (int i = 0; i < size; ++i) p[i] = uint8_t(v >> (8 * i));
}

// Copies through memcpy because a packed field may not be aligned for its type; the return then
// widens int16 with its sign. Text and Byte elements take the default branch. A Float32 would too
// and yield just its first byte, so reals must go through realElement.
int32_t intElement(const GameState& state, const FieldInfo& f, int element) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&state) + f.offset + fieldTypeSize(f.type) * element;
    switch (f.type) {
    case FieldType::Int16: { int16_t v; std::memcpy(&v, p, 2); return v; }
    case FieldType::Int32: { int32_t v; std::memcpy(&v, p, 4); return v; }
    default: return *p;
    }
}

// Returns a copy, since many reals sit at offsets that are not multiples of 4, such as staffCount
// at 3170.
float realElement(const GameState& state, const FieldInfo& f, int element) {
    float v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&state) + f.offset + 4 * element, 4);
    return v;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. Building it on demand also lets it be used during static initialisation in other files.
const std::vector<FieldInfo>& gameStateFields() {
    static const std::vector<FieldInfo> fields = buildFields();
    return fields;
}

// Text and Byte take the default of 1, which makes their count equal to their length in bytes. The
// other functions here rely on that.
int fieldTypeSize(FieldType type) {
    switch (type) {
    case FieldType::Int16: return 2;
    case FieldType::Int32:
    case FieldType::Float32: return 4;
    default: return 1;
    }
}

// Splits a flat index back into grid coordinates. For offices, element 1151 is slot 287 and part
// 3; 287 / 16 is floor 17 and 287 % 16 is slot 15, giving "offices[17][15].embezzler".
std::string fieldElementName(const FieldInfo& f, int element) {
    std::string name = f.name;
    if (name == "offices") {
        int slot = element / 4;
        return name + "[" + std::to_string(slot / SLOTS_PER_FLOOR) + "][" +
               std::to_string(slot % SLOTS_PER_FLOOR) + "]." + SLOT_PART_NAMES[element % 4];
    }
    // The fire grid is slot first, then quarter: element 13 becomes "fireSlots[3][1]".
    if (name == "fireSlots")
        return name + "[" + std::to_string(element / FIRE_QUARTERS) + "][" +
               std::to_string(element % FIRE_QUARTERS) + "]";
    // A text is named as a whole, and a field with one element needs no index.
    if (f.count > 1 && f.type != FieldType::Text) return name + "[" + std::to_string(element) + "]";
    return name;
}

// The record's memory is encoded element by element, so the file is little-endian on any host.
void encodeGameState(const GameState& state, uint8_t bytes[SAVE_FILE_SIZE]) {
    // Offsets in the file equal offsets in memory because the struct is packed and its size is
    // asserted to be SAVE_FILE_SIZE.
    for (const FieldInfo& f : gameStateFields()) {
        int size = fieldTypeSize(f.type);
        const uint8_t* src = reinterpret_cast<const uint8_t*>(&state) + f.offset;
        for (int i = 0; i < f.count; ++i) {
            uint32_t v = 0;
            // Places the element in the low-order bytes of v, so that v holds its bits as a
            // number. On a big-endian host those are the last bytes, so a 2-byte element is copied
            // to position 2; on a little-endian host it goes to position 0.
            std::memcpy(reinterpret_cast<uint8_t*>(&v) + (std::endian::native == std::endian::big ? 4 - size : 0),
                        src + size * i, size);
            writeLittle(bytes + f.offset + size * i, size, v);
        }
    }
}

// The mirror of encodeGameState. The buffer must hold all SAVE_FILE_SIZE bytes, and the result
// should pass invalidGameStateFields before its values are used as indexes.
void decodeGameState(const uint8_t bytes[SAVE_FILE_SIZE], GameState& state) {
    for (const FieldInfo& f : gameStateFields()) {
        int size = fieldTypeSize(f.type);
        uint8_t* dst = reinterpret_cast<uint8_t*>(&state) + f.offset;
        for (int i = 0; i < f.count; ++i) {
            uint32_t v = readLittle(bytes + f.offset + size * i, size);
            // Copies only the low-order size bytes of v, so FF FF read as 0x0000FFFF lands in an
            // int16 as -1 without any sign extension.
            std::memcpy(dst + size * i,
                        reinterpret_cast<const uint8_t*>(&v) + (std::endian::native == std::endian::big ? 4 - size : 0),
                        size);
        }
    }
}

// Looks at every Float32 element whatever its indexes flag says; the reserved bytes are not
// interpreted as reals.
std::vector<std::string> nonFiniteGameStateFields(const GameState& state) {
    std::vector<std::string> bad;
    for (const FieldInfo& f : gameStateFields()) {
        if (f.type != FieldType::Float32) continue;
        for (int i = 0; i < f.count; ++i)
            if (!std::isfinite(realElement(state, f, i))) bad.push_back(fieldElementName(f, i));
    }
    return bad;
}

namespace {

// The search stops at the field's own length, so a zero byte in the following field does not count
// as this text's terminator.
bool textTerminated(const GameState& state, const FieldInfo& f) {
    const char* p = reinterpret_cast<const char*>(&state) + f.offset;
    return std::memchr(p, 0, f.count) != nullptr;
}

// Replaces the table's common bound of 39 by the bound of the slot part: a furnishing of 4 is
// refused although 4 is below 39.
int32_t elementMax(const FieldInfo& f, int element) {
    return std::strcmp(f.name, "offices") == 0 ? SLOT_PART_MAX[element % 4] : f.maxValue;
}

}  // namespace

// Collects three kinds of finding: reals that are not finite, indexing fields out of range or
// unterminated, and floors that contradict topFloor. An element can be listed twice: currentFloor
// 20 with topFloor 3 fails both the range and the comparison.
std::vector<std::string> invalidGameStateFields(const GameState& state) {
    std::vector<std::string> bad = nonFiniteGameStateFields(state);
    for (const FieldInfo& f : gameStateFields()) {
        // Plan values and flags end here, so an odd value in one of them does not make a record
        // unusable.
        if (!f.indexes) continue;
        if (f.type == FieldType::Text) {
            if (!textTerminated(state, f)) bad.push_back(f.name);
            continue;
        }
        for (int i = 0; i < f.count; ++i) {
            int32_t v = intElement(state, f, i);
            // The state 6 lies inside the table's range of 0 to 7 and has to be excluded
            // separately.
            bool fireSix = std::strcmp(f.name, "fireSlots") == 0 && v == 6;
            if (v < f.minValue || v > elementMax(f, i) || fireSix) bad.push_back(fieldElementName(f, i));
        }
    }
    // The range check allows floors up to FLOOR_COUNT - 1, but a building may be lower than that.
    // A fireFloor of -1 passes for any topFloor in range.
    if (state.currentFloor > state.topFloor) bad.push_back("currentFloor");
    if (state.fireFloor > state.topFloor) bad.push_back("fireFloor");
    return bad;
}

// Compares memory and not values: 0.0 and -0.0 count as different, while two NaNs with the same
// bits count as equal. For a text, bytes after the terminator count as well.
std::vector<std::string> differingGameStateFields(const GameState& a, const GameState& b) {
    std::vector<std::string> diff;
    const uint8_t* pa = reinterpret_cast<const uint8_t*>(&a);
    const uint8_t* pb = reinterpret_cast<const uint8_t*>(&b);
    for (const FieldInfo& f : gameStateFields()) {
        int size = fieldTypeSize(f.type);
        // These elements are one byte each, so count is the length to compare, and a difference is
        // reported once under the field's bare name.
        if (f.type == FieldType::Text || f.type == FieldType::Byte) {
            if (std::memcmp(pa + f.offset, pb + f.offset, f.count) != 0) diff.push_back(f.name);
            continue;
        }
        for (int i = 0; i < f.count; ++i)
            if (std::memcmp(pa + f.offset + size * i, pb + f.offset + size * i, size) != 0)
                diff.push_back(fieldElementName(f, i));
    }
    return diff;
}

// ---- New game -----------------------------------------------------------------------------------

namespace {

// Must run before derivePlanValues, which reads the effort, channel and pay fields set here. The
// values lie within the ranges listed in the field table.
void setPlanDefaults() {
    game.ageRangeLow = 1;
    game.ageRangeHigh = 100;
    game.incomeLevel = 1;
    game.educationLevel = 1;
    game.laborShare = 10;
    game.technology = 1;
    game.materialsShare = 90;
    game.research = 1;
    game.recessionSensitivity = -1;
    game.boomSensitivity = 1;
    game.warSensitivity = -1;
    game.inflationSensitivity = 1;
    game.salesEffort = 50;
    game.publicRelations = 25;
    game.marketResearch = 25;
    game.advertising = 50;
    game.channelMailOrder = 1;
    game.channelDealer = 0;
    game.channelOutside = 0;
    game.positionQuality = 1;
    game.positionPrice = 0;
    game.positionService = 0;
    game.positionFeatures = 0;
    game.adRadio = 1;
    game.adTelevision = 0;
    game.adPrintMedia = 0;
    game.adDirectMail = 0;
    game.liabilityInsurance = 0;
    game.propertyInsurance = 0;
    game.interruptionInsurance = 0;
    game.grossMargin = 40;
    game.receivablesDays = 30;
    game.payablesDays = 60;
    game.payrollTaxes = 1;
    game.creditLimit = 1;
    game.managementPay = 0;
    game.skilledPay = 0;
    game.unskilledPay = 0;
    game.benefits = 0;
    game.homeFinancing = 0;
    game.stockFinancing = 1;
}

// The six values taken from the marketing and financial plans once, when the game is made.
void derivePlanValues() {
    // The divisor for the shares below. The default plan sums to 50 + 25 + 25 + 50 = 150, so
    // publicRelationsShare becomes 25 * 100 / 150, about 16.7.
    float effort = float(game.salesEffort + game.publicRelations + game.marketResearch + game.advertising);
    if (effort <= 0) effort = 1;  // the plan bars never go below 1; guards a hand-edited record
    game.publicRelationsShare = float(game.publicRelations) * 100.0f / effort;
    game.marketResearchShare = float(game.marketResearch) * 100.0f / effort;
    // Scaled to 50 and not to 100 like the two shares above: the default 50 / 150 * 50 is also
    // about 16.7.
    game.salesShare = float(game.salesEffort) / effort * 50.0f;
    // The order decides when several channels are set: the last one that applies overwrites the
    // others, so outside wins over dealer and dealer over mail order. With none set, both values
    // stay as they were.
    if (game.channelMailOrder) { game.sellerPayRate = 30; game.channelReach = 10; }
    if (game.channelDealer) { game.sellerPayRate = 35; game.channelReach = 4; }
    if (game.channelOutside) { game.sellerPayRate = 40; game.channelReach = 1; }
    // The division by 3 is in whole numbers and drops the remainder toward zero: pays of 5, 0 and
    // 0 contribute 1. Benefits are added in full afterwards.
    game.staffQuality = float((game.managementPay + game.skilledPay + game.unskilledPay) / 3 + game.benefits);
}

// Resets the fields it names and no others; primeRate, warIndex and orders, for example, are not
// touched here.
void clearFinances() {
    game.workersOnJob = 1;
    for (int k = 0; k < 4; ++k) game.staffCount[k] = 0;
    game.unemploymentRate = 0;
    game.sharePrice = game.sharesOutstanding = game.offeringMark = 0;
    game.valuationEarnings = game.valuationGrowth = 0;
    game.companyValue = game.salesYtd = game.cash = 0;
    game.priceIndex = 1.0f;
    game.costOfGoodsYtd = game.inventory = 0;
    std::memset(game.reserved3298, 0, sizeof game.reserved3298);
    game.capital = 1000000.0f;
    game.managementYtd = game.sellerPayYtd = game.spareCostYtd = game.shippingYtd = 0;
    game.rentYtd = game.grossProfitYtd = game.profitYtd = game.advertisingYtd = 0;
    game.managementFactor = game.furnitureAndEquipment = game.retainedEarnings = 0;
    game.depreciationYtd = 0;
    std::memset(game.reserved3394, 0, sizeof game.reserved3394);
    game.djia = game.interestYtd = 0;
    game.isPublic = 0;
    game.marketSize = 0;
    game.reputation = game.serviceScore = 0;
    game.marketAwareness = 1.0f;
    game.openMarket = 0;
    game.currentRatioAssets = game.currentRatioLiabilities = game.productivityPercent = 0;
    game.salesRecorded = 1;
    game.propertyCovered = 0;
    for (int i = 0; i < LAWSUIT_CATEGORIES; ++i) game.lawsuitExposure[i] = 0;
    game.otherExpenseYtd = 0;
    game.embezzlerCount = 0;
    // Zero would name the lowest floor, so -1, which is no floor's index, is the starting value.
    game.fireFloor = -1;
}

}  // namespace

// Works on the global record and discards the running company's history. The plan steps at the end
// depend on their order; a field added to the record keeps the previous game's value unless it is
// set here or in a helper.
void initGameState() {
    clearHistory();
    endChallenge();  // a new company plays the open game until a challenge is taken up
    // A zero in the first byte is enough to make the text empty; the bytes behind it are left
    // alone.
    game.companyName[0] = 0;
    game.productName[0] = 0;
    game.stockSymbol[0] = 0;
    game.profitableYears = 0;
    // The label for floor index 0, shown as 1 and padded on the left to two characters.
    game.floorLabel[0] = ' ';
    game.floorLabel[1] = '1';
    game.topFloor = 0;
    game.speedLevel = 1;
    game.currentFloor = 0;
    // The building view paints its floor mark from currentFloor, so the next paint moves it.
    game.quarter = 1;
    game.year = 1901;
    std::memset(game.fireSlots, 0, sizeof game.fireSlots);
    // All-zero slots are empty offices, because furnishing 0 means unoccupied.
    std::memset(game.offices, 0, sizeof game.offices);
    clearFinances();
    setPlanDefaults();
    game.potentialMarket = 0;
    // Has to follow setPlanDefaults, or the shares and pay rate would come from the previous
    // game's plans. From the defaults it gives sellerPayRate 30, channelReach 10 and staffQuality
    // 0.
    derivePlanValues();
}
