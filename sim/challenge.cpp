// The challenges' terms read from the string table, the judgement of a closed quarter, and the one
// challenge the running company plays.
#include "sim/challenge.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/resource.h"
#include "res/ids/challenges.h"
#include "sim/game_state.h"
#include "sim/listener.h"

// Turns the string table's term lines into Challenge records, judges closed quarters against them
// and keeps the run in `challengeRun`, the state the functions below share. startChallenge fills
// it; checkChallengeQuarter takes a snapshot of `game`, has judgeClosedQuarter rule on it and,
// once the outcome is no longer RUNNING, passes the verdict to decide, which ends the run and
// tells the listener. challengeBankrupt goes to decide directly. decidedResult reads what decide
// stored, so it is meaningful only after a decision and before the next startChallenge or
// endChallenge.
ChallengeRun challengeRun;

namespace {

constexpr int32_t FIRST_YEAR = 1901, LAST_YEAR = 9999;

// The whole text as a number in [low, high]; false for anything else.
bool wholeNumber(std::string_view text, long long low, long long high, long long& out) {
    // Twelve digits at most, so the sum cannot overflow. Signs and spaces are refused by the digit
    // test, and `out` is written only on success.
    if (text.empty() || text.size() > 12) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return false;
    out = value;
    return true;
}

bool readKey(std::string_view text, Challenge& out) {
    if (text.empty() || text.size() >= CHALLENGE_KEY_SIZE) return false;
    for (char c : text)
        if (c < 'a' || c > 'z') return false;
    std::memcpy(out.key, text.data(), text.size());
    out.key[text.size()] = 0;
    return true;
}

bool readGoal(std::string_view text, ChallengeGoal& out) {
    static const std::pair<std::string_view, ChallengeGoal> GOALS[] = {
        {"reach", ChallengeGoal::REACH},     {"hold", ChallengeGoal::HOLD},
        {"public", ChallengeGoal::PUBLIC},   {"offices", ChallengeGoal::OFFICES},
        {"profits", ChallengeGoal::PROFITS},
    };
    for (const auto& [name, goal] : GOALS)
        if (text == name) {
            out = goal;
            return true;
        }
    return false;
}

bool readDeadline(std::string_view text, Challenge& out) {
    size_t dot = text.find('.');
    long long year = 0, quarter = 0;
    // "1950.4" gives year 1950 and quarter 4; a text without a dot or with quarter 5 is refused
    // before either field is set.
    if (dot == std::string_view::npos || !wholeNumber(text.substr(0, dot), FIRST_YEAR, LAST_YEAR, year) ||
        !wholeNumber(text.substr(dot + 1), 1, 4, quarter))
        return false;
    out.deadlineYear = int32_t(year);
    out.deadlineQuarter = int16_t(quarter);
    return true;
}

bool readTerm(std::string_view name, std::string_view value, Challenge& out) {
    long long number = 0;
    if (name == "key") return readKey(value, out);
    if (name == "goal") return readGoal(value, out.goal);
    if (name == "until") return readDeadline(value, out);
    if (name == "start") {
        if (!wholeNumber(value, FIRST_YEAR, LAST_YEAR, number)) return false;
        out.startYear = int32_t(number);
        return true;
    }
    if (name == "target") {
        if (!wholeNumber(value, 0, 1000000000000LL, number)) return false;
        out.target = double(number);
        return true;
    }
    if (name == "financing") {
        if (value == "any") out.financing = ChallengeFinancing::ANY;
        else if (value == "house") out.financing = ChallengeFinancing::HOUSE;
        else if (value == "stock") out.financing = ChallengeFinancing::STOCK;
        else return false;
        return true;
    }
    if (name == "managers") {
        if (value != "yes" && value != "no") return false;
        out.managersAllowed = value == "yes";
        return true;
    }
    return false;
}

// Quarters counted from year 0, so that two quarters compare as numbers.
int64_t quarterNumber(int32_t year, int16_t quarter) { return int64_t(year) * 4 + (quarter - 1); }

// A deadline of 1950.4 becomes 7803, and the quarter after it, 1951.1, becomes 7804.
int64_t deadlineNumber(const Challenge& c) { return quarterNumber(c.deadlineYear, c.deadlineQuarter); }

bool goalMet(const Challenge& c, const ClosedQuarter& q) {
    switch (c.goal) {
        case ChallengeGoal::REACH:
        case ChallengeGoal::HOLD: return double(q.value) >= c.target;
        case ChallengeGoal::PUBLIC: return q.isPublic;
        case ChallengeGoal::OFFICES: return double(q.offices) >= c.target;
        // Relies on judgeClosedQuarter having turned away a loss year before asking.
        case ChallengeGoal::PROFITS: return true;  // every year so far showed a profit
    }
    return false;
}

// Only the goals that are judged at the deadline alone wait for it.
bool judgedAtDeadlineOnly(ChallengeGoal goal) { return goal == ChallengeGoal::HOLD || goal == ChallengeGoal::PROFITS; }

int officesInUse() {
    int count = 0;
    for (const auto& floor : game.offices)
        for (const OfficeSlot& office : floor)
            if (office.furnishing >= 1) ++count;
    return count;
}

// The verdict and its quarter are stored before the listener is called, so it finds the finished
// state. Clearing `active` makes later checks return at once.
void decide(const ChallengeVerdict& verdict, const ClosedQuarter& closed) {
    challengeRun.active = false;
    challengeRun.verdict = verdict;
    challengeRun.decided = closed;
    challengeRun.noticePending = true;
    simListener().challengeChanged();
}

}  // namespace

bool parseChallengeTerms(const char* terms, Challenge& out) {
    if (terms == nullptr) return false;
    // Read into a local copy, so a refusal leaves `out` untouched; the index is no term and is
    // carried over from the caller.
    Challenge read;
    read.index = out.index;
    bool seen[7] = {};
    static const char* const NAMES[7] = {"key", "start", "goal", "target", "until", "financing", "managers"};
    std::string_view rest(terms);
    while (!rest.empty()) {
        size_t space = rest.find(' ');
        std::string_view term = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        if (term.empty()) continue;
        size_t eq = term.find('=');
        if (eq == std::string_view::npos) return false;
        std::string_view name = term.substr(0, eq);
        int which = -1;
        for (int i = 0; i < 7; ++i)
            if (name == NAMES[i]) which = i;
        // An unknown name, a repeated one or an unreadable value refuses the whole line.
        if (which < 0 || seen[which] || !readTerm(name, term.substr(eq + 1), read)) return false;
        seen[which] = true;
    }
    // All seven terms are required, so the defaults in Challenge never stand in for a missing one.
    for (bool s : seen)
        if (!s) return false;
    // Compared with the start year's first quarter: start=1950 accepts until=1950.1 and refuses
    // until=1949.4.
    if (quarterNumber(read.deadlineYear, read.deadlineQuarter) < quarterNumber(read.startYear, 1)) return false;
    // Year profits are judged only at a fourth quarter, so a deadline inside a year would leave
    // that year's profit unjudged.
    if (read.goal == ChallengeGoal::PROFITS && read.deadlineQuarter != 4) return false;
    out = read;
    return true;
}

int challengeCount() {
    int count = 0;
    while (count < CHALLENGE_MOST && findString(CHALLENGE_STRINGS + CHALLENGE_STRIDE * count + CHALLENGE_TERMS))
        ++count;
    return count;
}

bool challengeAt(int index, Challenge& out) {
    if (index < 0 || index >= challengeCount()) return false;
    Challenge read;
    read.index = index;
    if (!parseChallengeTerms(findString(CHALLENGE_STRINGS + CHALLENGE_STRIDE * index + CHALLENGE_TERMS), read))
        return false;
    out = read;
    return true;
}

int findChallenge(const char* key) {
    Challenge c;
    // An entry whose terms do not parse is passed over but still keeps its index.
    for (int i = 0; i < challengeCount(); ++i)
        if (challengeAt(i, c) && std::strcmp(c.key, key) == 0) return i;
    return -1;
}

const char* challengeText(const Challenge& challenge, int part) {
    if (challenge.index < 0 || part <= CHALLENGE_TERMS || part >= CHALLENGE_STRIDE) return "";
    const char* text = findString(CHALLENGE_STRINGS + CHALLENGE_STRIDE * challenge.index + part);
    return text ? text : "";
}

// The order of the tests decides: bankruptcy and a forbidden manager come before the goal, and the
// goal before the deadline, so meeting it at the last close wins. With a target of 1,000 until
// 1950.4, a value of 1,200 at 1950.3 wins REACH but leaves HOLD running; 900 at 1950.4 then loses
// HOLD.
ChallengeVerdict judgeClosedQuarter(const Challenge& c, const ClosedQuarter& q) {
    const int64_t at = quarterNumber(q.year, q.quarter), deadline = deadlineNumber(c);
    if (q.value < 0) return {ChallengeOutcome::LOST, ChallengeLoss::BANKRUPT};
    if (!c.managersAllowed && q.managers > 0) return {ChallengeOutcome::LOST, ChallengeLoss::MANAGER};
    if (at > deadline) return {ChallengeOutcome::LOST, ChallengeLoss::DEADLINE};
    // A year that ends at exactly 0 counts as a loss.
    if (c.goal == ChallengeGoal::PROFITS && q.quarter == 4 && !(q.yearProfit > 0))
        return {ChallengeOutcome::LOST, ChallengeLoss::LOSS_YEAR};
    if (judgedAtDeadlineOnly(c.goal) && at < deadline) return {};
    if (goalMet(c, q)) return {ChallengeOutcome::WON, ChallengeLoss::NONE};
    if (at == deadline) return {ChallengeOutcome::LOST, ChallengeLoss::DEADLINE};
    return {};
}

// Only the date comes from the caller; the rest is read from `game` as it stands, so call it while
// the record still holds the closed quarter's figures.
ClosedQuarter closedQuarterNow(int32_t closedYear, int16_t closedQuarter) {
    ClosedQuarter q;
    q.year = closedYear;
    q.quarter = closedQuarter;
    q.value = game.companyValue;
    q.isPublic = game.isPublic != 0;
    q.offices = officesInUse();
    q.managers = game.staffCount[0];
    q.yearProfit = game.profitYtd;
    return q;
}

int quartersLeft(const Challenge& c, int32_t year, int16_t quarter) {
    // The quarter in progress counts: with a deadline of 1950.4, 1950.2 leaves 7803 - 7801 + 1 = 3
    // and 1951.1 leaves 0.
    int64_t left = deadlineNumber(c) - quarterNumber(year, quarter) + 1;
    if (left < 0) return 0;
    return left > 40000 ? 40000 : int(left);
}

void startChallenge(const Challenge& challenge) {
    // The reset drops an earlier verdict and its unshown notice. `challenge` must not refer to
    // challengeRun.challenge, which this line wipes before the copy.
    challengeRun = ChallengeRun{};
    challengeRun.active = true;
    challengeRun.challenge = challenge;
}

void endChallenge() { challengeRun = ChallengeRun{}; }

void checkChallengeQuarter(int32_t closedYear, int16_t closedQuarter) {
    if (!challengeRun.active) return;
    const ClosedQuarter closed = closedQuarterNow(closedYear, closedQuarter);
    const ChallengeVerdict verdict = judgeClosedQuarter(challengeRun.challenge, closed);
    if (verdict.outcome != ChallengeOutcome::RUNNING) decide(verdict, closed);
    else simListener().challengeChanged();
}

void challengeBankrupt() {
    // A run already decided keeps its first verdict.
    if (!challengeRun.active) return;
    ClosedQuarter now = closedQuarterNow(game.year, game.quarter);
    decide({ChallengeOutcome::LOST, ChallengeLoss::BANKRUPT}, now);
}

void challengeLineText(char* out, size_t size) {
    if (size == 0) return;
    out[0] = 0;
    if (!challengeRun.active) return;
    const int left = quartersLeft(challengeRun.challenge, game.year, game.quarter);
    // 14 quarters read "3 yrs 2 qtrs left", 4 read "1 yr left" and 0 read "0 qtrs left".
    const int years = left / 4, quarters = left % 4;
    char time[48];
    if (years > 0 && quarters > 0)
        std::snprintf(time, sizeof time, "%d yr%s %d qtr%s left", years, years == 1 ? "" : "s", quarters,
                      quarters == 1 ? "" : "s");
    else if (years > 0)
        std::snprintf(time, sizeof time, "%d yr%s left", years, years == 1 ? "" : "s");
    else
        std::snprintf(time, sizeof time, "%d qtr%s left", quarters, quarters == 1 ? "" : "s");
    std::snprintf(out, size, "%s - %s", challengeText(challengeRun.challenge, CHALLENGE_SHORT_GOAL), time);
}

bool betterResult(const ChallengeResult& a, const ChallengeResult& b) {
    if (a.won != b.won) return a.won;
    const int64_t qa = quarterNumber(a.year, a.quarter), qb = quarterNumber(b.year, b.quarter);
    // The quarter counts only between two wins; two losses are ranked by value alone. Equal
    // results give false both ways, as a sort needs.
    if (a.won && qa != qb) return qa < qb;
    return a.value > b.value;
}

ChallengeResult decidedResult() {
    ChallengeResult r;
    std::memcpy(r.key, challengeRun.challenge.key, sizeof r.key);
    r.won = challengeRun.verdict.outcome == ChallengeOutcome::WON;
    r.year = challengeRun.decided.year;
    r.quarter = challengeRun.decided.quarter;
    r.value = challengeRun.decided.value;
    // Copies at most 15 characters, and the last byte is set to 0 whatever the name held.
    std::memcpy(r.company, game.companyName, std::min(sizeof r.company - 1, sizeof game.companyName));
    r.company[sizeof r.company - 1] = 0;
    return r;
}
