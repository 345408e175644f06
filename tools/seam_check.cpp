// The seam check: game code reaches the host only through the platform layer, and each game folder
// includes only the folders below it. It refuses, in the folders it is given, an include of SDL,
// of the layer's internals or of a folder above (quoted or in angle brackets), of the standard
// headers of threads and the host's file system, and any direct use of the C library's clock,
// files, random numbers, environment or exit, of threads or of std::filesystem. The compiler holds
// the same line through platform/seam.h; this check also sees the include order of the folders.
// Run by ctest over the game folders; `--self-test` runs it over a table of small cases.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Calls that bypass the layer, by what they reach.
const char* const FORBIDDEN_CALLS[] = {
    // the clock
    "time", "clock", "gettimeofday", "clock_gettime", "localtime", "gmtime", "mktime", "sleep",
    "usleep", "nanosleep",
    // files
    "fopen", "freopen", "fclose", "fread", "fwrite", "fgets", "fputs", "fscanf", "fseek", "ftell",
    "remove", "rename", "tmpfile", "open", "creat", "unlink", "opendir", "stat",
    // random numbers
    "rand", "srand", "random", "srandom", "drand48", "rand_r",
    // the environment and the way out
    "getenv", "secure_getenv", "setenv", "putenv", "system", "exit", "_exit", "_Exit", "quick_exit",
    "atexit",
};

// Names that are forbidden wherever they appear: the C++ library's files, clocks and generators.
const char* const FORBIDDEN_NAMES[] = {
    "ifstream", "ofstream", "fstream", "FILE", "system_clock", "steady_clock",
    "high_resolution_clock", "random_device", "mt19937", "default_random_engine",
    "filesystem", "this_thread", "thread", "jthread", "async", "pthread_create",
};

// Standard headers that bring only what the game may not use: threads, the host's file system,
// the C++ library's files and generators.
const char* const FORBIDDEN_HEADERS[] = {
    "filesystem", "thread", "future", "mutex", "shared_mutex", "condition_variable", "stop_token",
    "semaphore", "latch", "barrier", "fstream", "random", "pthread.h", "dirent.h", "sys/stat.h",
    "fcntl.h",
};

// The folders of the project: an include of one of them in angle brackets is read as a quoted one.
const char* const PROJECT_FOLDERS[] = {
    "platform", "res", "sim", "sound", "dialogs", "view", "files", "shell", "tests", "tools", "fuzz", "bench",
};

// What each game folder may include, in the order of the libraries: the simulation sees the
// layer's kernel headers only. A folder not in the table may include anything.
struct FolderIncludes {
    const char* folder;
    std::vector<std::string> allowed;  // prefixes of include paths
};
const FolderIncludes LAYERS[] = {
    {"res", {"res/", "platform/"}},
    {"sim", {"sim/", "res/", "platform/types.h", "platform/kernel.h", "platform/resource.h"}},
    {"sound", {"sound/", "res/", "platform/"}},
    {"dialogs", {"dialogs/", "sound/", "sim/", "res/", "platform/"}},
    {"view", {"view/", "dialogs/", "sound/", "sim/", "res/", "platform/"}},
    {"files", {"files/", "dialogs/", "sound/", "sim/", "res/", "platform/"}},
};

const FolderIncludes* layerOf(const std::string& folder) {
    for (const FolderIncludes& layer : LAYERS)
        if (folder == layer.folder) return &layer;
    return nullptr;
}

struct Finding {
    int line;
    std::string what;
};

// The text with comments, string literals and character literals blanked out (newlines kept), so
// that words in them are not taken for code. Include lines keep their file name.
std::string codeOnly(const std::string& text) {
    std::string out = text;
    enum { CODE, LINE_COMMENT, BLOCK_COMMENT, STRING, CHAR } state = CODE;
    bool includeLine = false;
    for (size_t i = 0; i < out.size(); ++i) {
        char c = text[i];
        char next = i + 1 < text.size() ? text[i + 1] : 0;
        if (c == '\n') {
            includeLine = false;
            if (state == LINE_COMMENT) state = CODE;
            continue;
        }
        switch (state) {
        case CODE:
            if (c == '#' && text.compare(i, 8, "#include") == 0) includeLine = true;
            if (c == '/' && next == '/') state = LINE_COMMENT, out[i] = ' ';
            else if (c == '/' && next == '*') state = BLOCK_COMMENT, out[i] = ' ';
            else if (c == '"' && !includeLine) state = STRING;
            else if (c == '\'' && !(i > 0 && std::isxdigit((unsigned char)text[i - 1]))) state = CHAR;
            break;
        case LINE_COMMENT: out[i] = ' '; break;
        case BLOCK_COMMENT:
            out[i] = ' ';
            if (c == '*' && next == '/') out[++i] = ' ', state = CODE;
            break;
        case STRING:
        case CHAR:
            if (c == '\\' && next != '\n') {
                out[i] = ' ';
                out[++i] = ' ';
            } else if (c == (state == STRING ? '"' : '\'')) {
                state = CODE;
            } else {
                out[i] = ' ';
            }
            break;
        }
    }
    return out;
}

bool isWordChar(char c) { return std::isalnum((unsigned char)c) || c == '_'; }

// Whether the word at `start` is reached through an object or a class other than std: x.open(),
// p->time(), Foo::clock() are someone else's; std::time() and ::time() are the C library's.
bool memberOrOtherScope(const std::string& code, size_t start) {
    size_t i = start;
    while (i > 0 && (code[i - 1] == ' ' || code[i - 1] == '\t')) --i;
    if (i >= 1 && code[i - 1] == '.') return true;
    if (i >= 2 && code[i - 2] == '-' && code[i - 1] == '>') return true;
    if (i >= 2 && code[i - 2] == ':' && code[i - 1] == ':') {
        size_t end = i - 2, begin = end;
        while (begin > 0 && isWordChar(code[begin - 1])) --begin;
        std::string scope = code.substr(begin, end - begin);
        return !scope.empty() && scope != "std";
    }
    return false;
}

int lineOf(const std::string& code, size_t pos) {
    return 1 + int(std::count(code.begin(), code.begin() + long(pos), '\n'));
}

// Whether a folder's file may include `path` (a quoted include, without its quotes).
bool includeAllowed(const FolderIncludes* layer, const std::string& path) {
    if (layer == nullptr || path.find('/') == std::string::npos) return true;
    for (const std::string& prefix : layer->allowed)
        if (path.rfind(prefix, 0) == 0) return true;
    return false;
}

// The path between the quotes or the angle brackets of an include ("" when there is none).
std::string includePath(const std::string& name) {
    if (name.empty() || (name[0] != '"' && name[0] != '<')) return "";
    size_t end = name.find(name[0] == '"' ? '"' : '>', 1);
    return end == std::string::npos ? "" : name.substr(1, end - 1);
}

bool projectPath(const std::string& path) {
    const std::string first = path.substr(0, path.find('/'));
    return path.find('/') != std::string::npos &&
           std::find(std::begin(PROJECT_FOLDERS), std::end(PROJECT_FOLDERS), first) != std::end(PROJECT_FOLDERS);
}

void checkIncludes(const std::string& code, const std::string& folder, std::vector<Finding>& found) {
    std::istringstream lines(code);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        size_t hash = line.find("#include");
        if (hash == std::string::npos) continue;
        std::string name = line.substr(hash + 8);
        name.erase(0, name.find_first_not_of(" \t"));
        const std::string path = includePath(name);
        const bool angled = !name.empty() && name[0] == '<';
        if (path.rfind("SDL", 0) == 0 || path.find("/SDL") != std::string::npos)
            found.push_back({n, "includes SDL: " + name});
        else if (path.find("platform/internal/") != std::string::npos)
            found.push_back({n, "includes the layer's internals: " + name});
        else if (angled && std::find(std::begin(FORBIDDEN_HEADERS), std::end(FORBIDDEN_HEADERS), path) !=
                               std::end(FORBIDDEN_HEADERS))
            found.push_back({n, "includes " + name + ", which the game reaches through the platform layer"});
        else if ((!angled || projectPath(path)) && !includeAllowed(layerOf(folder), path))
            found.push_back({n, "includes a header " + folder + "/ may not see: " + name});
    }
}

void checkWords(const std::string& code, std::vector<Finding>& found) {
    for (size_t i = 0; i < code.size();) {
        if (!isWordChar(code[i]) || (i > 0 && isWordChar(code[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < code.size() && isWordChar(code[end])) ++end;
        std::string word = code.substr(i, end - i);
        bool forbiddenName = std::find(std::begin(FORBIDDEN_NAMES), std::end(FORBIDDEN_NAMES), word) !=
                             std::end(FORBIDDEN_NAMES);
        bool forbiddenCall = std::find(std::begin(FORBIDDEN_CALLS), std::end(FORBIDDEN_CALLS), word) !=
                             std::end(FORBIDDEN_CALLS);
        if (forbiddenCall) {
            size_t after = code.find_first_not_of(" \t", end);
            forbiddenCall = after != std::string::npos && code[after] == '(';
        }
        if (forbiddenName || (forbiddenCall && !memberOrOtherScope(code, i)))
            found.push_back({lineOf(code, i), "uses " + word + (forbiddenCall ? "()" : "") +
                                                  " directly instead of the platform layer"});
        i = end;
    }
}

// `folder` is the game folder the file lies in ("sim", "res", ...).
std::vector<Finding> check(const std::string& text, const std::string& folder) {
    std::string code = codeOnly(text);
    std::vector<Finding> found;
    checkIncludes(code, folder, found);
    // The words of the code only: an include's file name (<thread>) is the include check's.
    std::string words = code;
    for (size_t at = words.find("#include"); at != std::string::npos; at = words.find("#include", at)) {
        size_t end = words.find('\n', at);
        if (end == std::string::npos) end = words.size();
        std::fill(words.begin() + long(at), words.begin() + long(end), ' ');
    }
    checkWords(words, found);
    std::sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return found;
}

bool isSource(const fs::path& p) {
    std::string ext = p.extension().string();
    return ext == ".cpp" || ext == ".h";
}

int checkTree(const fs::path& root, const std::vector<std::string>& places) {
    int findings = 0, files = 0;
    std::vector<fs::path> sources;
    for (const std::string& place : places) {
        fs::path p = root / place;
        if (fs::is_regular_file(p)) {
            sources.push_back(p);
        } else if (fs::is_directory(p)) {
            for (const auto& entry : fs::recursive_directory_iterator(p))
                if (entry.is_regular_file() && isSource(entry.path())) sources.push_back(entry.path());
        } else {
            std::fprintf(stderr, "seam_check: %s does not exist\n", p.string().c_str());
            return 2;
        }
    }
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        std::ifstream in(source, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++files;
        const fs::path relative = fs::relative(source, root);
        for (const Finding& f : check(text, relative.begin()->string())) {
            std::printf("%s:%d: %s\n", relative.string().c_str(), f.line, f.what.c_str());
            ++findings;
        }
    }
    std::printf("seam_check: %d file(s), %d finding(s)\n", files, findings);
    return findings == 0 ? 0 : 1;
}

// Each case is a piece of game code, the folder it lies in, and how many findings it must give.
struct Case {
    const char* code;
    int findings;
    const char* folder = "view";
};
const Case SELF_TEST[] = {
    {"#include \"view/fire.h\"\n", 1, "sim"},
    {"#include \"platform/user.h\"\n", 1, "sim"},
    {"#include \"platform/kernel.h\"\n#include \"res/ids/menu_main.h\"\n", 0, "sim"},
    {"#include \"shell/globals.h\"\n", 1, "dialogs"},
    {"#include <shell/globals.h>\n", 1, "sim"},
    {"#include <view/scene.h>\n#include <sim/clock.h>\n", 1, "files"},
    {"#include <sys/types.h>\n#include <cstdio>\n", 0, "sim"},
    {"#include <filesystem>\n", 1},
    {"#include <thread>\n#include <fstream>\n", 2, "shell"},
    {"#include <SDL2/SDL.h>\n", 1, "shell"},
    {"auto here = std::filesystem::current_path();\n", 1},
    {"namespace fs = std::filesystem;\n", 1, "files"},
    {"std::this_thread::sleep_for(delay);\n", 1, "dialogs"},
    {"std::thread worker(run);\n", 1, "shell"},
    {"#include \"view/scene.h\"\n", 1, "files"},
    {"#include \"view/scene.h\"\n#include \"files/saved_games.h\"\n", 0, "shell"},
    {"#include <SDL.h>\n", 1},
    {"#include \"SDL_ttf.h\"\n", 1},
    {"#include \"platform/internal/core.h\"\n", 1},
    {"#include \"platform/user.h\"\n#include <cstdio>\n", 0},
    {"FILE* f = fopen(\"x\", \"r\");\n", 2},
    {"auto t = std::time(nullptr);\n", 1},
    {"int r = rand () % 6;\nsrand(1);\n", 2},
    {"const char* h = getenv(\"HOME\");\n", 1},
    {"if (bad) exit(1);\n", 1},
    {"if (bad) ::exit(1);\n", 1},
    {"std::ifstream in(path);\n", 1},
    {"auto n = std::chrono::steady_clock::now();\n", 1},
    {"file.open(path); p->time(); Clock::clock();\n", 0},
    {"// fopen(\"x\") and exit(1) in a comment\n/* rand() */\n", 0},
    {"const char* s = \"time(0) exit(1)\"; char c = '(';\n", 0},
    {"int timeLeft = quarterTime(3); bool exitRoute = true;\n", 0},
    {"DWORD t = GetTickCount(); int r = randomBelow(6);\n", 0},
};

int selfTest() {
    int failures = 0;
    for (const Case& c : SELF_TEST) {
        int got = int(check(c.code, c.folder).size());
        if (got != c.findings) {
            std::printf("self-test: %d finding(s) instead of %d in:\n%s\n", got, c.findings, c.code);
            ++failures;
        }
    }
    std::printf("seam_check self-test: %zu case(s), %d failure(s)\n", std::size(SELF_TEST), failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--self-test") return selfTest();
    if (argc < 3) {
        std::fprintf(stderr, "usage: seam_check SOURCE_ROOT FOLDER_OR_FILE... | --self-test\n");
        return 2;
    }
    return checkTree(argv[1], std::vector<std::string>(argv + 2, argv + argc));
}
