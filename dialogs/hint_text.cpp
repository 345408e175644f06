// The texts of the hover hints, from the string table, with their live figures put in.
#include "dialogs/hint_text.h"

#include "platform/resource.h"

std::string hintString(int id) {
    const char* text = findString(id);
    return text ? text : "";
}

std::string fillHint(int id, std::initializer_list<std::string> figures) {
    std::string text = hintString(id);
    int n = 1;
    for (const std::string& figure : figures) {
        std::string mark = "{" + std::to_string(n++) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + figure.size()))
            text.replace(at, mark.size(), figure);
    }
    return text;
}
