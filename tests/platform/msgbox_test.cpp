// Message boxes: each button set answered by keys and clicks, the caption and text the harness
// sees, word wrapping, the drawn icons, and the owner disabled while the box is up.
#include <gtest/gtest.h>

#include "ui_fixtures.h"
#include "tests/support/windows.h"

namespace {

// The harness finds a box by its caption, so the same string goes to MessageBox and to the calls
// that send keys and clicks.
const char* const CAPTION = "Quberon";

// Shows a box and answers it with `answer` once it is open; returns MessageBox's result.
int ask(UINT type, const std::function<void(HWND)>& answer, const char* text = "Save current changes: (Untitled)",
        HWND owner = 0) {
    // The answer is arranged before the box opens, because MessageBox returns only after the box
    // is closed; set up afterwards it would never run.
    headlessOnWindow(CAPTION, answer, 1);
    return MessageBox(owner, text, CAPTION, type);
}

// Clicks the centre of a button's rectangle. A failed assertion returns from this helper alone, so
// no click is sent when the box lacks the button.
void clickButton(HWND box, int id) {
    RECT r;
    ASSERT_TRUE(messageBoxButtonRect(box, id, &r)) << id;
    headlessClick(CAPTION, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST(MessageBox, KeysAnswerEachButtonSet) {
    // Escape depends on the set: it means OK when that is the only button, No in a yes/no box, and
    // Cancel where there is one. MB_DEFBUTTON2 moves Return from Yes to No.
    struct Case {
        UINT type;
        UINT key;
        int expected;
    } cases[] = {
        {MB_OK, VK_RETURN, IDOK},          {MB_OK, VK_ESCAPE, IDOK},
        {MB_YESNO, VK_RETURN, IDYES},      {MB_YESNO, VK_ESCAPE, IDNO},
        {MB_YESNO, 'Y', IDYES},            {MB_YESNO, 'N', IDNO},
        {MB_YESNOCANCEL, VK_RETURN, IDYES}, {MB_YESNOCANCEL, VK_ESCAPE, IDCANCEL},
        {MB_YESNOCANCEL, 'N', IDNO},       {MB_YESNOCANCEL | MB_DEFBUTTON2, VK_RETURN, IDNO},
        {MB_YESNOCANCEL, VK_SPACE, IDYES},
    };
    for (const Case& c : cases) {
        resetUi();
        int result = ask(c.type | MB_ICONQUESTION, [&](HWND) {
            // Letters go in as typed lower-case characters ('Y' is 89, and 89 + 32 = 121 is 'y');
            // the other keys go in as virtual key codes.
            if (c.key == 'Y' || c.key == 'N')
                headlessType(CAPTION, std::string(1, (char)(c.key + 32)));
            else
                headlessKey(CAPTION, c.key);
        });
        EXPECT_EQ(result, c.expected) << "type " << c.type << " key " << c.key;
    }
}

TEST(MessageBox, ClicksAnswerWithTheButtonClicked) {
    struct Case {
        UINT type;
        int button;
    } cases[] = {{MB_OK, IDOK}, {MB_YESNO, IDYES}, {MB_YESNO, IDNO}, {MB_YESNOCANCEL, IDYES},
                 {MB_YESNOCANCEL, IDNO}, {MB_YESNOCANCEL, IDCANCEL}};
    for (const Case& c : cases) {
        resetUi();
        int result = ask(c.type | MB_ICONEXCLAMATION, [&](HWND box) {
            RECT r;
            // Only the three-button set has a Cancel button, so asking the other sets for its
            // rectangle must fail.
            EXPECT_EQ(messageBoxButtonRect(box, IDCANCEL, &r), (c.type == MB_YESNOCANCEL) ? TRUE : FALSE);
            clickButton(box, c.button);
        });
        EXPECT_EQ(result, c.button);
    }
}

TEST(MessageBox, HarnessSeesCaptionAndTextAndTheOwnerIsDisabled) {
    resetUi();
    testsupport::registerTestClass("UiBoxOwner", DefWindowProc);
    HWND owner = CreateWindow("UiBoxOwner", "Quberon - (Untitled)", WS_OVERLAPPEDWINDOW, 0, 0, 540,
                              365, 0, 0, 0, nullptr);
    ShowWindow(owner, SW_SHOWNORMAL);
    // These outlive the box: the callback fills them while it is open, and they are checked once
    // MessageBox has returned.
    std::string caption, text;
    bool ownerDisabled = false;
    int result = ask(
        MB_YESNO | MB_ICONQUESTION,
        [&](HWND box) {
            EXPECT_EQ(openMessageBox(), box);
            char buffer[128];
            messageBoxCaption(box, buffer, sizeof buffer);
            caption = buffer;
            messageBoxText(box, buffer, sizeof buffer);
            text = buffer;
            // Read inside the callback, since the owner is enabled again by the time MessageBox
            // returns.
            ownerDisabled = !IsWindowEnabled(owner);
            headlessKey(CAPTION, VK_ESCAPE);
        },
        "Replace Existing ACME.QUB", owner);
    EXPECT_EQ(result, IDNO);
    EXPECT_EQ(caption, "Quberon");
    EXPECT_EQ(text, "Replace Existing ACME.QUB");
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(openMessageBox(), 0u);
}

TEST(MessageBox, LongTextIsWrappedIntoSeveralLines) {
    resetUi();
    // The sizes are taken while each box is open, as its window is gone once ask returns.
    RECT shortBox{}, longBox{};
    ask(MB_OK, [&](HWND box) {
        GetClientRect(box, &shortBox);
        headlessKey(CAPTION, VK_RETURN);
    }, "Cannot Open File A.QUB");
    std::string longText;
    // Twelve copies of a 45-character sentence make 540 characters, far too many for one line
    // under 500 pixels wide.
    for (int i = 0; i < 12; ++i) longText += "The quick brown fox jumps over the lazy dog. ";
    ask(MB_OK, [&](HWND box) {
        GetClientRect(box, &longBox);
        headlessKey(CAPTION, VK_RETURN);
    }, longText.c_str());
    EXPECT_LT(longBox.right, 500);                  // not one endless line
    EXPECT_GT(longBox.bottom, shortBox.bottom + 40);  // but several
}

TEST(MessageBox, IconsAreDrawn) {
    struct Case {
        UINT icon;
        uint8_t colour;
    } cases[] = {{MB_ICONQUESTION, PAL_DARKBLUE}, {MB_ICONEXCLAMATION, PAL_YELLOW}};
    for (const Case& c : cases) {
        resetUi();
        int count = 0;
        ask(MB_YESNOCANCEL | c.icon, [&](HWND box) {
            // The box handle is copied because it is a parameter of the enclosing lambda; a
            // reference to it would dangle if this ran after that lambda had returned.
            headlessCall([&, box] {
                HeadlessImage image = headlessCapture(box);
                expectImage(image, c.icon == MB_ICONQUESTION ? "msgbox_question" : "msgbox_exclamation");
                // Counts the icon's colour in the 32 by 32 square from (16, 16) to (47, 47). More
                // than 20 of its 1024 pixels must match, so a few stray ones do not pass for an
                // icon.
                for (int y = 16; y < 48; ++y)
                    for (int x = 16; x < 48; ++x) count += image.at(x, y) == c.colour;
                headlessKey(CAPTION, VK_ESCAPE);
            });
        });
        EXPECT_GT(count, 20) << c.icon;
    }
}

TEST(MessageBox, BeepIsCounted) {
    resetUi();
    // The test compares with the count so far, so it does not depend on beeps made earlier.
    int before = messageBeepCount();
    MessageBeep(0);
    EXPECT_EQ(messageBeepCount(), before + 1);
}

}  // namespace
