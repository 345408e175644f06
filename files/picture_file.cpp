// The PNG writer and the History window's picture.
#include "files/picture_file.h"

#include <algorithm>
#include <string>

#include "files/history_file.h"
#include "files/saved_games.h"
#include "platform/checksum.h"
#include "platform/win16.h"
#include "sim/game_state.h"

namespace {

// Builds a PNG in memory and saves the history chart as one. Pixels become rows of RGB bytes, the
// rows are wrapped in a zlib stream, and that stream goes into a chunk between the header and end
// chunks. PNG's numbers and the closing zlib checksum are written high byte first, while the
// deflate block lengths are low byte first.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, but the checksum covers the type and the data, which is why
// `start` is taken after the length is written.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32Of(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks.
std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    // The body runs once even for empty input, because a deflate stream needs a final block.
    do {
        // A stored block's length has 16 bits. The 640 by 400 picture gives 400 * 1921 = 768400
        // bytes: eleven full blocks and a last one of 47515.
        size_t n = std::min<size_t>(raw.size() - at, 65535);
        bool last = at + n == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(uint8_t(n));
        out.push_back(uint8_t(n >> 8));
        out.push_back(uint8_t(~n));
        out.push_back(uint8_t(~n >> 8));
        out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 over the uncompressed bytes; the modulo keeps both sums below 65536, so they pack
    // into one 32-bit value.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, b << 16 | a);
    return out;
}

}  // namespace

std::vector<uint8_t> encodePng(const std::vector<uint32_t>& pixels, int width, int height) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    std::vector<uint8_t> raw;
    raw.reserve(size_t(height) * (1 + size_t(width) * 3));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            // `pixels` must hold at least width * height values. 0x00FF8000 is written as FF 80
            // 00.
            uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
            raw.push_back(uint8_t(p >> 16));
            raw.push_back(uint8_t(p >> 8));
            raw.push_back(uint8_t(p));
        }
    }
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

void saveHistoryPicture(HINSTANCE instance, HWND window, HistoryChart chart, HistorySpan span) {
    std::vector<uint32_t> pixels;
    // Drawn before the player is asked, so a chart that cannot be rendered brings up no save
    // dialog.
    if (!renderHistoryChart(companyHistory, chart, span, HISTORY_PICTURE_WIDTH, HISTORY_PICTURE_HEIGHT,
                            pixels))
        return;
    OFSTRUCT record;
    char name[DIALOG_FILE_NAME_SIZE] = "";
    int16_t existed = 0;
    const std::string suggested = companyFileName(".PNG");
    if (!chooseFileToWrite(instance, window, suggested.c_str(), ".PNG", &record, name, &existed)) return;
    std::vector<uint8_t> png = encodePng(pixels, HISTORY_PICTURE_WIDTH, HISTORY_PICTURE_HEIGHT);
    writeChosenFile(window, &record, name, existed, png.data(), png.size());
}
