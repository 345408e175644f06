// The one record that holds the whole game, laid out byte for byte as a saved ".QUB" file, and the
// table of its fields that encodes, decodes, range-checks and compares it field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int SAVE_FILE_SIZE = 3640;
constexpr int FLOOR_COUNT = 18;
constexpr int SLOTS_PER_FLOOR = 16;
constexpr int FIRE_QUARTERS = 4;
constexpr int LAWSUIT_CATEGORIES = 5;

// The kinds of office, the index of staffCount and the kind of an office slot.
enum OfficeKind : int16_t { KIND_MANAGER = 0, KIND_SELLER = 1, KIND_ASSEMBLER = 2, KIND_SHIPPER = 3 };
constexpr int OFFICE_KIND_COUNT = 4;
// An occupied office shows one of its kind's three furnishings, drawn at random when it opens.
constexpr int FURNISHING_COUNT = 3;

// The record is packed: its fields sit at the file's offsets, most of the reals on 2-byte
// boundaries. Read and assign the fields directly; do not bind references or pointers to the
// reals (copy them into a local instead), since they are not aligned for their type; in a test,
// compare a copy: EXPECT_EQ(+game.cash, 0).
#pragma pack(push, 1)

struct OfficeSlot {
    int16_t furnishing;      // 0 empty; 1..3 occupied, which of the kind's three pictures is drawn
    int16_t kind;            // OfficeKind of the occupant
    int16_t animationTicks;  // 0..39, parcels on a shipper office's conveyor
    int16_t embezzler;       // 1 while the occupant embezzles
};

struct GameState {
    char companyName[255];
    char productName[255];
    char stockSymbol[255];
    uint8_t reserved765;
    int32_t year;
    int16_t profitableYears;
    char floorLabel[2];  // right-aligned 1-based floor number, no terminator
    int16_t topFloor;
    int16_t speedLevel;
    int16_t currentFloor;
    int16_t quarter;
    // Business plan.
    int16_t ageRangeLow;
    int16_t ageRangeHigh;
    int16_t incomeLevel;
    int16_t educationLevel;
    int16_t laborShare;
    int16_t technology;
    int16_t materialsShare;
    int16_t research;
    int16_t recessionSensitivity;
    int16_t boomSensitivity;
    int16_t warSensitivity;
    int16_t inflationSensitivity;
    // Marketing plan.
    int16_t salesEffort;
    int16_t publicRelations;
    int16_t marketResearch;
    int16_t advertising;
    int16_t channelMailOrder;
    int16_t channelDealer;
    int16_t channelOutside;
    int16_t positionQuality;
    int16_t positionPrice;
    int16_t positionService;
    int16_t positionFeatures;
    int16_t adRadio;
    int16_t adTelevision;
    int16_t adPrintMedia;
    int16_t adDirectMail;
    // Financial plan.
    int16_t liabilityInsurance;
    int16_t propertyInsurance;
    int16_t interruptionInsurance;
    int16_t grossMargin;
    int16_t receivablesDays;
    int16_t payablesDays;
    int16_t payrollTaxes;
    int16_t creditLimit;
    int16_t managementPay;
    int16_t skilledPay;
    int16_t unskilledPay;
    int16_t benefits;
    int16_t homeFinancing;
    int16_t stockFinancing;
    // The building.
    OfficeSlot offices[FLOOR_COUNT][SLOTS_PER_FLOOR];
    int16_t workersOnJob;
    float staffCount[4];
    // Economy and operating figures.
    float unemploymentRate;
    float primeRate;
    float recessionIndex;
    float warIndex;
    float inflationRate;
    float boomIndex;
    float sharePrice;
    float sharesOutstanding;
    float offeringMark;
    float valuationEarnings;
    float valuationGrowth;
    float orders;
    float rawDemand;
    float production;
    float unitPrice;
    float unitMaterialCost;
    float advertisingWeight;
    uint8_t reserved3254[4];
    float marketResearchShare;
    float competition;
    float companyValue;
    float salesYtd;
    float cash;
    float costOfGoodsYtd;
    float inventory;
    float potentialMarket;
    float shipments;
    float shippingCapacity;
    uint8_t reserved3298[8];
    float capital;
    float managementYtd;
    float managementPayroll;
    float sellerPayYtd;
    float sellerPayroll;
    float spareCostYtd;
    float spareCost;
    float shippingYtd;
    float shipperPayroll;
    float rentYtd;
    float grossProfitYtd;
    float profitYtd;
    float workerOutput;
    float advertisingYtd;
    float managementFactor;
    float salesShare;
    float receivablesBase;
    float accountsReceivable;
    float accountsPayable;
    float furnitureAndEquipment;
    float retainedEarnings;
    float depreciationYtd;
    uint8_t reserved3394[4];
    float djia;
    float interestYtd;
    int16_t isPublic;
    float marketSize;
    float image;
    float reputation;
    float serviceScore;
    float staffQuality;
    float publicRelationsShare;
    float channelReach;
    float sellerCapacity;
    float marketAwareness;
    float openMarket;
    uint8_t reserved3448[8];
    float sellerPayRate;
    float priceIndex;
    float unitCost;
    int16_t embezzlerCount;
    float currentRatioAssets;
    float currentRatioLiabilities;
    float productivityPercent;
    float lawsuitExposure[LAWSUIT_CATEGORIES];
    int16_t propertyCovered;
    int16_t salesRecorded;
    float otherExpenseYtd;
    int16_t fireSlots[SLOTS_PER_FLOOR][FIRE_QUARTERS];
    int16_t fireFloor;
};

#pragma pack(pop)

static_assert(sizeof(OfficeSlot) == 8);
static_assert(sizeof(GameState) == SAVE_FILE_SIZE);
static_assert(offsetof(GameState, reserved765) == 765);
static_assert(offsetof(GameState, year) == 766);
static_assert(offsetof(GameState, floorLabel) == 772);
static_assert(offsetof(GameState, quarter) == 780);
static_assert(offsetof(GameState, inflationSensitivity) == 804);
static_assert(offsetof(GameState, adDirectMail) == 834);
static_assert(offsetof(GameState, stockFinancing) == 862);
static_assert(offsetof(GameState, offices) == 864);
static_assert(offsetof(GameState, offices[17][15].embezzler) == 3166);
static_assert(offsetof(GameState, workersOnJob) == 3168);
static_assert(offsetof(GameState, staffCount) == 3170);
static_assert(offsetof(GameState, reserved3254) == 3254);
static_assert(offsetof(GameState, reserved3298) == 3298);
static_assert(offsetof(GameState, capital) == 3306);
static_assert(offsetof(GameState, reserved3394) == 3394);
static_assert(offsetof(GameState, isPublic) == 3406);
static_assert(offsetof(GameState, marketSize) == 3408);
static_assert(offsetof(GameState, reserved3448) == 3448);
static_assert(offsetof(GameState, sellerPayRate) == 3456);
static_assert(offsetof(GameState, embezzlerCount) == 3468);
static_assert(offsetof(GameState, lawsuitExposure) == 3482);
static_assert(offsetof(GameState, propertyCovered) == 3502);
static_assert(offsetof(GameState, otherExpenseYtd) == 3506);
static_assert(offsetof(GameState, fireSlots) == 3510);
static_assert(offsetof(GameState, fireFloor) == 3638);

// The game, alive for the whole run of the program. Aligned so that its 16-bit fields are.
alignas(4) extern GameState game;

// Puts the record into the state of a new game. Fields a new game does not name keep their values.
void initGameState();

// ---- The field table ----------------------------------------------------------------------------

enum class FieldType : uint8_t { Text, Byte, Int16, Int32, Float32 };

// One field of the record: `count` elements of `type` starting at `offset`. Elements of the
// office grid and the fire grid are listed as flat runs of int16 (see fieldElementName).
// For whole-number fields `minValue`..`maxValue` is the range a usable file holds; `indexes` marks
// fields the program uses as an array index or loop bound, which a loaded file must respect.
// Text fields must hold a terminator within their bytes; real fields must be finite.
struct FieldInfo {
    const char* name;
    uint16_t offset;
    FieldType type;
    uint16_t count;
    int32_t minValue;
    int32_t maxValue;
    bool indexes;
};

// Every field of the record in file order; together they cover all 3640 bytes exactly once.
const std::vector<FieldInfo>& gameStateFields();
// Size in bytes of one element of the type.
int fieldTypeSize(FieldType type);
// Readable name of one element, e.g. "offices[17][15].embezzler", "staffCount[2]", "year".
std::string fieldElementName(const FieldInfo& field, int element);

// Encodes the record into its 3640 file bytes, little-endian field by field.
void encodeGameState(const GameState& state, uint8_t bytes[SAVE_FILE_SIZE]);
// Decodes 3640 file bytes into a record, little-endian field by field. Performs no checks.
void decodeGameState(const uint8_t bytes[SAVE_FILE_SIZE], GameState& state);

// Names of the elements whose value a usable record may not hold: an indexing field out of its
// range, a text without terminator, a real that is NaN or infinite, a current floor above the top
// floor. Empty when the record is safe to run.
std::vector<std::string> invalidGameStateFields(const GameState& state);
// Names of the elements in which the two records differ (bytewise; text fields compared whole).
std::vector<std::string> differingGameStateFields(const GameState& a, const GameState& b);
// Names of real-valued elements holding NaN or an infinity.
std::vector<std::string> nonFiniteGameStateFields(const GameState& state);
