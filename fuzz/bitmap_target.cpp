// Fuzz target of the pictures: any bytes as a bitmap resource are loaded with LoadBitmap and, when
// taken, drawn with BitBlt into a window and stretched beyond its edges. A picture either loads at
// a size within the layer's limits or is refused; drawing it never reaches outside either surface.
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/headless.h"
#include "platform/resource.h"
#include "platform/win16.h"
#include "tests/support/file_images.h"

namespace {

// The one resource the inputs pass through; its bytes change with every input.
BitmapResource fuzzed = {"FUZZ_PICTURE", 0, nullptr, 0};

HWND harnessWindow() {
    static const HWND window = [] {
        headlessReset();
        registerBitmaps(&fuzzed, 1);
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "FUZZBITMAP";
        RegisterClass(&wc);
        return CreateWindow("FUZZBITMAP", "", WS_POPUP | WS_VISIBLE, 0, 0, 64, 48, 0, 0, 0, nullptr);
    }();
    return window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HWND window = harnessWindow();
    fuzzed.data = data;
    fuzzed.size = size;
    HBITMAP picture = LoadBitmap(0, "FUZZ_PICTURE");
    if (picture == 0) return 0;
    BITMAP info;
    require(GetObject(picture, sizeof info, &info) == sizeof info, "a loaded picture describes itself");
    require(info.bmWidth >= 1 && info.bmWidth <= 8192 && info.bmHeight >= 1 && info.bmHeight <= 8192,
            "a loaded picture is between 1 and 8192 pixels each way");
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(memory, picture);
    require(previous != 0, "a loaded picture can be selected");
    BitBlt(screen, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
    BitBlt(screen, -7, -5, 80, 60, memory, info.bmWidth / 2, info.bmHeight / 2, SRCINVERT);
    BitBlt(screen, 30, 20, info.bmWidth, info.bmHeight, memory, -3, -3, SRCAND);
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    DeleteObject(picture);
    return 0;
}

void writeSeeds(const std::string& corpus, const std::string& regressions) {
    // The program's own pictures.
    for (size_t i = 0; i < bitmapCount(); ++i) {
        const BitmapResource* picture = bitmapAt(i);
        if (picture == nullptr || picture->data == nullptr || picture->size > 16384) continue;
        std::string name = picture->name ? picture->name : "bitmap-" + std::to_string(picture->id);
        writeSeed(corpus, name + ".bmp", Bytes(picture->data, picture->data + picture->size));
    }
    // A 3 x 1 run-length picture: a run of three of the last grey, then the end of the picture.
    testsupport::FileBytes rle = testsupport::bitmapFile(3, 1, 8, 1, {3, 255, 0, 1});
    writeSeed(corpus, "run-length.bmp", rle);
    // 46000 x 46000 at 32 bits in 966 bytes: once 8.4 GB before the header was checked.
    testsupport::FileBytes huge = testsupport::bitmapFile(46000, 46000, 32, 0, testsupport::FileBytes(912, 0x55));
    writeSeed(regressions, "huge-header.bmp", huge);
}
