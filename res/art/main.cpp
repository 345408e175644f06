// The picture generator run by the build: draws every picture of the game, writes each as a
// 16-colour BMP under <out>/art/, and writes <out>/art_resources.cpp, which embeds them all and
// registers them as the program's bitmaps and cursors. With --contact-sheet it instead writes one
// review sheet showing every picture at three times its size with its name, and with --icons DIR only
// the desktop icons.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bmp.h"
#include "catalogue.h"
#include "icons.h"
#include "png.h"
#include "preview.h"
#include "text.h"

namespace {

// The order of the pictures in the catalogue numbers the arrays in embeddingSource and packs the
// rows of contactSheet, so moving a call here can change the generated source though no picture
// changed.
Catalogue drawEverything() {
    Catalogue cat;
    drawFloorPictures(cat);
    drawOfficePictures(cat);
    drawPeoplePictures(cat);
    drawWindowPictures(cat);
    drawZoomPictures(cat);
    drawPlanPictures(cat);
    drawStatementPictures(cat);
    drawNoticePictures(cat);
    drawChallengePictures(cat);
    drawCursorPictures(cat);
    return cat;
}

// This name serves as BMP file name, sheet label and comment in the generated source. Two pictures
// with the same name would overwrite each other's BMP, while the embedded arrays go by index and
// stay apart.
std::string fileNameOf(const Picture& p) { return p.cursor ? "CURSOR_" + std::to_string(p.id) : p.fileName(); }

bool writeFile(const std::string& path, const std::string& data) {
    std::ofstream f(path, std::ios::binary);
    f.write(data.data(), std::streamsize(data.size()));
    return bool(f);
}

// Rewrites a file only when its content changes, so an unchanged picture set rebuilds nothing.
bool writeIfChanged(const std::string& path, const std::string& data) {
    // A file that can't be opened, such as one not yet written, skips the comparison and goes
    // straight to writeFile.
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream old;
        old << in.rdbuf();
        if (old.str() == data) return true;
    }
    return writeFile(path, data);
}

// Bytes as one string literal; octal escapes always take three digits, so the next character
// can never be read as part of an escape.
void appendLiteral(std::string& out, const std::vector<uint8_t>& bytes) {
    out += "    \"";
    int column = 0;
    for (uint8_t b : bytes) {
        // A quote or backslash would end the literal or start an escape, and two question marks in
        // a row could begin a trigraph, so these go out in octal like the unprintable bytes: 0x0A
        // becomes \012.
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
            out += char(b);
            column += 1;
        } else {
            // Room for the backslash, three digits and the terminator; the largest byte, 255, is
            // \377 and still fits.
            char esc[5];
            std::snprintf(esc, sizeof esc, "\\%03o", b);
            out += esc;
            column += 4;
        }
        // Adjacent literals are joined by the compiler, so the break adds no byte to the data.
        // Testing after a whole byte is written never splits an escape; a line can reach 103
        // columns, from 99 plus an escape of 4.
        if (column >= 100) {
            out += "\"\n    \"";
            column = 0;
        }
    }
    out += "\"";
}

// files[i] must hold the BMP of cat[i]; main fills it in catalogue order.
std::string embeddingSource(const Catalogue& cat, const std::vector<std::vector<uint8_t>>& files) {
    std::string out =
        "// Written by the picture generator (res/art) at build time: every picture of the game as\n"
        "// an embedded 16-colour BMP, registered as the program's bitmaps and cursors.\n"
        "#include \"platform/resource.h\"\n\nnamespace {\n\n";
    for (size_t i = 0; i < cat.size(); ++i) {
        out += "// " + fileNameOf(cat[i]) + "\n";
        out += "const unsigned char picture" + std::to_string(i) + "[] =\n";
        appendLiteral(out, files[i]);
        out += ";\n\n";
    }
    out += "const BitmapResource artBitmaps[] = {\n";
    // Both tables walk the whole catalogue and skip the other kind, so i still matches the array
    // names: with a cursor at index 1 between two bitmaps, this table refers to picture0 and
    // picture2.
    for (size_t i = 0; i < cat.size(); ++i) {
        const Picture& p = cat[i];
        if (p.cursor) continue;
        // The name is pasted in unescaped, so it must not contain a quote or a backslash.
        std::string name = p.name.empty() ? "nullptr" : "\"" + p.name + "\"";
        // The "- 1" leaves out the zero that the compiler appends to a string literal, which is
        // not part of the BMP.
        out += "    {" + name + ", " + std::to_string(p.id) + ", picture" + std::to_string(i) + ", sizeof picture" +
               std::to_string(i) + " - 1},\n";
    }
    out += "};\n\nconst CursorResource artCursors[] = {\n";
    for (size_t i = 0; i < cat.size(); ++i) {
        const Picture& p = cat[i];
        if (!p.cursor) continue;
        out += "    {nullptr, " + std::to_string(p.id) + ", picture" + std::to_string(i) + ", sizeof picture" +
               std::to_string(i) + " - 1, " + std::to_string(p.hotX) + ", " + std::to_string(p.hotY) + "},\n";
    }
    out += "};\n\n}  // namespace\n\nvoid registerArtResources() {\n"
           "    registerBitmaps(artBitmaps, sizeof artBitmaps / sizeof artBitmaps[0]);\n"
           "    registerCursors(artCursors, sizeof artCursors / sizeof artCursors[0]);\n}\n";
    return out;
}

// Every picture at three times its size (the scale pictures are reviewed at), each with its name
// underneath, packed in rows.
Canvas contactSheet(const Catalogue& cat) {
    // The first pass only places the pictures, because the sheet's height is known once the last
    // row is filled; the second pass draws them.
    const int scale = 3, sheetWidth = 4000, gap = 12, labelHeight = 16;
    struct Placed {
        int x, y;
    };
    std::vector<Placed> where;
    int x = gap, y = gap, rowHeight = 0;
    for (const Picture& p : cat) {
        int w = std::max(p.canvas.width * scale, textWidth(fileNameOf(p), SANS, 11));
        int h = p.canvas.height * scale + labelHeight;
        // A cell that would cross the right margin starts a new row below the tallest cell of the
        // current one. With 12 pixels of gap at both sides 3976 remain, so at three times its size
        // a picture may be at most 1325 pixels wide.
        if (x + w + gap > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        where.push_back({x, y});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    Canvas sheet(sheetWidth, y + rowHeight + gap, WHITE);
    for (size_t i = 0; i < cat.size(); ++i) {
        const Picture& p = cat[i];
        Canvas big = p.canvas.scaled(scale);
        // The frame lies one pixel outside the picture, in the gap, so it covers none of the
        // picture's own pixels.
        sheet.frame(where[i].x - 1, where[i].y - 1, big.width + 2, big.height + 2, SILVER);
        sheet.blit(big, where[i].x, where[i].y);
        drawText(sheet, where[i].x, where[i].y + big.height + 2, fileNameOf(p), SANS, 11, BLACK);
    }
    return sheet;
}

std::string asString(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// The desktop icons as <dir>/<size>.png.
bool writeDesktopIcons(const std::string& dir) {
    std::error_code made;
    // With an error code this doesn't throw, and a directory that already exists is no error; a
    // real failure shows up when the files are written.
    std::filesystem::create_directories(dir, made);
    bool ok = true;
    for (const DesktopIcon& icon : drawDesktopIcons())
        ok = writeIfChanged(dir + "/" + std::to_string(icon.size) + ".png",
                            asString(encodePng(icon.canvas, desktopIconClearColour()))) && ok;
    if (!ok) std::fprintf(stderr, "art: could not write the icons into %s\n", dir.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = ".", fonts = "/usr/share/fonts/truetype/liberation2", pixelFonts = "/usr/share/wine/fonts";
    std::string sheetPath, previewPath, iconDir;
    // Options are read in pairs: a last option without a value is ignored, and an unknown one is
    // skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--out") out = argv[i + 1];
        else if (key == "--fonts") fonts = argv[i + 1];
        else if (key == "--pixel-fonts") pixelFonts = argv[i + 1];
        else if (key == "--contact-sheet") sheetPath = argv[i + 1];
        else if (key == "--preview") previewPath = argv[i + 1];
        else if (key == "--icons") iconDir = argv[i + 1];
    }
    auto start = std::chrono::steady_clock::now();
    // Fonts must be open before anything is drawn, even for the icons alone, since the large ones
    // take their Q from textCanvas.
    if (!openFonts(fonts, pixelFonts)) {
        std::fprintf(stderr, "art: the Liberation fonts are not in %s\n", fonts.c_str());
        return 1;
    }
    // The special modes are tested in the order icons, preview, contact sheet. The first one given
    // wins and returns before any resources are written.
    if (!iconDir.empty()) {
        bool ok = writeDesktopIcons(iconDir);
        closeFonts();
        return ok ? 0 : 1;
    }
    Catalogue cat = drawEverything();
    if (!previewPath.empty()) {
        bool ok = writeFile(previewPath, asString(encodeBmp(previewMainWindow(cat))));
        closeFonts();
        return ok ? 0 : 1;
    }
    if (!sheetPath.empty()) {
        // The preview is drawn from the catalogue before it is inserted at the front, so it never
        // contains itself.
        cat.insert(cat.begin(), Picture{"preview: the main window", 0, previewMainWindow(cat)});
        bool ok = writeFile(sheetPath, asString(encodeBmp(contactSheet(cat))));
        closeFonts();
        return ok ? 0 : 1;
    }
    std::vector<std::vector<uint8_t>> files;
    std::error_code made;
    std::filesystem::create_directories(out + "/art", made);
    bool ok = true;
    for (const Picture& p : cat) {
        files.push_back(encodeBmp(p.canvas));
        // The write stands before "&& ok" so that one failure doesn't keep the remaining files
        // from being tried.
        ok = writeIfChanged(out + "/art/" + fileNameOf(p) + ".bmp", asString(files.back())) && ok;
    }
    ok = writeIfChanged(out + "/art_resources.cpp", embeddingSource(cat, files)) && ok;
    // the desktop's icon at 64 pixels, of the same design as the window's icon
    for (const DesktopIcon& icon : drawDesktopIcons())
        if (icon.size == 64)
            ok = writeIfChanged(out + "/art/quberon.png", asString(encodePng(icon.canvas, desktopIconClearColour()))) && ok;
    // This has to wait until the desktop icons above are drawn, as they still need the fonts.
    closeFonts();
    // The time also covers opening the fonts, encoding and writing, not just drawing.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    size_t bytes = 0;
    for (auto& f : files) bytes += f.size();
    std::printf("art: %zu pictures, %zu bytes of BMP, drawn in %.0f ms\n", cat.size(), bytes, ms);
    if (!ok) std::fprintf(stderr, "art: could not write into %s\n", out.c_str());
    return ok ? 0 : 1;
}
