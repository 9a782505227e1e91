// The vapour-pressure lines of the metallic elements, built into boilcalc (metal_table.inc,
// made from tests/data/metal-vapour-pressures.csv): log10(p/atm) = A + B/T + C log10 T +
// D·10⁻³·T, T in kelvin, good to about 5 % in p within each line's range. An element's
// curve is its solid line up to the melting point and its liquid line above it.
#pragma once

#include <cstddef>
#include <optional>

#include "boiling_root.h"
#include "vapour_equation.h"

namespace boilcalc {

struct MetalLine {
    const char* symbol;
    bool liquid;
    double coefficient[4];  // A B C D
    double low;             // T_low, T_high and T_melt in kelvin
    double high;
    double melt;
    const char* low_text;  // the same, as the data prints them
    const char* high_text;
    const char* melt_text;
};

// Every line of the table, an element's lines together and in order of temperature.
extern const MetalLine METAL_LINES[];
extern const int METAL_LINE_COUNT;

// The most lines one element has (tungsten's two solid lines, or a solid and a liquid one).
constexpr int MAX_ELEMENT_LINES = 2;

// An element's lines: METAL_LINES[first, first + count).
struct MetalElement {
    int first;
    int count;
};

// The element whose symbol is `symbol`, in its own case; nothing for another text.
std::optional<MetalElement> metal_element_named(const char* symbol, std::size_t length);

// The symbol of the element whose symbol `symbol` is in another case (fe, FE): nothing
// where none or `symbol` itself is one.
const char* metal_symbol_in_other_case(const char* symbol, std::size_t length);

// A line as an equation of the log10 form: p in atm, T in kelvin.
VapourEquation metal_equation(const MetalLine& line);

// An element's curve, with what choosing its line takes: each line's equation, and ln p of
// the lines on either side of each joint (a melting point, or tungsten's 2200 K), computed once.
struct ElementCurve {
    MetalElement element;
    VapourEquation line[MAX_ELEMENT_LINES];
    CurveFacts facts[MAX_ELEMENT_LINES];  // what the search takes of each line
    double joint[MAX_ELEMENT_LINES];      // the temperature where line i ends and line i + 1 starts
    double ln_below[MAX_ELEMENT_LINES];   // ln p (atm) of line i and of line i + 1 there
    double ln_above[MAX_ELEMENT_LINES];
    double low;  // the element's range in kelvin: 298 K to the last line's upper limit
    double high;
    double ln_low;  // ln p (atm) at the range's ends
    double ln_high;
};
ElementCurve element_curve(MetalElement element);

enum class ElementFound {
    on_line,  // the temperature on line `line`: that line's root, as --form log10 gives it
    in_gap,   // p lies between the two lines' values at joint `line`: the joint's temperature
    below,    // p lies below the range's lowest pressure
    above,    // or above its highest
    no_root,  // the chosen line gives none (p not above zero, or a curve too flat there)
};

struct ElementBoiling {
    ElementFound found;
    int line;              // the line (from 0, in the element's own), or the joint, where one is found
    double temperature;    // kelvin; not a number where there is none
    BoilingResult result;  // the line's result, where one was solved
};

// The temperature at which the element's vapour pressure is p (atm). The line is chosen by
// comparing ln p with the lines' values at the joints; at or below the lower value at a
// joint the lower line answers, at or above the upper value the upper line.
ElementBoiling element_boiling_temperature(const ElementCurve& curve, double p);

// The line whose range holds T (kelvin), the lower one at a joint; nothing outside the range.
std::optional<int> element_line_at(const ElementCurve& curve, double T);

// Whether joint i is a melting point (a solid line below, a liquid one above).
bool joint_is_melting_point(const ElementCurve& curve, int joint);

}  // namespace boilcalc
