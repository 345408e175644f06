// The File commands end to end on the headless backend: titles, the save question, the two
// dialogs, round trips of the record, and failures that must lose nothing on disk or in memory.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "files/hall_of_fame.h"
#include "files/save_check.h"
#include "res/ids/dialogs_files.h"
#include "sim/accounts.h"
#include "sim/economy.h"
#include "sim/model.h"
#include "tests/files/file_player.h"
#include "tests/files/save_bytes.h"
#include "tests/support/record_fields.h"

namespace {

using namespace save_offsets;
using SavedGames = FilePlayer;

// Bytes behind the terminators and in the reserved ranges that a round trip must carry.
void markHiddenBytes() {
    // 27 bytes are "Acme", its terminator, 21 hidden characters and the closing terminator. Code
    // that copied the name as a C string would stop after 5 bytes and lose the rest.
    std::memcpy(game.companyName, "Acme\0behind-the-terminator", 27);
    std::memcpy(game.productName + 200, "tail", 4);
    // The reserved fields get recognisable values, so a load that skipped or zeroed them would
    // show up in the byte comparison.
    game.reserved765 = 0x5A;
    std::memcpy(game.reserved3254, "\x01\x02\x03\x04", 4);
    std::memcpy(game.reserved3298, "reserved", 8);
    std::memcpy(game.reserved3394, "\xFF\xFE\xFD\xFC", 4);
    std::memcpy(game.reserved3448, "88888888", 8);
}

// A company in the middle of 1950 with offices of every kind, its model run and a quarter booked,
// then paused.
void playSomeQuarters() {
    initGameState();
    std::strcpy(game.companyName, "Midplay Inc");
    game.year = 1950;
    loadEconomy(0);
    game.topFloor = 2;
    // Eight offices spread over floors 0 to 2, two of each kind. Slot 5, for example, lands on
    // floor 2 with furnishing 3 and kind 1. The floors stay within topFloor, as a loadable record
    // requires.
    for (int slot = 0; slot < 8; ++slot) {
        OfficeSlot& office = game.offices[slot % 3][slot];
        office.furnishing = 1 + slot % 3;
        office.kind = slot % 4;
        // The staff count must follow the offices placed, because a save whose counts disagree
        // with its offices is refused as damaged.
        float count = game.staffCount[slot % 4];
        game.staffCount[slot % 4] = count + 1;
    }
    // The model runs before the quarter is booked and again after it, so the saved record holds
    // computed figures rather than the round numbers of a new game.
    for (int tick = 0; tick < 30; ++tick) recomputeModel();
    runQuarterOperations();
    for (int tick = 0; tick < 30; ++tick) recomputeModel();
    game.quarter = 2;
    game.speedLevel = 0;
}

// The running game as the save file should hold it. Tests compare files with this, while
// gameBytes() gives the record as it lies in memory.
std::vector<uint8_t> encoded() {
    std::vector<uint8_t> bytes(SAVE_FILE_SIZE);
    encodeGameState(game, bytes.data());
    return bytes;
}

// A valid file of a company of five floors, laid out byte by byte from the record's table.
std::vector<uint8_t> handMadeFile(const char* company, int profitableYears, int isPublic) {
    // The year is 1962, the top floor 4, and floor 1 is shown with the label " 2". The two offices
    // are of kinds 2 and 0, so the staff count of kind 1 stays 0, which a later test uses to
    // create a mismatch.
    std::vector<uint8_t> b = handMadeFrame(company, "HAND", 1962, profitableYears, 4, 1, 3, 4);
    putOffice(b, 1, 3, 1, 2);
    putOffice(b, 4, 0, 3, 0);
    put16(b, IS_PUBLIC, isPublic);
    return b;
}

TEST_F(SavedGames, TitlesNameTheFileOrUntitled) {
    EXPECT_EQ(title(), "Quberon - (Untitled)");
    // Answers and dialog choices are queued before the command that asks for them and are used up
    // in that order, so they must be lined up in the order the questions will appear.
    chooseName("FILESAVE", "first");
    fileCommand(FILE_SAVE_AS, 0, window);
    EXPECT_EQ(title(), "Quberon - first.QUB");
    EXPECT_EQ(savedGameFiles().hasFileName, 1);

    // New asks about the titled game first. Answering No goes ahead without writing, and the file
    // name is then forgotten along with the title.
    answer(IDNO);
    fileCommand(FILE_NEW, 0, window);
    EXPECT_EQ(title(), "Quberon - (Untitled)");
    EXPECT_EQ(savedGameFiles().hasFileName, 0);

    answer(IDNO);
    chooseName("FILEOPEN", "first");
    fileCommand(FILE_OPEN, 0, window);
    EXPECT_EQ(title(), "Quberon - first.QUB");
    // The whole sequence is compared, so an extra question or a missing one fails too. The save
    // question names the file the game had when it was asked.
    EXPECT_EQ(seen, (std::vector<std::string>{"FILESAVE", "Save current changes: first.QUB",
                                              "Save current changes: (Untitled)", "FILEOPEN"}));
}

TEST_F(SavedGames, ANewGameRoundTripsEveryByte) {
    markHiddenBytes();
    // Taken after the hidden bytes are planted, so they are part of what must come back.
    std::vector<uint8_t> saved = gameBytes();
    chooseName("FILESAVE", "fresh");
    fileCommand(FILE_SAVE_AS, 0, window);
    EXPECT_EQ(readBytes("fresh.QUB"), encoded());

    // The running game is replaced before opening, so the comparison below cannot pass merely
    // because the old record was still in memory.
    initGameState();
    setCompany("Someone Else");
    answer(IDNO);
    chooseName("FILEOPEN", "fresh.QUB");
    fileCommand(FILE_OPEN, 0, window);
    EXPECT_EQ(gameBytes(), saved);
    // gameBytes() holds an image of the record, so it can be read back as a GameState. This second
    // comparison lists differing fields, which tells more than a mismatch of raw bytes.
    EXPECT_TRUE(differingGameStateFields(game, *(const GameState*)saved.data()).empty());
}

TEST_F(SavedGames, AGameInMidPlaySavedLoadedAndSavedAgainGivesTheSameBytes) {
    playSomeQuarters();
    // The played game must itself be valid; otherwise the load further down would refuse the file
    // and the test would fail for the wrong reason.
    ASSERT_TRUE(invalidGameStateFields(game).empty());
    chooseName("FILESAVE", "mid");
    fileCommand(FILE_SAVE_AS, 0, window);
    std::vector<uint8_t> first = readBytes("mid.QUB");
    ASSERT_EQ(first.size(), (size_t)SAVE_FILE_SIZE);
    std::vector<uint8_t> before = gameBytes();

    initGameState();
    answer(IDNO);
    chooseName("FILEOPEN", "mid");
    fileCommand(FILE_OPEN, 0, window);
    // Memory is compared here and the file below. Together they show that neither loading nor
    // saving again alters a computed figure, not even by rounding.
    EXPECT_EQ(gameBytes(), before);
    fileCommand(FILE_SAVE, 0, window);  // titled: no dialog
    EXPECT_EQ(readBytes("mid.QUB"), first);
}

TEST_F(SavedGames, AHandMadeFileLoadsWithItsCompanyYearFloorsAndOffices) {
    // The file is built without the game's own encoder, so an error shared by encoder and decoder,
    // which a round trip would hide, can show here.
    writeBytes("hand.QUB", handMadeFile("Handmade Co", 1, 0));
    answer(IDNO);
    chooseName("FILEOPEN", "hand");
    fileCommand(FILE_OPEN, 0, window);
    EXPECT_STREQ(game.companyName, "Handmade Co");
    EXPECT_STREQ(game.stockSymbol, "HAND");
    testsupport::expectFields(game, "year=1962 topFloor=4 currentFloor=1 offices[1][3].furnishing=1 "
                                    "offices[1][3].kind=2 offices[4][0].furnishing=3");
    EXPECT_EQ(title(), "Quberon - hand.QUB");
}

TEST_F(SavedGames, AWrittenFileHasItsFieldsAtTheirOffsets) {
    setCompany("Offsets Ltd");
    game.year = 1977;
    game.topFloor = 17;
    // Floor index 12 carries the label "13". The label is two characters without a terminator,
    // which is why exactly 2 bytes are copied.
    game.currentFloor = 12;
    std::memcpy(game.floorLabel, "13", 2);
    // The last part of the last slot is the furthest point of the office table, so a wrong stride
    // in floors, slots or parts would move it.
    game.offices[17][15].embezzler = 1;
    game.capital = 1234567.0f;
    game.fireFloor = 3;
    game.isPublic = 1;
    chooseName("FILESAVE", "offsets");
    fileCommand(FILE_SAVE_AS, 0, window);
    std::vector<uint8_t> b = readBytes("offsets.QUB");
    ASSERT_EQ(b.size(), (size_t)SAVE_FILE_SIZE);
    EXPECT_STREQ((const char*)b.data(), "Offsets Ltd");
    EXPECT_EQ(get32(b, YEAR), 1977u);
    EXPECT_EQ(b[FLOOR_LABEL], '1');
    EXPECT_EQ(b[FLOOR_LABEL + 1], '3');
    EXPECT_EQ(get16(b, TOP_FLOOR), 17);
    EXPECT_EQ(get16(b, CURRENT_FLOOR), 12);
    // The embezzler of offices[17][15] sits at 864 + 128*17 + 8*15 + 2*3 = 3166, directly before
    // the workers-on-job field at 3168.
    EXPECT_EQ(get16(b, 3166), 1);
    EXPECT_EQ(getFloat(b, CAPITAL), 1234567.0f);
    EXPECT_EQ(get16(b, IS_PUBLIC), 1);
    EXPECT_EQ(get16(b, FIRE_FLOOR), 3);
}

TEST_F(SavedGames, ATypedNameIsFoundAsTypedOrWithTheExtension) {
    writeBytes("both", handMadeFile("Bare Name", 0, 0));
    writeBytes("both.QUB", handMadeFile("With Extension", 0, 0));
    writeBytes("only.QUB", handMadeFile("Only Extension", 0, 0));
    // With both files on disk the name as typed wins, so "both" opens the bare file. The extension
    // is tried when the typed name does not exist, as with "only".
    struct Case {
        const char* typed;
        const char* company;
        const char* title;
    } cases[] = {
        {"both", "Bare Name", "Quberon - both"},
        {"only", "Only Extension", "Quberon - only.QUB"},
        {"both.QUB", "With Extension", "Quberon - both.QUB"},
    };
    for (const Case& c : cases) {
        answer(IDNO);
        chooseName("FILEOPEN", c.typed);
        fileCommand(FILE_OPEN, 0, window);
        EXPECT_STREQ(game.companyName, c.company) << c.typed;
        EXPECT_EQ(title(), c.title) << c.typed;
    }
}

TEST_F(SavedGames, AMissingNameBeepsAndKeepsTheOpenDialog) {
    writeBytes("real.QUB", handMadeFile("Real", 0, 0));
    answer(IDNO);
    inDialog("FILEOPEN", [](HWND d) {
        int beeps = messageBeepCount();
        SetDlgItemText(d, FILE_NAME_BOX, "missing");
        // SendMessage returns after the dialog has handled the button, so the beep and the still
        // open window can be checked at once. The good name is posted instead, and it ends the
        // dialog after this function has returned.
        SendMessage(d, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(messageBeepCount(), beeps + 1);
        EXPECT_TRUE(IsWindow(d));
        SetDlgItemText(d, FILE_NAME_BOX, "real");
        PostMessage(d, WM_COMMAND, IDOK, 0);
    });
    fileCommand(FILE_OPEN, 0, window);
    EXPECT_STREQ(game.companyName, "Real");
}

TEST_F(SavedGames, TheSaveDialogAddsTheExtensionOnlyToANameWithoutAPeriod) {
    chooseName("FILESAVE", "plain");
    fileCommand(FILE_SAVE_AS, 0, window);
    chooseName("FILESAVE", "game.sav");
    fileCommand(FILE_SAVE_AS, 0, window);
    EXPECT_EQ(title(), "Quberon - game.sav");
    // "game.sav" already has a period and gets no .QUB. Its history file appends .QUH to the full
    // name, whereas for "plain.QUB" the extension is replaced.
    EXPECT_EQ(entries(), (std::vector<std::string>{"game.sav", "game.sav.QUH", "plain.QUB", "plain.QUH"}));
}

TEST_F(SavedGames, ReplacingAnExistingFileAsksAndNoWritesNothing) {
    chooseName("FILESAVE", "first");
    fileCommand(FILE_SAVE_AS, 0, window);
    std::vector<uint8_t> other = handMadeFile("Other", 0, 0);
    writeBytes("other.QUB", other);

    // The changed company makes the running game differ from both files on disk, so an unwanted
    // write would be visible.
    setCompany("Changed");
    chooseName("FILESAVE", "other");
    answer(IDNO);
    fileCommand(FILE_SAVE_AS, 0, window);
    EXPECT_EQ(seen.back(), "Replace Existing other.QUB");
    EXPECT_EQ(readBytes("other.QUB"), other);
    // Declining the replacement leaves the game tied to its earlier file; the name is not taken
    // over before the player has agreed.
    EXPECT_STREQ(savedGameFiles().currentFileName, "first.QUB");
    EXPECT_EQ(title(), "Quberon - first.QUB");

    chooseName("FILESAVE", "other");
    answer(IDYES);
    fileCommand(FILE_SAVE_AS, 0, window);
    EXPECT_EQ(readBytes("other.QUB"), encoded());
    EXPECT_STREQ(savedGameFiles().currentFileName, "other.QUB");
}

// Cancel in the save question stops Close before a dialog appears. With No it goes on to the Open
// dialog, and cancelling that leaves the game untitled.
TEST_F(SavedGames, CloseAsksAndThenOpensLikeOpen) {
    answer(IDCANCEL);
    fileCommand(FILE_CLOSE, 0, window);
    EXPECT_EQ(seen, (std::vector<std::string>{"Save current changes: (Untitled)"}));
    answer(IDNO);
    cancelDialog("FILEOPEN");
    fileCommand(FILE_CLOSE, 0, window);
    EXPECT_EQ(seen.back(), "FILEOPEN");
    EXPECT_EQ(title(), "Quberon - (Untitled)");
}

TEST_F(SavedGames, YesThenCancelInSaveAsStillLetsNewReset) {
    setCompany("Unsaved Corp");
    game.year = 1933;
    answer(IDYES);
    cancelDialog("FILESAVE");
    // For New, a cancelled Save As does not call the command off: the game is reset although
    // nothing was saved. Quit treats the same answers differently and returns to the game.
    fileCommand(FILE_NEW, 0, window);
    EXPECT_EQ(seen, (std::vector<std::string>{"Save current changes: (Untitled)", "FILESAVE"}));
    EXPECT_STREQ(game.companyName, "");
    // The unary plus passes a copy of the value to the comparison instead of a reference to the
    // field.
    EXPECT_EQ(+game.year, 1901);
    EXPECT_TRUE(entries().empty());
}

// A new company trades in its own year's economy from the first tick, not at a price index of 1
// in an empty market until its first quarter closes.
TEST_F(SavedGames, NewStartsInTheEconomyOfItsYear) {
    setCompany("Old Corp");
    game.year = 1933;
    loadEconomy(0);
    // Values a fresh economy would not have, so the checks below pass only if New sets the price
    // index and the market again.
    game.priceIndex = 1;
    game.marketSize = 0;
    answer(IDNO);
    fileCommand(FILE_NEW, 0, window);
    EXPECT_EQ(+game.year, 1901);
    EXPECT_FLOAT_EQ(+game.priceIndex, 100.0f);
    EXPECT_GT(+game.marketSize, 0.0f);
}

TEST_F(SavedGames, CancelInTheSaveQuestionChangesNothing) {
    setCompany("Keep Me");
    std::vector<uint8_t> before = gameBytes();
    for (int16_t command : {FILE_NEW, FILE_OPEN, FILE_CLOSE}) {
        answer(IDCANCEL);
        // A result of 0 keeps the program running. Further down Quit returns 0 on Cancel as well,
        // and 1 once the player answers No.
        EXPECT_EQ(fileCommand(command, 0, window), 0);
        EXPECT_EQ(gameBytes(), before) << command;
    }
    answer(IDCANCEL);
    EXPECT_EQ(fileCommand(FILE_QUIT, 0, window), 0);
    answer(IDNO);
    EXPECT_EQ(fileCommand(FILE_QUIT, 0, window), 1);
}

// Quit ends the program after Yes only once the game is on disk; otherwise it returns to the game.
TEST_F(SavedGames, QuitAfterYesEndsOnlyWhenTheGameWasSaved) {
    // One row is one way through Yes: whether the game has a file, whether writes succeed, and
    // whether Save As gets a name. The result is 1 only in the rows where a write succeeded.
    struct Case {
        const char* what;
        bool titled;
        long writeBudget;  // -1: writes succeed
        bool nameInSaveAs;
        int16_t result;
        std::vector<std::string> seen;
    } cases[] = {
        {"untitled, Save As cancelled", false, -1, false, 0,
         {"Save current changes: (Untitled)", "FILESAVE"}},
        {"untitled, saved through Save As", false, -1, true, 1,
         {"Save current changes: (Untitled)", "FILESAVE"}},
        {"titled, saved under its name", true, -1, false, 1, {"Save current changes: quit.QUB"}},
        {"titled, the disk is full, Save As cancelled", true, 0, false, 0,
         {"Save current changes: quit.QUB", "Cannot Create File quit.QUB", "FILESAVE"}},
        {"titled, the disk is full, Save As fails too", true, 0, true, 0,
         {"Save current changes: quit.QUB", "Cannot Create File quit.QUB", "FILESAVE",
          "Cannot Create File other.QUB"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new untitled game, whatever the case before it left behind.
        answer(IDNO);
        fileCommand(FILE_NEW, 0, window);
        if (c.titled) {
            chooseName("FILESAVE", "quit");
            fileCommand(FILE_SAVE_AS, 0, window);
        }
        setCompany("Quitting Co");
        std::vector<uint8_t> running = gameBytes();
        seen.clear();
        // Writes start to fail only now, because the save that gives a titled game its file has to
        // succeed first.
        filesFailWritesAfter(c.writeBudget);
        answer(IDYES);
        // When a titled save fails, its message comes before Save As, so the OK for it must be
        // queued ahead of the dialog step.
        if (c.titled && c.writeBudget >= 0) answer(IDOK);
        if (c.nameInSaveAs) {
            // The titled game picks another name because quit.QUB already exists, and choosing it
            // would bring up the question about replacing the file.
            chooseName("FILESAVE", c.titled ? "other" : "quit");
            if (c.writeBudget >= 0) answer(IDOK);
        } else if (!c.titled || c.writeBudget >= 0) {
            cancelDialog("FILESAVE");
        }
        EXPECT_EQ(fileCommand(FILE_QUIT, 0, window), c.result) << c.what;
        filesFailWritesAfter(-1);
        EXPECT_EQ(seen, c.seen) << c.what;
        // Saved or not, the game in memory must be the one the player had, since a result of 0
        // returns to it.
        EXPECT_EQ(gameBytes(), running) << c.what;
        if (c.result == 1) {
            EXPECT_EQ(readBytes("quit.QUB"), encoded()) << c.what;
        }
        // Without this, a later case that picks "quit" in Save As would be asked about replacing
        // the file. Removing a file that does not exist is no error, so the cancelled case passes
        // through here too.
        std::filesystem::remove(dir + "/quit.QUB");
    }
}

TEST_F(SavedGames, PublicOfferingFollowsTheLoadedRecord) {
    // The menu item is available to a private company with at least three profitable years: 3 and
    // 7 enable it, 2 does not, and a public company has it grey even with 5.
    struct Case {
        const char* file;
        int profitableYears, isPublic;
        bool grey;
    } cases[] = {
        {"private3.QUB", 3, 0, false},
        {"public.QUB", 5, 1, true},
        {"private2.QUB", 2, 0, true},
        {"private7.QUB", 7, 0, false},
    };
    for (const Case& c : cases) {
        writeBytes(c.file, handMadeFile("Offering", c.profitableYears, c.isPublic));
        answer(IDNO);
        chooseName("FILEOPEN", c.file);
        fileCommand(FILE_OPEN, 0, window);
        EXPECT_EQ(publicOfferingGrey(), c.grey) << c.file;
    }
    // The last case left the item enabled, so finding it grey afterwards shows that New updates
    // the menu as well.
    answer(IDNO);
    fileCommand(FILE_NEW, 0, window);  // a new company has no profitable years
    EXPECT_TRUE(publicOfferingGrey());
}

std::vector<std::string> listed(HWND dialog) {
    std::vector<std::string> items;
    LONG count = SendDlgItemMessage(dialog, FILE_LIST, LB_GETCOUNT, 0, 0);
    for (LONG i = 0; i < count; ++i) {
        // LB_GETTEXT is given no buffer length, so an entry must fit these 256 bytes with its
        // terminator.
        char text[256] = "";
        SendDlgItemMessage(dialog, FILE_LIST, LB_GETTEXT, (WPARAM)i, (LPARAM)text);
        items.push_back(text);
    }
    return items;
}

std::string itemText(HWND dialog, int id) {
    char text[1024] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

void notifyList(HWND dialog, const std::string& entry, WORD code) {
    // Starting at -1 searches from the top of the list. The match is by prefix, so the first entry
    // that begins with the text is taken.
    LONG index = SendDlgItemMessage(dialog, FILE_LIST, LB_FINDSTRING, (WPARAM)-1, (LPARAM)entry.c_str());
    ASSERT_GE(index, 0) << entry;
    // Setting the selection by message sends no notification to the dialog, so the next line sends
    // it by hand, with the list's window in the low word and the code in the high word.
    SendDlgItemMessage(dialog, FILE_LIST, LB_SETCURSEL, (WPARAM)index, 0);
    SendMessage(dialog, WM_COMMAND, FILE_LIST, MAKELONG(GetDlgItem(dialog, FILE_LIST), code));
}

TEST_F(SavedGames, TheOpenDialogListsAndNavigatesDirectories) {
    for (const char* name : {"a.QUB", "b.qub", "c.txt", ".hidden.QUB"})
        writeBytes(name, handMadeFile("Top", 0, 0));
    std::filesystem::create_directory(dir + "/saves");
    std::filesystem::create_directory(dir + "/other");
    writeBytes(dir + "/saves/d.QUB", handMadeFile("Deep Down", 0, 0));
    answer(IDNO);
    inDialog("FILEOPEN", [this](HWND d) {
        // The pattern ignores case, so b.qub is listed, while c.txt does not match and the hidden
        // file is left out. Files come first, then the directories in brackets.
        EXPECT_EQ(listed(d), (std::vector<std::string>{"a.QUB", "b.qub", "[..]", "[other]", "[saves]"}));
        EXPECT_EQ(itemText(d, 17), dir);
        EXPECT_EQ(itemText(d, 16), "*.QUB");

        notifyList(d, "[saves]", LBN_SELCHANGE);
        // A single click on a directory only writes its path and the pattern into the name box;
        // the directory shown stays the same until a double click or OK.
        EXPECT_EQ(itemText(d, 16), "saves/*.QUB");
        notifyList(d, "a.QUB", LBN_SELCHANGE);
        EXPECT_EQ(itemText(d, 16), "a.QUB");

        // A typed pattern filters the list instead of naming a file. Directories stay listed under
        // any pattern tried here, so the player can still move around.
        SetDlgItemText(d, FILE_NAME_BOX, "*.txt");
        SendMessage(d, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(listed(d), (std::vector<std::string>{"c.txt", "[..]", "[other]", "[saves]"}));
        EXPECT_STREQ(savedGameFiles().filePattern, "*.txt");

        SetDlgItemText(d, FILE_NAME_BOX, "*.QUB");
        SendMessage(d, WM_COMMAND, IDOK, 0);
        notifyList(d, "[saves]", LBN_DBLCLK);
        EXPECT_EQ(listed(d), (std::vector<std::string>{"d.QUB", "[..]"}));
        EXPECT_EQ(itemText(d, 17), dir + "/saves");
        EXPECT_EQ(itemText(d, 16), "*.QUB");

        notifyList(d, "[..]", LBN_DBLCLK);
        EXPECT_EQ(itemText(d, 17), dir);
        SetDlgItemText(d, FILE_NAME_BOX, "saves");  // a directory typed without the slash
        SendMessage(d, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(itemText(d, 17), dir + "/saves");

        int beeps = messageBeepCount();
        SetDlgItemText(d, FILE_NAME_BOX, "nowhere/*.QUB");
        SendMessage(d, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(messageBeepCount(), beeps + 1);
        // A pattern in a directory that does not exist beeps and leaves the dialog where it was.
        EXPECT_EQ(itemText(d, 17), dir + "/saves");

        notifyList(d, "d.QUB", LBN_DBLCLK);  // a file: taken as if "&Open" were pressed
    });
    fileCommand(FILE_OPEN, 0, window);
    EXPECT_STREQ(game.companyName, "Deep Down");
    EXPECT_EQ(title(), "Quberon - d.QUB");
    // Moving around in the dialog changes the current directory of the whole process, and it stays
    // changed after the dialog has closed.
    EXPECT_EQ(std::filesystem::current_path().string(), dir + "/saves");

    // "&Save" writes the file that was opened.
    fileCommand(FILE_SAVE, 0, window);
    EXPECT_EQ(readBytes(dir + "/saves/d.QUB"), encoded());
    // The hall of fame follows the current directory.
    OFSTRUCT record;
    EXPECT_EQ(writeHallOfFame(&record, HALL_OF_FAME_FILE), 1);
    EXPECT_TRUE(std::filesystem::exists(dir + "/saves/QUBPEN"));
}

TEST_F(SavedGames, SaveWritesTheChosenFileAndNoNamesakeInTheNewCurrentDirectory) {
    std::filesystem::create_directory(dir + "/saves");
    std::filesystem::create_directory(dir + "/elsewhere");
    std::vector<uint8_t> namesake = handMadeFile("Namesake", 0, 0);
    writeBytes("elsewhere/deep.QUB", namesake);
    chooseName("FILESAVE", "saves/deep");
    fileCommand(FILE_SAVE_AS, 0, window);
    EXPECT_EQ(title(), "Quberon - deep.QUB");

    // From here a bare "deep.QUB" would mean the namesake. Save must therefore go by the full path
    // of the chosen file, although the title shows just its name.
    std::filesystem::current_path(dir + "/elsewhere");
    setCompany("Saved Again");
    fileCommand(FILE_SAVE, 0, window);
    EXPECT_EQ(readBytes(dir + "/saves/deep.QUB"), encoded());
    EXPECT_EQ(readBytes(dir + "/elsewhere/deep.QUB"), namesake);
}

TEST_F(SavedGames, NamesKeepTheirUtf8CharactersWhole) {
    setCompany("Gr\xC3\xBC" "nderzeit");
    // The name holds a character of two bytes and one of three. Handling single bytes as
    // characters, for instance when changing case or cutting text, would break them.
    chooseName("FILESAVE", "Spiel-\xC3\xBC\xE2\x82\xAC");
    fileCommand(FILE_SAVE_AS, 0, window);
    EXPECT_EQ(title(), "Quberon - Spiel-\xC3\xBC\xE2\x82\xAC.QUB");
    EXPECT_EQ(readBytes("Spiel-\xC3\xBC\xE2\x82\xAC.QUB"), encoded());
}

TEST_F(SavedGames, TheSaveDialogRefusesPatternsAndDirectories) {
    std::filesystem::create_directory(dir + "/folder.QUB");
    chooseName("FILESAVE", "x");  // the last, good name ends the dialog
    inDialog("FILESAVE", [](HWND d) {
        // "folder" is refused because adding the extension makes it folder.QUB, which is a
        // directory. The last name fails because its directory does not exist.
        for (const char* bad : {"*.QUB", "", "folder.QUB", "folder", "no/such/dir/x"}) {
            int beeps = messageBeepCount();
            SetDlgItemText(d, FILE_NAME_BOX, bad);
            SendMessage(d, WM_COMMAND, IDOK, 0);
            EXPECT_EQ(messageBeepCount(), beeps + 1) << bad;
        }
        SetDlgItemText(d, FILE_NAME_BOX, "good");
        PostMessage(d, WM_COMMAND, IDOK, 0);
    });
    fileCommand(FILE_SAVE_AS, 0, window);  // answered by the first step
    fileCommand(FILE_SAVE_AS, 0, window);
    // Only the two good names and their history files were added, so the refused names left
    // nothing behind.
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"folder.QUB", "good.QUB", "good.QUH", "x.QUB", "x.QUH"}));
}

// ---- Failures that must lose nothing.

class SaveFailures : public FilePlayer {
protected:
    void SetUp() override {
        FilePlayer::SetUp();
        setCompany("Old Save");
        chooseName("FILESAVE", "keep");
        fileCommand(FILE_SAVE_AS, 0, window);
        old = readBytes("keep.QUB");
        // A fatal failure in SetUp keeps the test body from running, so no failure is tried
        // without a complete old file to compare with.
        ASSERT_EQ(old.size(), (size_t)SAVE_FILE_SIZE);
        // The game now differs from the file, so the old contents can be told from a write that
        // went through.
        setCompany("New State");
        seen.clear();
    }
    // "&Save" of the titled game fails: the message, then Save As, which the player cancels.
    void saveAndExpectFailure() {
        answer(IDOK);
        cancelDialog("FILESAVE");
        fileCommand(FILE_SAVE, 0, window);
        EXPECT_EQ(seen, (std::vector<std::string>{"Cannot Create File keep.QUB", "FILESAVE"}));
        EXPECT_EQ(readBytes("keep.QUB"), old);
        // The exact listing also shows that no partly written or temporary file remains beside the
        // save.
        EXPECT_EQ(entries(), (std::vector<std::string>{"keep.QUB", "keep.QUH"}));
        EXPECT_EQ(title(), "Quberon - keep.QUB");
    }
    std::vector<uint8_t> old;
};

TEST_F(SaveFailures, AWriteThatFailsPartWay) {
    // 1000 bytes is less than a whole save, so the write starts well and breaks off in the middle.
    filesFailWritesAfter(1000);
    saveAndExpectFailure();
}

TEST_F(SaveFailures, AFullDisk) {
    filesFailWritesAfter(0);
    saveAndExpectFailure();
}

TEST_F(SaveFailures, ARenameRefusedAsInAReadOnlyDirectory) {
    // Here the data can be written in full, and it is putting the new file in the old one's place
    // that fails.
    filesFailRename(true);
    saveAndExpectFailure();
}

TEST_F(SaveFailures, AReadOnlyDirectory) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root; the injected failures cover it";
    chmod(dir.c_str(), 0555);
    saveAndExpectFailure();
    // Write permission is given back because entries cannot be removed from a directory without
    // it, and the scratch directory has to be cleared.
    chmod(dir.c_str(), 0755);
}

TEST_F(SaveFailures, SaveAsOntoANewNameThatFailsLeavesNoEmptyFile) {
    filesFailWritesAfter(10);
    chooseName("FILESAVE", "brandnew");
    answer(IDOK);
    fileCommand(FILE_SAVE_AS, 0, window);
    EXPECT_EQ(seen, (std::vector<std::string>{"FILESAVE", "Cannot Create File brandnew.QUB"}));
    EXPECT_EQ(entries(), (std::vector<std::string>{"keep.QUB", "keep.QUH"}));
    // The game stays tied to keep.QUB; a name whose save failed is not adopted.
    EXPECT_STREQ(savedGameFiles().currentFileName, "keep.QUB");
}

// ---- Files that must be refused with the running game unchanged.

TEST_F(SavedGames, BrokenFilesAreRefusedAndTheRunningGameStays) {
    setCompany("Running Game");
    game.year = 1944;
    std::vector<uint8_t> running = gameBytes();
    std::vector<uint8_t> good = handMadeFile("Good", 0, 0);
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    std::vector<uint8_t> badFloor = good;
    // Each broken file differs from the good one in a single respect. Floor 40 is beyond the last
    // floor, 17, and further down a staff count of 3 is claimed for a kind that has no office.
    put16(badFloor, TOP_FLOOR, 40);
    std::vector<uint8_t> badKind = good;
    put16(badKind, slot(1, 3, 1), 7);
    std::vector<uint8_t> badStaff = good;
    putFloat(badStaff, STAFF_COUNT + 4, 3.0f);
    std::vector<uint8_t> badFigure = good;
    putFloat(badFigure, CASH, std::nanf(""));
    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"empty.QUB", {}, "Not A Game File empty.QUB"},
        {"short.QUB", std::vector<uint8_t>(good.begin(), good.begin() + 1000), "Not A Game File short.QUB"},
        {"long.QUB", longer, "Not A Game File long.QUB"},
        {"floor.QUB", badFloor, "Damaged Game File floor.QUB"},
        {"kind.QUB", badKind, "Damaged Game File kind.QUB"},
        {"staff.QUB", badStaff, "Damaged Game File staff.QUB"},
        {"figure.QUB", badFigure, "Damaged Game File figure.QUB"},
    };
    for (const Case& c : cases) {
        writeBytes(c.file, c.bytes);
        seen.clear();
        answer(IDNO);
        chooseName("FILEOPEN", c.file);
        answer(IDOK);
        fileCommand(FILE_OPEN, 0, window);
        // The save question, the Open dialog and one message, in that order, and nothing after
        // them.
        ASSERT_EQ(seen.size(), 3u) << c.file;
        EXPECT_EQ(seen[2], c.message);
        EXPECT_EQ(gameBytes(), running) << c.file;
        EXPECT_EQ(title(), "Quberon - (Untitled)") << c.file;
        EXPECT_EQ(readBytes(c.file), c.bytes) << "a refused file is left as it was";
    }
}

TEST_F(SavedGames, AnyFileIsLoadedWholeAndValidOrRefusedWithAMessage) {
    setCompany("Fuzzed");
    std::vector<uint8_t> running = gameBytes();
    std::vector<uint8_t> good = handMadeFile("Good", 0, 0);
    // The fixed seed gives the same files on each run, so a failure can be repeated.
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        // The upper half is used because the low bits of such a generator repeat after very short
        // periods.
        return state >> 16;
    };
    int loaded = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bytes;
        // A third of the rounds use random bytes, 0 to 3999 of them. The others change 1 to 4
        // bytes of a good file: round 5, for example, makes two changes. Those get past the size
        // check and reach the checks of the fields.
        if (round % 3 == 0) {
            bytes.resize(next() % 4000);
            for (uint8_t& b : bytes) b = (uint8_t)next();
        } else {
            bytes = good;  // a good file with a few bytes changed
            for (int change = 0; change < 1 + round % 4; ++change)
                bytes[next() % SAVE_FILE_SIZE] = (uint8_t)next();
        }
        writeBytes("fuzz.QUB", bytes);
        OFSTRUCT record;
        char name[DIALOG_FILE_NAME_SIZE] = "fuzz.QUB";
        size_t messages = seen.size();
        // An OK is kept ready for the message of a refusal. A successful load shows none, so the
        // unused step is dropped there before it can answer something in a later round.
        answer(IDOK);
        if (loadGame(0, window, &record, name, 0)) {
            ++loaded;
            EXPECT_EQ(bytes.size(), (size_t)SAVE_FILE_SIZE);
            EXPECT_TRUE(invalidGameStateFields(game).empty());
            // Encoding the loaded game gives back the file, so changed bytes in reserved or hidden
            // places are carried along, not normalised.
            EXPECT_EQ(encoded(), bytes);
            EXPECT_EQ(seen.size(), messages);
            dropUnusedSteps();
            // A loaded file becomes the running game, and later refusals must leave that one
            // unchanged.
            running = gameBytes();
        } else {
            ++refused;
            EXPECT_EQ(seen.size(), messages + 1);
            EXPECT_EQ(gameBytes(), running);
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(loaded, 10);
    // 100 of the 300 rounds use random bytes, so more than 100 refusals means that at least one
    // altered good file was refused too.
    EXPECT_GT(refused, 100);
}

TEST_F(SavedGames, NamesThatAreNoFileGiveCannotOpen) {
    std::filesystem::create_directory(dir + "/folder.QUB");
    // Opening a pipe for reading normally waits until someone writes to it, so a load that simply
    // opened it would hang here instead of failing.
    ASSERT_EQ(mkfifo((dir + "/pipe.QUB").c_str(), 0600), 0);
    std::vector<uint8_t> running = gameBytes();
    for (const char* name : {"folder.QUB", "pipe.QUB", "absent.QUB"}) {
        OFSTRUCT record;
        char chosen[DIALOG_FILE_NAME_SIZE];
        std::strcpy(chosen, name);
        answer(IDOK);
        EXPECT_EQ(loadGame(0, window, &record, chosen, 0), 0) << name;
        EXPECT_EQ(seen.back(), std::string("Cannot Open File ") + name);
        EXPECT_EQ(gameBytes(), running);
    }
}

}  // namespace

// A file that opens but cannot be read (here a directory given by name) is reported as a file that
// cannot be opened, not as a file of the wrong kind; the running game is untouched.
TEST_F(SavedGames, AReadErrorIsReportedAsSuch) {
    std::filesystem::create_directory("DIRGAME.QUB");
    setCompany("Running Co");
    const std::vector<uint8_t> before = gameBytes();
    answer(IDOK);
    OFSTRUCT record{};
    char name[] = "DIRGAME.QUB";
    EXPECT_EQ(loadGame(0, window, &record, name, 0), 0);
    // loadGame is called directly, without the save question or the dialog, so the one entry is
    // the error message itself.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Cannot Open File DIRGAME.QUB");
    EXPECT_EQ(gameBytes(), before);
}
