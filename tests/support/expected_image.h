// Expected images: a picture of the program, captured through the headless backend, compared pixel
// for pixel with the PNG stored under the test's folder (tests/<folder>/expected/<name>.png).
// A mismatch writes the actual picture and a difference picture into the build tree and fails
// naming both; with QUBERON_UPDATE_EXPECTED=1 the stored picture is rewritten instead.
#pragma once

#include <string>

#include "platform/headless.h"

namespace testsupport {

// The comparison itself, with the folders spelled out; tests call expectImage below.
// Returns true when the picture matched (or was rewritten).
bool compareWithExpected(const HeadlessImage& image, const std::string& name, const std::string& expectedDir,
                         const std::string& actualDir);

// PNG reading and writing of 16-colour framebuffers (compressed, paletted). decodePng fails with
// a reason in `error` for a file it cannot read or that uses a colour outside the palette.
std::string encodePng(const HeadlessImage& image);
bool decodePng(const std::string& bytes, HeadlessImage& image, std::string& error);

}  // namespace testsupport

#if defined(QUBERON_EXPECTED_DIR) && defined(QUBERON_ACTUAL_DIR)
// Compares `image` with the stored picture `name` of this test program's folder.
inline bool expectImage(const HeadlessImage& image, const std::string& name) {
    return testsupport::compareWithExpected(image, name, QUBERON_EXPECTED_DIR, QUBERON_ACTUAL_DIR);
}
#endif
