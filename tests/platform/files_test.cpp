// The layer's file services: OpenFile's modes, reads and writes with the injected failure, the
// replacing write that never loses the old file, and UTF-8 stepping.
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "tests/support/scratch_dir.h"

namespace {

using FileServices = ScratchDir;

// Every name in the table goes through OF_PARSE, which returns 0 and fills szPathName on success
// and HFILE_ERROR on refusal. Relative names must come out under the scratch directory, so that
// directory has to be the current one. "./saves/../game.QUB" resolves although no saves directory
// is ever made.
TEST_F(FileServices, ParseResolvesAgainstTheCurrentDirectoryWithoutTouchingAnything) {
    struct Case {
        const char* name;
        std::string expected;  // "" for a refusal
    } cases[] = {
        {"game.QUB", dir + "/game.QUB"},
        {"./saves/../game.QUB", dir + "/game.QUB"},
        {"/tmp//x/./y", "/tmp/x/y"},
        {"saves/", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        OFSTRUCT record;
        HFILE result = OpenFile(c.name, &record, OF_PARSE);
        if (c.expected.empty()) {
            EXPECT_EQ(result, HFILE_ERROR) << c.name;
        } else {
            EXPECT_EQ(result, 0) << c.name;
            EXPECT_EQ(std::string(record.szPathName), c.expected) << c.name;
        }
    }
    EXPECT_TRUE(entries().empty());
}

// One OFSTRUCT is carried through the whole test. The OF_EXIST calls leave the full path in it,
// and the OF_REOPEN calls pass no name and take the path from that record, so it must not be
// cleared in between.
TEST_F(FileServices, ExistCreateAndReopenModes) {
    OFSTRUCT record;
    EXPECT_EQ(OpenFile("a.QUB", &record, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(OpenFile("a.QUB", &record, OF_EXIST | OF_WRITE), HFILE_ERROR);
    // OF_CREATE is what brings the file into being; OF_WRITE alone, one line up, did not. The
    // result is 0 and not a handle, so there is nothing to close.
    EXPECT_EQ(OpenFile("a.QUB", &record, OF_EXIST | OF_CREATE), 0);
    EXPECT_EQ(OpenFile("a.QUB", &record, OF_EXIST), 0);
    EXPECT_EQ(OpenFile("a.QUB", &record, OF_EXIST | OF_WRITE), 0);
    EXPECT_EQ(std::string(record.szPathName), dir + "/a.QUB");

    HFILE out = OpenFile(nullptr, &record, OF_REOPEN | OF_CREATE | OF_WRITE);
    ASSERT_GE(out, 1);
    EXPECT_EQ(_lwrite(out, "hello", 5), 5u);
    EXPECT_EQ(_lclose(out), 0);
    EXPECT_EQ(_lclose(out), HFILE_ERROR);  // a closed handle is refused

    HFILE in = OpenFile(nullptr, &record, OF_REOPEN | OF_READ);
    ASSERT_GE(in, 1);
    char buffer[16] = {};
    EXPECT_EQ(_lread(in, buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "hello");
    // At the end of the file a read gives 0, which a caller can tell apart from the HFILE_ERROR of
    // a closed handle below.
    EXPECT_EQ(_lread(in, buffer, sizeof buffer), 0u);
    _lclose(in);
    EXPECT_EQ(_lread(in, buffer, 1), (UINT)HFILE_ERROR);
}

TEST_F(FileServices, DirectoriesAndPipesAreNeverOpenedAsFiles) {
    std::filesystem::create_directory(dir + "/sub");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so
    // the layer has to turn the pipe away instead of waiting.
    ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0600), 0);
    OFSTRUCT record;
    for (const char* name : {"sub", "pipe"}) {
        EXPECT_EQ(OpenFile(name, &record, OF_EXIST), HFILE_ERROR) << name;
        EXPECT_EQ(OpenFile(name, &record, OF_READ), HFILE_ERROR) << name;  // no hang on the pipe
        EXPECT_EQ(OpenFile(name, &record, OF_EXIST | OF_CREATE), HFILE_ERROR) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/sub"));
}

TEST_F(FileServices, InjectedFailureCutsWritesAtTheChosenByte) {
    OFSTRUCT record;
    HFILE out = OpenFile("cut.bin", &record, OF_CREATE | OF_WRITE);
    ASSERT_GE(out, 1);
    // The limit runs across calls and not per write: of 7 bytes the first write takes 4, the
    // second gets the remaining 3 of its 6, and the third finds none left and reports an error,
    // not 0.
    filesFailWritesAfter(7);
    EXPECT_EQ(_lwrite(out, "abcd", 4), 4u);
    EXPECT_EQ(_lwrite(out, "efghij", 6), 3u);  // short: a full disk
    EXPECT_EQ(_lwrite(out, "k", 1), (UINT)HFILE_ERROR);
    _lclose(out);
    EXPECT_EQ(readBytes("cut.bin").size(), 7u);
}

TEST_F(FileServices, ReplacingWriteKeepsTheOldFileWholeOnEveryFailure) {
    // Length and fill byte both differ, so a truncated, extended or partly overwritten save cannot
    // compare equal to either version.
    std::vector<uint8_t> old(100, 0xAB), fresh(3640, 0x5C);
    writeBytes("save.QUB", old);
    chmod("save.QUB", 0640);

    // The cuts fall before the first byte, just after it, past the old file's 100 bytes, and one
    // byte short of the full 3640.
    for (long cut : {0L, 1L, 1000L, 3639L}) {
        filesFailWritesAfter(cut);
        EXPECT_FALSE(writeFileReplacing("save.QUB", fresh.data(), fresh.size())) << cut;
        // A limit of -1 lifts the injected failure.
        filesFailWritesAfter(-1);
        EXPECT_EQ(readBytes("save.QUB"), old) << cut;
        EXPECT_EQ(entries(), std::vector<std::string>{"save.QUB"}) << "temporary file left";
    }
    // Here all the data can be written and only the last step, putting the new file in place,
    // fails. The old file must survive and the temporary one must still be removed.
    filesFailRename(true);
    EXPECT_FALSE(writeFileReplacing("save.QUB", fresh.data(), fresh.size()));
    filesFailRename(false);
    EXPECT_EQ(readBytes("save.QUB"), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"save.QUB"});

    EXPECT_TRUE(writeFileReplacing("save.QUB", fresh.data(), fresh.size()));
    EXPECT_EQ(readBytes("save.QUB"), fresh);
    struct stat info;
    ASSERT_EQ(stat("save.QUB", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
}

// Writes `bytes` over save.QUB, as "nobody" in a child process when the test runs as root (root
// passes every permission check). Returns whether the write reported success.
bool writeAsUnprivileged(const std::vector<uint8_t>& bytes) {
    if (geteuid() != 0) return writeFileReplacing("save.QUB", bytes.data(), bytes.size());
    // Dropping root cannot be undone, so a child does it and the parent stays root for the chmod
    // calls and comparisons that follow.
    pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. _exit keeps the child from running the test program's exit handlers or flushing its
        // copied output buffers.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        // The codes run against shell custom: 1 means the write succeeded, 0 that it failed, and 2
        // that the identity change failed.
        _exit(writeFileReplacing("save.QUB", bytes.data(), bytes.size()) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not become nobody";
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST_F(FileServices, ReplacingWriteInAReadOnlyDirectoryFailsAndLosesNothing) {
    std::vector<uint8_t> old(10, 1), fresh(20, 2);
    writeBytes("save.QUB", old);
    chmod("save.QUB", 0666);
    chmod(dir.c_str(), 0777);
    // This control write shows that the unprivileged writer can succeed at all, so the refusals
    // below come from the changed modes. It writes the old bytes again, leaving the expected
    // contents as they were.
    ASSERT_TRUE(writeAsUnprivileged(old)) << "a writable directory must take the write";
    chmod(dir.c_str(), 0555);
    EXPECT_FALSE(writeAsUnprivileged(fresh));
    chmod(dir.c_str(), 0777);
    // A rename needs write permission on the directory only, so it would succeed over a read-only
    // file. The refusal has to come from looking at the target's own mode.
    chmod("save.QUB", 0444);  // a read-only file in a writable directory is not replaced either
    EXPECT_FALSE(writeAsUnprivileged(fresh));
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(readBytes("save.QUB"), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"save.QUB"});
}

TEST_F(FileServices, ReplacingWriteThroughALinkReplacesTheFileItNames) {
    std::filesystem::create_directory(dir + "/real");
    writeBytes("real/save.QUB", {1, 2, 3});
    // Renaming onto the link's own name would swap the link for a plain file and leave
    // real/save.QUB stale. The checks below therefore want both the link kept and the target
    // changed.
    std::filesystem::create_symlink(dir + "/real/save.QUB", dir + "/link.QUB");
    std::vector<uint8_t> fresh(50, 9);
    ASSERT_TRUE(writeFileReplacing("link.QUB", fresh.data(), fresh.size()));
    EXPECT_TRUE(std::filesystem::is_symlink(dir + "/link.QUB"));
    EXPECT_EQ(readBytes("real/save.QUB"), fresh);
}

TEST(FileText, SteppingKeepsMultiByteCharactersWhole) {
    // The characters take 1, 2, 3, 4 and 1 bytes, so they start at offsets 0, 1, 3, 6 and 10, and
    // the terminator is at 11.
    const char* text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a, é, €, an emoji, z
    std::vector<int> forward;
    for (const char* p = text; *p; p = AnsiNext(p)) forward.push_back((int)(p - text));
    EXPECT_EQ(forward, (std::vector<int>{0, 1, 3, 6, 10}));
    std::vector<int> backward;
    const char* end = text + std::strlen(text);
    // The offset is recorded after each step back, so the walk from the terminator yields the same
    // starts as the forward walk, reversed.
    for (const char* p = end; p > text;) {
        p = AnsiPrev(text, p);
        backward.push_back((int)(p - text));
    }
    EXPECT_EQ(backward, (std::vector<int>{10, 6, 3, 1, 0}));
    // Both steppers stay put at their limit, so a loop that steps once too often does not leave
    // the string.
    EXPECT_EQ(AnsiNext(end), end);
    EXPECT_EQ(AnsiPrev(text, text), text);

    char copy[32];
    // The text is already UTF-8 and must pass through byte for byte, with no code page conversion.
    OemToAnsi(text, copy);
    EXPECT_STREQ(copy, text);
}

}  // namespace
