// The challenges' files: the results round trip and keep the best of each challenge, a damaged
// results file is named once and read as none, a full disk leaves the old file whole and is told;
// a save keeps its challenge in a sidecar of its own, the save itself staying 3640 bytes.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/challenge_file.h"
#include "platform/headless.h"
#include "tests/files/file_player.h"

namespace {

ChallengeResult result(const char* key, bool won, int year, int quarter, float value, const char* company) {
    ChallengeResult r;
    std::strcpy(r.key, key);
    r.won = won;
    r.year = year;
    r.quarter = int16_t(quarter);
    r.value = value;
    std::strcpy(r.company, company);
    return r;
}

bool same(const ChallengeResult& a, const ChallengeResult& b) {
    return std::strcmp(a.key, b.key) == 0 && a.won == b.won && a.year == b.year && a.quarter == b.quarter &&
           a.value == b.value && std::strcmp(a.company, b.company) == 0;
}

class ChallengeFiles : public FilePlayer {
protected:
    void SetUp() override {
        FilePlayer::SetUp();
        headlessSetDataDirectory(dir + "/data");
        forgetResultsDamageTold();
    }
    std::string resultsText() {
        std::ifstream in(dir + "/data/challenges");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ChallengeFiles, ResultsRoundTripBestFirst) {
    const ChallengeResult later = result("fortune", true, 1918, 2, 10250000, "Acme Widgets");
    const ChallengeResult earlier = result("fortune", true, 1917, 4, 10001000, "Tab\tCo");
    const ChallengeResult lost = result("crash", false, 1933, 4, -12000, "Broke Inc");
    ASSERT_TRUE(recordChallengeResult(window, later));
    ASSERT_TRUE(recordChallengeResult(window, lost));
    ASSERT_TRUE(recordChallengeResult(window, earlier));
    std::vector<ChallengeResult> read = readChallengeResults(window);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_TRUE(same(read[0], lost));
    EXPECT_STREQ(read[1].company, "Tab Co") << "a tab in a name would end its field";
    EXPECT_EQ(read[1].year, 1917);
    EXPECT_TRUE(same(read[2], later));
    EXPECT_EQ(resultsText().substr(0, 21), "quberon-challenges 1\n");
    EXPECT_TRUE(seen.empty());
}

TEST_F(ChallengeFiles, TheBestTwentyOfEachAreKept) {
    std::vector<ChallengeResult> many;
    for (int i = 0; i < 30; ++i) many.push_back(result("war", i % 3 == 0, 1945, 4, float(i * 1000), "Co"));
    std::vector<ChallengeResult> read;
    const std::string text = encodeChallengeResults(many);
    ASSERT_TRUE(decodeChallengeResults(text.data(), text.size(), read));
    ASSERT_EQ(read.size(), RESULTS_KEPT_PER_CHALLENGE);
    EXPECT_TRUE(read[0].won);
    EXPECT_EQ(read[0].value, 27000.0f) << "the wins first, the highest value first among them";
    EXPECT_FALSE(read.back().won);
}

TEST_F(ChallengeFiles, ADamagedFileIsNamedOnceAndReadAsNone) {
    ASSERT_TRUE(recordChallengeResult(window, result("war", true, 1945, 4, 1600000, "Victory Radio")));
    const std::string good = resultsText();
    const std::string damages[] = {
        "",
        good.substr(0, good.size() - 1),              // its last line cut short
        "quberon-challenges 2\n",                     // another version
        good + "war\twon\t1945\t5\t1600\tX\n",        // a fifth quarter
        good + "war\twon\t1945\t4\t16x0\tX\n",        // a value that is no number
        good + "War\twon\t1945\t4\t1600\tX\n",        // a key of capitals
        good + "war\twon\t1945\t4\t1600\n",           // a field missing
        good + "war\tmaybe\t1945\t4\t1600\tX\n",
        good + std::string(RESULTS_FILE_LARGEST, 'x') + "\n",  // larger than any results file
    };
    int told = 0;
    for (const std::string& damage : damages) {
        std::ofstream(dir + "/data/challenges", std::ios::binary) << damage;
        seen.clear();
        if (told == 0) answer(IDOK);
        EXPECT_TRUE(readChallengeResults(window).empty()) << damage.substr(0, 60);
        told += int(seen.size());
    }
    EXPECT_EQ(told, 1) << "named once a run";
    ASSERT_TRUE(recordChallengeResult(window, result("war", true, 1944, 1, 1500000, "New Co")));
    EXPECT_EQ(readChallengeResults(window).size(), 1u) << "the next result starts the file afresh";
}

TEST_F(ChallengeFiles, AFullDiskIsToldAndTheOldFileStaysWhole) {
    ASSERT_TRUE(recordChallengeResult(window, result("war", true, 1945, 4, 1600000, "Victory Radio")));
    const std::string before = resultsText();
    filesFailWritesAfter(10);
    answer(IDOK);
    EXPECT_FALSE(recordChallengeResult(window, result("crash", true, 1933, 4, 2100000, "Crash Co")));
    filesFailWritesAfter(-1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("Cannot Create File"), std::string::npos) << seen[0];
    EXPECT_EQ(resultsText(), before);
}

// A challenge saved with its game comes back with it; an open game saved over the same name
// takes the sidecar away, and a sidecar that is damaged is named and leaves the open game.
TEST_F(ChallengeFiles, ASavedChallengeResumesAsOne) {
    Challenge fortune;
    ASSERT_TRUE(challengeAt(findChallenge("fortune"), fortune));
    setCompany("Fortune Co");
    startChallenge(fortune);
    chooseName("FILESAVE", "fortune");
    fileCommand(FILE_SAVE_AS, 0, window);
    ASSERT_TRUE(std::filesystem::exists("fortune.QUC"));
    EXPECT_EQ(readBytes("fortune.QUB").size(), size_t(SAVE_FILE_SIZE));

    initGameState();
    EXPECT_FALSE(challengeRun.active);
    answer(IDNO);
    chooseName("FILEOPEN", "fortune");
    fileCommand(FILE_OPEN, 0, window);
    EXPECT_TRUE(challengeRun.active);
    EXPECT_STREQ(challengeRun.challenge.key, "fortune");

    std::vector<uint8_t> sidecar = readBytes("fortune.QUC");
    sidecar[13] ^= 0x20;  // one letter of the key
    writeBytes("fortune.QUC", sidecar);
    answer(IDNO);
    chooseName("FILEOPEN", "fortune");
    answer(IDOK);
    fileCommand(FILE_OPEN, 0, window);
    EXPECT_FALSE(challengeRun.active);
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.back().find("Damaged Challenge File fortune.QUC"), std::string::npos) << seen.back();

    endChallenge();
    fileCommand(FILE_SAVE, 0, window);  // the open game under the same name
    EXPECT_FALSE(std::filesystem::exists("fortune.QUC"));
}

TEST(ChallengeSidecar, BelongsToItsSaveAlone) {
    Challenge c;
    std::strcpy(c.key, "tower");
    uint8_t save[SAVE_FILE_SIZE] = {}, other[SAVE_FILE_SIZE] = {};
    other[100] = 1;
    std::vector<uint8_t> bytes = encodeChallengeSidecar(c, save);
    char key[CHALLENGE_KEY_SIZE] = {};
    EXPECT_EQ(decodeChallengeSidecar(bytes.data(), bytes.size(), save, key), ChallengeReading::TAKEN);
    EXPECT_STREQ(key, "tower");
    EXPECT_EQ(decodeChallengeSidecar(bytes.data(), bytes.size(), other, key), ChallengeReading::OTHER_GAME);
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(decodeChallengeSidecar(bytes.data(), cut, save, key), ChallengeReading::DAMAGED) << cut;
    EXPECT_EQ(challengeSidecarPath("a/b.QUB"), "a/b.QUC");
    EXPECT_EQ(challengeSidecarPath("b.qub"), "b.quc");
    EXPECT_EQ(challengeSidecarPath("b.sav"), "b.sav.QUC");
}

}  // namespace
