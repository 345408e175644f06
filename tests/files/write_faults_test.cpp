// The fault table of the three writers of the program (Save, Save As and the hall of fame): every
// step of the write path failing with each error a disk gives, the file-size limit, a read-only
// directory and names up to the name limit. Whatever fails, the old file stays byte for byte, no
// temporary file is left, the player is told in one message, and the game carries on: the record
// is as it was and the next write, without the fault, succeeds.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "files/hall_of_fame.h"
#include "res/ids/dialogs_files.h"
#include "tests/files/file_player.h"
#include "tests/support/child_process.h"

namespace {

enum class Writer { SAVE, SAVE_AS, HALL_OF_FAME };

const char* writerName(Writer writer) {
    switch (writer) {
    case Writer::SAVE: return "Save";
    case Writer::SAVE_AS: return "Save As";
    case Writer::HALL_OF_FAME: return "hall of fame";
    }
    return "?";
}

struct Fault {
    std::string what;
    std::function<void()> arm;  // makes the next write fail
};

// Each step of the write path failing with each error, and a short write whose rest fails.
std::vector<Fault> injectedFaults() {
    const struct {
        const char* name;
        FileStep step;
    } steps[] = {{"create", FileStep::CREATE}, {"write", FileStep::WRITE}, {"fsync", FileStep::FSYNC},
                 {"close", FileStep::CLOSE}, {"rename", FileStep::RENAME}};
    const struct {
        const char* name;
        int error;
    } errors[] = {{"EIO", EIO}, {"ENOSPC", ENOSPC}, {"EROFS", EROFS}, {"EDQUOT", EDQUOT}};
    std::vector<Fault> faults;
    for (const auto& e : errors) {
        for (const auto& s : steps)
            faults.push_back({std::string(s.name) + " " + e.name, [s, e] { filesFailStep(s.step, 0, e.error); }});
        faults.push_back({std::string("short write, then ") + e.name, [e] {
                              filesFailStep(FileStep::SHORT_WRITE, 0, 1);
                              filesFailStep(FileStep::WRITE, 1, e.error);
                          }});
    }
    return faults;
}

// A name of exactly `bytes` bytes with the extension, or the plain name for 0.
std::string saveName(int bytes) {
    return bytes == 0 ? std::string("keep.QUB") : std::string((size_t)bytes - 4, 'k') + ".QUB";
}

class WriteFaults : public FilePlayer {
protected:
    void SetUp() override {
        FilePlayer::SetUp();
        filesClearStepFailures();
        std::memset(&hallOfFame, 0, sizeof hallOfFame);
        seen.clear();
    }
    void TearDown() override {
        filesClearStepFailures();
        FilePlayer::TearDown();
    }

    // The file of the writer as it stands before the fault: a game saved under `name` and made
    // the current file, or a hall of fame.
    void makeOldFile(Writer writer, const std::string& name) {
        if (writer == Writer::HALL_OF_FAME) {
            target = HALL_OF_FAME_FILE;
            hallOfFame.filled = 1;
            std::strcpy(hallOfFame.entryNames[0], "Old Table");
            std::strcpy(hallOfFame.entryValues[0], "5");
            OFSTRUCT record;
            ASSERT_EQ(writeHallOfFame(&record, HALL_OF_FAME_FILE), 1);
        } else {
            target = name;
            setCompany("Old Save");
            chooseName("FILESAVE", name);
            fileCommand(FILE_SAVE_AS, 0, window);
        }
        old = readBytes(target);
        ASSERT_EQ(old.size(), writer == Writer::HALL_OF_FAME ? (size_t)HALL_OF_FAME_SIZE : (size_t)SAVE_FILE_SIZE);
        before = entries();
        setCompany("New State");
        game.companyValue = 9.0e6f;
        seen.clear();
    }

    // Runs the writer as the player does, answering what it asks; a failing write is told in a
    // message box, and "&Save" then offers Save As, which the player cancels.
    void runWriter(Writer writer, bool failing) {
        switch (writer) {
        case Writer::SAVE:
            if (failing) {
                answer(IDOK);
                cancelDialog("FILESAVE");
            }
            fileCommand(FILE_SAVE, 0, window);
            break;
        case Writer::SAVE_AS:
            chooseName("FILESAVE", target);
            answer(IDYES);  // replace the existing file
            if (failing) answer(IDOK);
            fileCommand(FILE_SAVE_AS, 0, window);
            break;
        case Writer::HALL_OF_FAME:
            inDialog("DIALOG_QUB_PEN", [](HWND) { headlessClick("DIALOG_QUB_PEN", 20, 100); });
            if (failing) answer(IDOK);
            showHallOfFame(0, window);
            break;
        }
    }

    // What the player sees when the write fails: the message, after the windows of the command.
    std::vector<std::string> expectedFailure(Writer writer) {
        std::string told = "Cannot Create File " + (writer == Writer::SAVE ? shownName() : target);
        switch (writer) {
        case Writer::SAVE: return {told, "FILESAVE"};  // and Save As, which the player cancels
        case Writer::SAVE_AS: return {"FILESAVE", "Replace Existing " + target, told};
        case Writer::HALL_OF_FAME: return {"DIALOG_QUB_PEN", told};
        }
        return {};
    }
    // The name the title and the messages of "&Save" use: the file name as far as it fits.
    std::string shownName() { return savedGameFiles().currentFileName; }

    // Everything the table promises after a failed write; "" when it all holds.
    std::string problemsAfterFailure(Writer writer, const std::vector<uint8_t>& gameBefore) {
        std::string problems;
        if (readBytes(target) != old) problems += " the old file changed;";
        if (entries() != before) problems += " files were left or removed;";
        if (seen != expectedFailure(writer)) {
            problems += " the player saw:";
            for (const std::string& s : seen) problems += " [" + s + "]";
            problems += ";";
        }
        if (!IsWindow(window)) problems += " the main window is gone;";
        if (gameBytes() != gameBefore) problems += " the game changed;";
        return problems;
    }

    // The failed write, then the same write without the fault, which must replace the file.
    void checkFault(Writer writer, const std::string& what, const std::function<void()>& arm,
                    const std::function<void()>& disarm) {
        SCOPED_TRACE(std::string(writerName(writer)) + ", " + what + ", " + std::to_string(target.size()) +
                     "-byte name");
        std::vector<uint8_t> gameBefore = gameBytes();
        filesClearStepFailures();
        arm();
        runWriter(writer, true);
        disarm();
        EXPECT_EQ(problemsAfterFailure(writer, gameBefore), "");

        seen.clear();
        runWriter(writer, false);
        EXPECT_NE(readBytes(target), old);
        EXPECT_EQ(readBytes(target).size(), old.size());
        EXPECT_EQ(entries(), before);
        if (writer == Writer::SAVE) {
            EXPECT_EQ(seen, std::vector<std::string>{});
        }
    }

    // Files of the directory whose names start with a period: the safe write's temporary files.
    std::vector<std::string> temporaryFiles() {
        std::vector<std::string> found;
        for (const std::string& name : entries())
            if (name[0] == '.') found.push_back(name);
        return found;
    }

    std::string target;
    std::vector<uint8_t> old;
    std::vector<std::string> before;
};

const Writer WRITERS[] = {Writer::SAVE, Writer::SAVE_AS, Writer::HALL_OF_FAME};

TEST_F(WriteFaults, EveryStepOfTheWritePathFailingWithEveryDiskError) {
    for (Writer writer : WRITERS) {
        for (int nameBytes : {0, 247, 255}) {
            if (writer == Writer::HALL_OF_FAME && nameBytes != 0) continue;
            for (const Fault& fault : injectedFaults()) {
                TearDown();
                SetUp();
                makeOldFile(writer, saveName(nameBytes));
                checkFault(writer, fault.what, fault.arm, [] { filesClearStepFailures(); });
            }
        }
    }
}

// A limit of 500 bytes is below both files; the write past it fails with EFBIG instead of the
// signal that would end the program.
TEST_F(WriteFaults, TheFileSizeLimit) {
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    for (Writer writer : WRITERS) {
        TearDown();
        SetUp();
        makeOldFile(writer, saveName(0));
        checkFault(
            writer, "a 500-byte file size limit",
            [&] {
                rlimit limit = saved;
                limit.rlim_cur = 500;
                ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            },
            [&] { setrlimit(RLIMIT_FSIZE, &saved); });
    }
}

// Permissions do not stop root, so the write runs in a child that gives up root first; the child
// reports what broke through a pipe.
TEST_F(WriteFaults, AReadOnlyDirectory) {
    for (Writer writer : WRITERS) {
        TearDown();
        SetUp();
        makeOldFile(writer, saveName(0));
        std::vector<uint8_t> gameBefore = gameBytes();
        std::string problems = testsupport::reportFromChild([&] {
            bool dropped = true;
            if (geteuid() == 0) {
                dropped = chown(dir.c_str(), 65534, 65534) == 0 &&
                          chown(target.c_str(), 65534, 65534) == 0 && setgid(65534) == 0 &&
                          setuid(65534) == 0;
            }
            chmod(dir.c_str(), 0555);
            runWriter(writer, true);
            return dropped ? problemsAfterFailure(writer, gameBefore) : std::string(" could not give up root;");
        });
        EXPECT_EQ(problems, "") << writerName(writer);
        chmod(dir.c_str(), 0755);
        dropUnusedSteps();  // the answers were used by the child
    }
}

// Names up to the limit of 255 bytes save beside a temporary file of their own (a name of 248 bytes
// or more once could be opened but never saved); one byte more the save dialog refuses with a
// beep, and nothing is left behind.
TEST_F(WriteFaults, NamesUpToTheNameLimitSave) {
    for (int bytes = 247; bytes <= 256; ++bytes) {
        SCOPED_TRACE(std::to_string(bytes) + "-byte name");
        TearDown();
        SetUp();
        std::string name = saveName(bytes);
        setCompany("Long Name");
        inDialog("FILESAVE", [name](HWND d) {
            SetDlgItemText(d, FILE_NAME_BOX, name.c_str());
            PostMessage(d, WM_COMMAND, IDOK, 0);
            PostMessage(d, WM_COMMAND, IDCANCEL, 0);  // gone by then, unless the name was refused
        });
        fileCommand(FILE_SAVE_AS, 0, window);
        if (bytes <= 255) {
            EXPECT_EQ(readBytes(name), gameBytes());
            EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
            EXPECT_EQ(seen, std::vector<std::string>{"FILESAVE"});
            // "&Save" of the file under its long name replaces it.
            setCompany("Long Name Again");
            fileCommand(FILE_SAVE, 0, window);
            EXPECT_EQ(readBytes(name), gameBytes());
            EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
        } else {
            EXPECT_EQ(entries(), std::vector<std::string>{});
            EXPECT_EQ(seen, std::vector<std::string>{"FILESAVE"});
            EXPECT_STREQ(savedGameFiles().currentFileName, "");
        }
    }
}

// A write cut short by the system is carried on until the whole file is out.
TEST_F(WriteFaults, AShortWriteIsCarriedOn) {
    for (Writer writer : WRITERS) {
        TearDown();
        SetUp();
        makeOldFile(writer, saveName(0));
        filesClearStepFailures();
        filesFailStep(FileStep::SHORT_WRITE, 0, 1);
        runWriter(writer, false);
        std::vector<uint8_t> now = readBytes(target);
        EXPECT_EQ(now.size(), old.size()) << writerName(writer);
        EXPECT_NE(now, old) << writerName(writer);
        EXPECT_EQ(entries(), before) << writerName(writer);
    }
}

}  // namespace
