// Arithmetic rules every model step shares: how a real value is stored into the record so that no
// field ever holds NaN or an infinity, how a quotient by zero is taken, and the whole-number
// truncation of the model.
#pragma once

#include <cmath>
#include <cstdint>

// Magnitude beyond which a stored real is held at the limit. Far above anything a company of a
// few thousand years earns, far below the largest single-precision value, so sums of a few such
// values stay finite as well.
constexpr double REAL_LIMIT = 1e30;

// The value rounded to single precision for a record field: NaN becomes 0, and magnitudes beyond
// REAL_LIMIT are held at it.
inline float bounded(double v) {
    if (std::isnan(v)) return 0.0f;
    if (v > REAL_LIMIT) return float(REAL_LIMIT);
    if (v < -REAL_LIMIT) return float(-REAL_LIMIT);
    return float(v);
}

// a / b, or 0 when b is 0: a rate with nothing to divide by contributes nothing.
inline double quotient(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

// Truncation toward zero to a 32-bit whole number, held at the ends of the 32-bit range.
inline int32_t whole32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return int32_t(v);
}

// Truncation toward zero to a 16-bit whole number, held at the ends of the 16-bit range.
inline int32_t whole16(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return int32_t(v);
}
