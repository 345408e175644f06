// Every dialog template the program registers builds completely with the layer's controls: each
// item becomes a control of a known class inside the dialog. Each dialog is saved as an image
// beside the test program, so that a person can look at the layouts.
#include <gtest/gtest.h>

#include "platform/internal/core.h"
#include "ui_fixtures.h"

namespace {

BOOL neutralProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

TEST(Templates, EveryRegisteredTemplateBuildsAllItsControls) {
    size_t count = dialogTemplateCount();
    ASSERT_GT(count, 0u);
    for (size_t i = 0; i < count; ++i) {
        const DialogTemplate* t = dialogTemplateAt(i);
        ASSERT_NE(t, nullptr);
        if (!t->name) continue;
        resetUi();
        size_t made = 0, expected = 0;
        for (size_t k = 0; k < t->itemCount; ++k) expected += t->items[k].className != nullptr;
        headlessOnWindow(t->name, [&](HWND dlg) {
            Window* w = windowFromHandle(dlg);
            made = w ? w->children.size() : 0;
            RECT client;
            GetClientRect(dlg, &client);
            EXPECT_EQ(client.right, dialogUnitsToPixelsX(t->cx)) << t->name;
            EXPECT_EQ(client.bottom, dialogUnitsToPixelsY(t->cy)) << t->name;
            headlessCall([dlg, t] {
                headlessSaveImage(headlessCapture(dlg), imagePath(std::string("ui_template_") + t->name + ".png"));
                EndDialog(dlg, 1);
            });
        }, 1);
        EXPECT_EQ(DialogBox(0, t->name, 0, reinterpret_cast<FARPROC>(&neutralProc)), 1) << t->name;
        EXPECT_EQ(made, expected) << t->name;
    }
}

}  // namespace
