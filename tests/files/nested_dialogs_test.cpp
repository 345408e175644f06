// A file dialog opened from within another, as the History window's export can be reached while a
// save dialog is open: when the inner one ends, the outer one still fills its own record with its
// own extension and flag.
#include <cstring>
#include <string>

#include "files/saved_games.h"
#include "platform/headless.h"
#include "platform/win16.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/windows.h"

namespace {

using NestedDialogs = ScratchDir;

TEST_F(NestedDialogs, TheOuterSaveDialogKeepsItsOwnRecordExtensionAndFlag) {
    headlessReset();
    testsupport::registerTestClass("NESTED", DefWindowProc);
    HWND window = CreateWindow("NESTED", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 540, 365, 0, 0, 0, nullptr);
    int opened = 0;
    OFSTRUCT innerRecord;
    char innerName[DIALOG_FILE_NAME_SIZE] = "";
    int16_t innerExisted = 5;
    headlessOnWindow("FILESAVE", [&](HWND dialog) {
        if (++opened == 2) {  // the inner one: cancelled
            PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        EXPECT_EQ(runSaveDialog(0, dialog, "*.CSV", ".CSV", &innerRecord, innerName, &innerExisted), 0);
        SetDlgItemText(dialog, 16, "outer");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    OFSTRUCT record;
    char name[DIALOG_FILE_NAME_SIZE] = "";
    int16_t existed = 7;
    EXPECT_EQ(runSaveDialog(0, window, "*.QUB", ".QUB", &record, name, &existed), 1);
    EXPECT_EQ(opened, 2);
    EXPECT_STREQ(name, "outer.QUB");
    EXPECT_EQ(existed, 0) << "the outer dialog made the file it names";
    EXPECT_EQ(std::string(record.szPathName), dir + "/outer.QUB");
    EXPECT_EQ(innerExisted, 5) << "the cancelled inner dialog set nothing";
    headlessClearReactions();
    DestroyWindow(window);
}

}  // namespace
