// The vapour pressure at a temperature.
#include "boiling_pressure.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "console.h"
#include "elementary.h"

namespace boilcalc {
using namespace console;

PressureAt vapour_pressure_at(const VapourEquation& e, double T)
{
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    // The negated comparisons also reject a NaN T, since every comparison with NaN is false, and
    // isfinite rejects an infinite T.
    if (!(T > domain_lowest(e)) || !(T < domain_highest(e)) || !std::isfinite(T)) {
        return {NOT_A_NUMBER, PressureAtFault::outside_domain};
    }
    double slope = 0;
    // The slope is filled in together with ln p. A slope that is zero, negative or NaN means the
    // curve does not rise at T, which is the falling fault.
    double ln_p = ln_pressure_with_slope(e, T, slope);
    if (!std::isfinite(ln_p)) return {NOT_A_NUMBER, PressureAtFault::not_finite};
    if (!(slope > 0)) return {NOT_A_NUMBER, PressureAtFault::falling};
    double p = correct_exp(ln_p);
    // A finite ln p can still overflow to infinity or underflow to zero in exp, so p is checked
    // again.
    if (!(p > 0) || !std::isfinite(p)) return {NOT_A_NUMBER, PressureAtFault::not_finite};
    return {p, PressureAtFault::none};
}

std::size_t format_pressure(double p, bool full, char (&out)[PRESSURE_TEXT_SIZE])
{
    if (full) {
        // to_chars without a precision writes the shortest text that reads back as the same
        // double, with no zero byte after it.
        std::to_chars_result r = std::to_chars(out, out + sizeof out, p);
        return static_cast<std::size_t>(r.ptr - out);
    }
    int n = std::snprintf(out, sizeof out, "%.6g", p);
    // A negative return from snprintf, meaning an error, becomes length 0.
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void write_pressure_answer(double p, bool full)
{
    // text has one byte more than digits, for the newline. No zero byte is written because
    // console_bytes takes the length n.
    char text[PRESSURE_TEXT_SIZE + 1];
    char digits[PRESSURE_TEXT_SIZE];
    std::size_t n = format_pressure(p, full, digits);
    for (std::size_t i = 0; i < n; ++i) text[i] = digits[i];
    text[n++] = '\n';
    console_bytes(text, n);
}

void report_pressure_fault(const char* prefix, PressureAtFault fault, bool advice)
{
    switch (fault) {
    case PressureAtFault::outside_domain:
        console_error("%s이 온도에서는 식의 값이 없습니다.\n"
                      "식은 0 K 위에서, antoine은 T + C > 0에서, Wagner 식은 Tc 아래에서만 맞습니다.\n",
                      prefix);
        break;
    case PressureAtFault::falling:
        console_error("%s이 온도에서는 식의 증기압이 온도와 함께 오르지 않습니다.\n", prefix);
        break;
    case PressureAtFault::not_finite:
    // none shares the not_finite message, so every enumerator prints a line.
    case PressureAtFault::none:
        console_error("%s이 온도에서는 증기압이 0보다 큰 유한한 값이 아닙니다.\n", prefix);
        break;
    }
    if (advice) console_error("온도가 식의 온도 단위로 맞는지, 계수와 식의 꼴이 맞는지 확인하세요.\n");
}

}  // namespace boilcalc
