// The metal table and an element's curve over its lines.
#include "metal_table.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "console.h"
#include "elementary.h"

namespace boilcalc {
using namespace console;

// The lookups below rely on how the table's lines are ordered. Each element's lines must be
// consecutive, because metal_element_named counts a run of equal symbols. They must rise in
// temperature, because element_curve treats each line's high end as the joint with the next line
// and element_line_at picks the first line whose high end reaches T.
const MetalLine METAL_LINES[] = {
#include "metal_table.inc"
};

const int METAL_LINE_COUNT = static_cast<int>(sizeof METAL_LINES / sizeof METAL_LINES[0]);

// Linear search with an exact, case-sensitive match of length bytes, so symbol need not end in a
// NUL. The first matching index starts a run that extends while the symbol repeats. For example,
// matches at indices 10 and 11 only give {10, 2}. An unknown symbol gives nullopt.
std::optional<MetalElement> metal_element_named(const char* symbol, std::size_t length)
{
    for (int i = 0; i < METAL_LINE_COUNT; ++i) {
        const char* s = METAL_LINES[i].symbol;
        if (std::strlen(s) != length || std::memcmp(s, symbol, length) != 0) continue;
        MetalElement element{i, 0};
        while (i + element.count < METAL_LINE_COUNT && std::strcmp(METAL_LINES[i + element.count].symbol, s) == 0) {
            ++element.count;
        }
        return element;
    }
    return std::nullopt;
}

// Returns the table's spelling only when symbol matches it in ASCII case alone, for example "fe"
// gives "Fe" if Fe is listed. It returns nullptr both for an exact match and for no match.
const char* metal_symbol_in_other_case(const char* symbol, std::size_t length)
{
    if (metal_element_named(symbol, length)) return nullptr;
    for (int i = 0; i < METAL_LINE_COUNT; ++i) {
        const char* s = METAL_LINES[i].symbol;
        if (std::strlen(s) != length) continue;
        std::size_t k = 0;
        while (k < length && ascii_lower_case(s[k]) == ascii_lower_case(symbol[k])) ++k;
        if (k == length) return s;
    }
    return nullptr;
}

// Copies the four coefficients into a log10-form equation; every other member keeps
// VapourEquation's defaults.
VapourEquation metal_equation(const MetalLine& line)
{
    VapourEquation e;
    e.form = EquationForm::log10;
    for (int i = 0; i < 4; ++i) e.coefficient[i] = line.coefficient[i];
    return e;
}

// Needs count at least one, as metal_element_named gives; the count is cut to MAX_ELEMENT_LINES.
// The two neighbouring lines need not meet at a joint, so ln p is stored from both sides. These
// values and the range ends let element_boiling_temperature classify ln p without solving.
ElementCurve element_curve(MetalElement element)
{
    ElementCurve curve{};
    curve.element = element;
    int n = element.count < MAX_ELEMENT_LINES ? element.count : MAX_ELEMENT_LINES;
    curve.element.count = n;
    for (int i = 0; i < n; ++i) {
        curve.line[i] = metal_equation(METAL_LINES[element.first + i]);
        curve.facts[i] = curve_facts(curve.line[i]);
    }
    for (int i = 0; i + 1 < n; ++i) {
        curve.joint[i] = METAL_LINES[element.first + i].high;
        curve.ln_below[i] = ln_pressure(curve.line[i], curve.joint[i]);
        curve.ln_above[i] = ln_pressure(curve.line[i + 1], curve.joint[i]);
    }
    curve.low = METAL_LINES[element.first].low;
    curve.high = METAL_LINES[element.first + n - 1].high;
    curve.ln_low = ln_pressure(curve.line[0], curve.low);
    curve.ln_high = ln_pressure(curve.line[n - 1], curve.high);
    return curve;
}

ElementBoiling element_boiling_temperature(const ElementCurve& curve, double p)
{
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    ElementBoiling answer{ElementFound::no_root, 0, NOT_A_NUMBER, {}};
    // A zero, negative, NaN or infinite pressure has no logarithm to compare, so it is answered as
    // no_root.
    if (!(p > 0) || !std::isfinite(p)) return answer;
    double ln_p = correct_log(p);
    if (ln_p < curve.ln_low) {
        answer.found = ElementFound::below;
        return answer;
    }
    if (ln_p > curve.ln_high) {
        answer.found = ElementFound::above;
        return answer;
    }
    int line = 0;
    for (; line + 1 < curve.element.count; ++line) {
        double lower = std::fmin(curve.ln_below[line], curve.ln_above[line]);
        double upper = std::fmax(curve.ln_below[line], curve.ln_above[line]);
        if (ln_p <= lower) break;
        if (ln_p < upper) {
            answer.found = ElementFound::in_gap;
            answer.line = line;
            answer.temperature = curve.joint[line];
            return answer;
        }
    }
    answer.line = line;
    answer.result = solve_boiling_temperature(curve.facts[line], p);
    if (answer.result.status == BoilingStatus::no_root) return answer;
    answer.found = ElementFound::on_line;
    answer.temperature = answer.result.temperature;
    return answer;
}

// A NaN T fails both tests and gives nullopt. A T exactly at a joint belongs to the lower line,
// because each line's high end is tested with <=.
std::optional<int> element_line_at(const ElementCurve& curve, double T)
{
    if (!(T >= curve.low) || !(T <= curve.high)) return std::nullopt;
    for (int i = 0; i < curve.element.count; ++i) {
        if (T <= METAL_LINES[curve.element.first + i].high) return i;
    }
    return curve.element.count - 1;
}

// joint j lies between lines j and j+1, so it must be in [0, count - 2]. It is a melting point
// only where a non-liquid line meets a liquid one above it.
bool joint_is_melting_point(const ElementCurve& curve, int joint)
{
    const MetalLine& below = METAL_LINES[curve.element.first + joint];
    const MetalLine& above = METAL_LINES[curve.element.first + joint + 1];
    return !below.liquid && above.liquid;
}

}  // namespace boilcalc
