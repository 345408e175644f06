// The challenges beside the open game: for each, a line of its terms (key, start year, goal,
// deadline, fixed fields), its name, its goal as the dialog states it, a brief in the game's
// voice and the goal as the line beside the date shows it. Challenge n has the strings
// CHALLENGE_STRINGS + 10 * n + CHALLENGE_TERMS ... CHALLENGE_SHORT_GOAL.
//
// Terms: key=<letters> start=<year> goal=<reach|hold|public|offices|profits> target=<number>
// until=<year>.<quarter> financing=<any|house|stock> managers=<yes|no>.
//   reach    the company's value reaches the target at a quarter's close, the deadline's included
//   hold     the value is at least the target when the deadline's quarter closes
//   public   the company is public at a quarter's close
//   offices  at least the target of offices are in use at a quarter's close
//   profits  every year closed before the deadline, the deadline's own included, shows a profit
// A bankrupt company loses any challenge; with managers=no, a manager at a quarter's close does.
#include <iterator>

#include "platform/resource.h"
#include "res/ids/challenges.h"

namespace {

const StringResource challengeStrings[] = {
    {3000, "key=crash start=1925 goal=hold target=8000000 until=1933.4 financing=any managers=yes"},
    {3001, "Through the Crash"},
    {3002, "Be worth at least $8,000,000 when 1933 closes."},
    {3003, "Business is booming and every shoeshine boy has a stock tip. Found your company in 1925 and "
           "build it to last: when the crash comes the banks will tighten their belts and the customers "
           "will count their pennies. Still stand, worth eight million dollars, when the books close "
           "on 1933."},
    {3004, "$8,000,000 as 1933 ends"},

    {3010, "key=fortune start=1901 goal=reach target=10000000 until=1919.4 financing=any managers=yes"},
    {3011, "A Fortune by 1920"},
    {3012, "Reach a value of $10,000,000 before 1920."},
    {3013, "A new century, a new company and a million dollars of the bank's money. The horse still pulls "
           "the delivery wagon and the telephone is a novelty. Grow one floor at a time and be worth ten "
           "million dollars before the 1920s arrive."},
    {3014, "$10,000,000 before 1920"},

    {3020, "key=public start=1950 goal=public target=0 until=1955.4 financing=stock managers=yes"},
    {3021, "Ticker Tape"},
    {3022, "Go public before the end of 1955."},
    {3023, "Your backers put up the money for shares, not for a family shop. The Street wants three "
           "profitable years before it will look at you. Make them, make the offering and see your symbol "
           "on the ticker before 1955 is out."},
    {3024, "Public before 1956"},

    {3030, "key=tower start=1946 goal=offices target=288 until=1965.4 financing=any managers=yes"},
    {3031, "Eighteen Floors"},
    {3032, "Fill all eighteen floors: 288 offices in use by the end of 1965."},
    {3033, "The war is over and the country is building. So are you: an office tower of eighteen floors "
           "with sixteen offices each, and every one of them at work. Watch the payroll, keep the "
           "workers happy, and light every window before 1966."},
    {3034, "288 offices before 1966"},

    {3040, "key=inflation start=1970 goal=profits target=0 until=1979.4 financing=any managers=yes"},
    {3041, "Stagflation"},
    {3042, "Show a profit in every year from 1970 to 1979."},
    {3043, "Prices climb, the lines at the gas station grow and the prime rate will not sit still. The "
           "board has one demand for the whole decade: a profit every year. One year in the red and "
           "they will find someone else to run the company."},
    {3044, "A profit every year to 1979"},

    {3050, "key=war start=1941 goal=hold target=3000000 until=1945.4 financing=any managers=yes"},
    {3051, "The War Years"},
    {3052, "Be worth at least $3,000,000 when 1945 closes."},
    {3053, "You open your doors in 1941, and before the year is out the country is at war. Materials are "
           "rationed and the young men are leaving. Keep the company going through the war and come out "
           "of it worth three times what the bank lent you."},
    {3054, "$3,000,000 as 1945 ends"},

    {3060, "key=nobosses start=1960 goal=reach target=5000000 until=1979.4 financing=any managers=no"},
    {3061, "No Bosses"},
    {3062, "Reach $5,000,000 by the end of 1979 without a single manager."},
    {3063, "The founders have read the new books: no offices with a name on the door, no one to sign "
           "the memos. Sellers sell, assemblers assemble, shippers ship. Hire a manager and the "
           "experiment is over. Be worth five million dollars before 1980."},
    {3064, "$5,000,000, no managers"},

    {3070, "key=eighties start=1980 goal=reach target=50000000 until=1989.4 financing=any managers=yes"},
    {3071, "Greed Is Good"},
    {3072, "Reach a value of $50,000,000 before 1990."},
    {3073, "Suspenders, car telephones and lunch is for wimps. Money is cheap if you can stand the "
           "interest, and the market rewards the bold. Turn the bank's million into fifty "
           "million dollars before the decade ends."},
    {3074, "$50,000,000 before 1990"},

    // The notices' words: {company}, {quarter} ("4th"), {year} and {value} are filled in.
    {CHALLENGE_WON_TEXT, "{company} met the goal in the {quarter} quarter of {year}, worth {value}."},
    {CHALLENGE_LOST_DEADLINE, "Time ran out with the {quarter} quarter of {year}. {company} is worth {value}."},
    {CHALLENGE_LOST_BANKRUPT, "{company} went out of business in the {quarter} quarter of {year}."},
    {CHALLENGE_LOST_MANAGER, "{company} put a manager on the payroll in the {quarter} quarter of {year}."},
    {CHALLENGE_LOST_YEAR, "{company} closed the books on {year} with a loss."},
};

}  // namespace

void registerStringsChallenges() {
    registerStrings(challengeStrings, std::size(challengeStrings));
}
