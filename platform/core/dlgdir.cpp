// The directory listing of the file dialogs: DlgDirList fills a list box with the files that
// match a pattern and the directories around them, and DlgDirSelect reads the chosen entry back.
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "platform/file_io_internal.h"
#include "platform/internal/outside.h"

namespace {

// Lists a directory into a list box and turns the chosen line back into a name. DlgDirList splits
// its path at the last slash into directory and pattern, reads the matching entries, changes
// directory and then fills the controls. Directories are shown in brackets with item data 1, and
// DlgDirSelectEx needs both marks to recognise one. It gives a directory back with a final slash,
// a form DlgDirList accepts as its next path. Both disk steps go through askOutside.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }

// Wildcards as the dialogs offer them: '*' any run, '?' one whole character, letters in either
// case; "*.*" takes every name, with or without a period.
bool matchesPattern(const char* pattern, const char* name) {
    // This is tested again at each recursion, so a tail counts too: "a*.*" against "abc" matches
    // the a, then meets "*.*" and accepts the name without a period.
    if (std::strcmp(pattern, "*.*") == 0) return true;
    if (*pattern == 0) return *name == 0;
    if (*pattern == '*') {
        // The star is tried first as an empty run, then one character longer each time. The empty
        // end of the name is tried as well, so "a*" matches "a".
        for (const char* rest = name;; rest = AnsiNext(rest)) {
            if (matchesPattern(pattern + 1, rest)) return true;
            if (!*rest) return false;
        }
    }
    if (!*name) return false;
    if (*pattern == '?') return matchesPattern(pattern + 1, AnsiNext(name));
    if (lowerAscii(*pattern) != lowerAscii(*name)) return false;
    return matchesPattern(pattern + 1, name + 1);
}

// Names are kept bare here; the brackets are added only when the list box is filled.
struct Listing {
    std::vector<std::string> files;
    std::vector<std::string> directories;
};

// Reads the directory; names starting with a period are hidden unless asked for.
bool readListing(const std::string& directory, const char* pattern, UINT fileType,
                 Listing& listing) {
    DIR* dir = opendir(directory.c_str());
    if (!dir) return false;
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (name[0] == '.' && !(fileType & DDL_HIDDEN)) continue;
        struct stat info;
        std::string path = directory + "/" + name;
        // stat follows symbolic links, so a link to a directory is listed as a directory, and a
        // link that leads nowhere is skipped.
        if (stat(path.c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            // The pattern does not apply to directories: with "*.txt" the subdirectories still
            // appear.
            if (fileType & DDL_DIRECTORY) listing.directories.push_back(name);
        } else if (S_ISREG(info.st_mode) && !(fileType & DDL_EXCLUSIVE) &&
                   matchesPattern(pattern, name)) {
            listing.files.push_back(name);
        }
    }
    closedir(dir);
    // readdir promises no order. The sort compares bytes, so "B.txt" comes before "a.txt".
    std::sort(listing.files.begin(), listing.files.end());
    std::sort(listing.directories.begin(), listing.directories.end());
    // Added after the sort so that it stays first; the root has no parent to offer.
    if ((fileType & DDL_DIRECTORY) && directory != "/")
        listing.directories.insert(listing.directories.begin(), "..");
    return true;
}

// The listing and the change of directory are answers of the outside world: a recorded run gets
// the same ones back. Names travel as "f" or "d", the name and a terminator.
bool readListingOutside(const std::string& directory, const char* pattern, UINT fileType,
                        Listing& listing) {
    OutsideAnswer a = askOutside(OutsideCall::LISTING, [&] {
        OutsideAnswer found;
        // A local listing, because the caller's is filled only from the answer's bytes below,
        // whether they are fresh or recorded.
        Listing read;
        found.value = readListing(directory, pattern, fileType, read) ? 1 : 0;
        for (const std::string& f : read.files) {
            found.bytes.push_back('f');
            found.bytes.insert(found.bytes.end(), f.begin(), f.end());
            found.bytes.push_back(0);
        }
        for (const std::string& d : read.directories) {
            found.bytes.push_back('d');
            found.bytes.insert(found.bytes.end(), d.begin(), d.end());
            found.bytes.push_back(0);
        }
        return found;
    });
    // For the bytes f, a, 0, d, b, 0 the first pass ends at 2, takes "a" as a file and moves to 3;
    // the second takes "b" as a directory and moves to 6, which stops the loop.
    for (size_t i = 0; i + 1 < a.bytes.size();) {
        size_t end = i + 1;
        while (end < a.bytes.size() && a.bytes[end] != 0) ++end;
        std::string name(a.bytes.begin() + long(i) + 1, a.bytes.begin() + long(end));
        (a.bytes[i] == 'f' ? listing.files : listing.directories).push_back(name);
        i = end + 1;
    }
    return a.value != 0;
}

bool changeDirectory(const std::string& directory) {
    return askOutside(OutsideCall::CHANGE_DIR, [&] {
               OutsideAnswer changed;
               // The working directory belongs to the whole process, so later relative paths start
               // from the new one.
               changed.value = chdir(directory.c_str()) == 0 ? 1 : 0;
               return changed;
           }).value != 0;
}

void fillListBox(HWND dialog, int listBoxId, const Listing& listing) {
    SendDlgItemMessage(dialog, listBoxId, LB_RESETCONTENT, 0, 0);
    for (const std::string& file : listing.files)
        SendDlgItemMessage(dialog, listBoxId, LB_ADDSTRING, 0, (LPARAM)file.c_str());
    for (const std::string& directory : listing.directories) {
        std::string shown = "[" + directory + "]";
        // The mark goes to the index the list box returns, since a sorting list box may put the
        // line elsewhere than last. A negative index means it was not added.
        LONG index = SendDlgItemMessage(dialog, listBoxId, LB_ADDSTRING, 0, (LPARAM)shown.c_str());
        if (index >= 0) SendDlgItemMessage(dialog, listBoxId, LB_SETITEMDATA, (WPARAM)index, 1);
    }
}

}  // namespace

int DlgDirList(HWND dialog, LPSTR pathSpec, int listBoxId, int staticId, UINT fileType) {
    if (!pathSpec) return 0;
    const char* slash = std::strrchr(pathSpec, '/');
    std::string directory = currentDirectoryPath();
    if (directory.empty()) return 0;
    if (slash) {
        std::string part(pathSpec, (size_t)(slash - pathSpec) + 1);
        if (!resolveFilePath(part.c_str(), directory)) return 0;
    }
    const char* pattern = slash ? slash + 1 : pathSpec;
    if (!*pattern) pattern = "*.*";

    Listing listing;
    // Reading comes before the change of directory: a directory that cannot be read leaves the
    // working directory, the controls and pathSpec as they were.
    if (!readListingOutside(directory, pattern, fileType, listing)) return 0;
    if (slash && !changeDirectory(directory)) return 0;

    if (listBoxId) fillListBox(dialog, listBoxId, listing);
    if (staticId) SetDlgItemText(dialog, staticId, directory.c_str());
    if (pattern != pathSpec) std::memmove(pathSpec, pattern, std::strlen(pattern) + 1);
    return 1;
}

BOOL DlgDirSelectEx(HWND dialog, LPSTR out, int size, int listBoxId) {
    if (!out || size <= 0) return FALSE;
    // FALSE is returned for a file and for a failure alike; after a failure the string stays
    // empty.
    out[0] = 0;
    LONG index = SendDlgItemMessage(dialog, listBoxId, LB_GETCURSEL, 0, 0);
    if (index < 0) return FALSE;
    LONG length = SendDlgItemMessage(dialog, listBoxId, LB_GETTEXTLEN, (WPARAM)index, 0);
    if (length < 0) return FALSE;
    // One more than the length, for the terminator that LB_GETTEXT writes.
    std::string text((size_t)length + 1, '\0');
    SendDlgItemMessage(dialog, listBoxId, LB_GETTEXT, (WPARAM)index, (LPARAM)text.data());
    text.resize(std::strlen(text.c_str()));

    // A file whose name is in brackets is no directory: the listing marks its directories.
    LONG mark = SendDlgItemMessage(dialog, listBoxId, LB_GETITEMDATA, (WPARAM)index, 0);
    bool isDirectory = text.size() >= 2 && text.front() == '[' && text.back() == ']' && mark == 1;
    if (isDirectory) text = text.substr(1, text.size() - 2) + "/";
    // The terminator must fit as well: "[docs]" becomes "docs/", which needs a size of 6. A longer
    // name is refused, not cut short.
    if (text.size() >= (size_t)size) return FALSE;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return isDirectory ? TRUE : FALSE;
}

BOOL DlgDirSelect(HWND dialog, LPSTR out, int listBoxId) {
    // No size is passed in, so the caller's buffer must hold OFS_MAXPATHNAME characters.
    return DlgDirSelectEx(dialog, out, OFS_MAXPATHNAME, listBoxId);
}
