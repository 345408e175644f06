// The host's local date and time of a moment, from the C library's calendar.
#include "platform/local_time.h"

#include <cstdio>
#include <ctime>

std::string localDateTimeText(int64_t nanosecondsSince1970) {
    if (nanosecondsSince1970 < 0) return "";
    time_t seconds = time_t(nanosecondsSince1970 / 1000000000);
    struct tm local {};
    if (localtime_r(&seconds, &local) == nullptr) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min);
    return text;
}
