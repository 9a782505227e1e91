// The columns of an analysis table, and the words of its cells.
#include "table_columns.h"

#include <cstring>

namespace compconv {
using namespace console;

namespace {

// ---------------------------------------------------------------- units

struct UnitEntry {
    // Entries are matched with strcmp against the output of unit_key, so a unit read with a space
    // or a micro sign is stored here without the space and with u, as in molfraction and ug/g.
    const char* key;  // lower case, spaces taken out, µ as u
    ColumnUnit unit;
};

constexpr const char* MOL_FRACTION = "mol fraction";
constexpr const char* MOL_PPM = "mol ppm";
constexpr const char* MOL_PPB = "mol ppb";

// Each entry gives the kind and power of ten of the unit read, then the unit name and power of ten
// to write the converted value in. Mass units are based on wt% and give a mole fraction. Mole
// units are based on the mole fraction and give wt%. For example, ppm is -4 and its result is
// written at -6 as mol ppm.
const UnitEntry UNITS[] = {
    {"wt%", {UnitKind::mass, 0, MOL_FRACTION, 0}},
    {"wt.%", {UnitKind::mass, 0, MOL_FRACTION, 0}},
    {"mass%", {UnitKind::mass, 0, MOL_FRACTION, 0}},
    {"m%", {UnitKind::mass, 0, MOL_FRACTION, 0}},
    {"%", {UnitKind::mass, 0, MOL_FRACTION, 0}},
    {"ppm", {UnitKind::mass, -4, MOL_PPM, -6}},
    {"ug/g", {UnitKind::mass, -4, MOL_PPM, -6}},
    {"mg/kg", {UnitKind::mass, -4, MOL_PPM, -6}},
    {"g/t", {UnitKind::mass, -4, MOL_PPM, -6}},
    {"ppb", {UnitKind::mass, -7, MOL_PPB, -9}},
    {"ng/g", {UnitKind::mass, -7, MOL_PPB, -9}},
    {"mol%", {UnitKind::mole, -2, "wt%", 0}},
    {"at%", {UnitKind::mole, -2, "wt%", 0}},
    {"at.%", {UnitKind::mole, -2, "wt%", 0}},
    {"molfraction", {UnitKind::mole, 0, "wt%", 0}},
    {"molefraction", {UnitKind::mole, 0, "wt%", 0}},
    {"x", {UnitKind::mole, 0, "wt%", 0}},
    {"ppmv", {UnitKind::mole, -6, "ppm", -4}},
    {"molppm", {UnitKind::mole, -6, "ppm", -4}},
    {"umol/mol", {UnitKind::mole, -6, "ppm", -4}},
    {"molppb", {UnitKind::mole, -9, "ppb", -7}},
    {"ppbv", {UnitKind::mole, -9, "ppb", -7}},
    {"nmol/mol", {UnitKind::mole, -9, "ppb", -7}},
};

// Indexed by the negated exponent. The exponents in UNITS run from 0 down to -9, so every index
// falls within 0 to 9.
constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Only ASCII capitals change, so the bytes of multibyte UTF-8 characters pass through unaltered.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The unit's text as the table keys it; false where it is longer than any unit.
bool unit_key(const char* text, std::size_t length, char (&key)[16])
{
    std::size_t k = 0;
    for (std::size_t i = 0; i < length; ++i) {
        char c = text[i];
        // The byte after c is looked at so that the two-byte UTF-8 micro sign (U+00B5) or Greek mu
        // (U+03BC) can become a single u.
        char next = i + 1 < length ? text[i + 1] : '\0';
        bool micro = (c == '\xC2' && next == '\xB5') || (c == '\xCE' && next == '\xBC');
        // Spaces are dropped before the length check, so mol fraction fits the key as molfraction.
        if (c == ' ') continue;
        // One byte is kept for the terminator, so a key holds at most 15 characters and a longer
        // unit matches nothing.
        if (k + 1 == sizeof key) return false;
        if (micro) {
            key[k++] = 'u';
            // Skips the second byte of the micro sign, which the u already stands for.
            ++i;
            continue;
        }
        key[k++] = lower(c);
    }
    key[k] = '\0';
    return true;
}

bool find_unit(const char* text, std::size_t length, ColumnUnit& unit)
{
    char key[16];
    // An unknown or overlong unit returns false and leaves unit as it was.
    if (!unit_key(text, length, key)) return false;
    for (const UnitEntry& entry : UNITS) {
        if (std::strcmp(entry.key, key) == 0) {
            unit = entry.unit;
            return true;
        }
    }
    return false;
}

// True where text is word, ASCII letters in any case.
bool same_word(const char* text, std::size_t length, const char* word)
{
    // The word must be given in lower case, because only the text is lowered.
    if (std::strlen(word) != length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (lower(text[i]) != word[i]) return false;
    }
    return true;
}

bool is_name_part(const char* text, std::size_t length)
{
    return length == 1 && (text[0] == 'T' || text[0] == 't' || text[0] == '+' || text[0] == '-');
}

bool exactly(const Token& name, const char* text)
{
    // Unlike same_word, this compares the bytes exactly and is case-sensitive.
    return name.length == std::strlen(text) && std::memcmp(name.bytes, text, name.length) == 0;
}

// A name's part in brackets after a space, Fe2O3 (T) or H2O (+), joined to it: true where
// the text ends with one.
bool join_name_part(Token& text)
{
    std::size_t n = text.length;
    char* t = text.bytes;
    // Example: in "Fe2O3 (T)", n is 9 and the last four bytes are space, (, T and ). The smallest
    // match is one letter followed by " (T)".
    if (n < 5 || t[n - 1] != ')' || t[n - 3] != '(' || t[n - 4] != ' ' || !is_name_part(t + n - 2, 1)) return false;
    std::size_t end = n - 4;
    while (end > 0 && t[end - 1] == ' ') --end;
    if (end == 0) return false;
    // Moves the three bytes "(T)" back over the spaces, giving "Fe2O3(T)" with length 8.
    std::memmove(t + end, t + n - 3, 3);
    text.length = end + 3;
    return true;
}

}  // namespace

const char READ_UNITS[] = "wt%, wt.%, mass%, m%, %, ppm, µg/g, ug/g, mg/kg, g/t, ppb, ng/g,\n"
                          "mol%, at%, at.%, mol fraction, mole fraction, x, ppmv, mol ppm, µmol/mol,\n"
                          "mol ppb, ppbv, nmol/mol";

// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
Heading split_heading(const Token& cell)
{
    Heading h{};
    h.component = cell;
    std::size_t n = cell.length;
    // A cell that ends in a name part, such as FeO (T), keeps the joined name and gets no unit, so
    // T is never read as a unit.
    if (n == 0 || n > TOKEN_KEPT_BYTES || join_name_part(h.component)) return h;
    const char* t = cell.bytes;
    std::size_t head = n;
    std::size_t from = n;
    std::size_t to = n;
    char last = t[n - 1];
    // A unit in brackets after a space comes first. "Cr (wt%)" gives head 1, from 3 and to 7, so
    // the unit text is wt%. If no opening bracket is found, o reaches 0 and nothing is taken.
    if (last == ')' || last == ']') {
        char open = last == ')' ? '(' : '[';
        std::size_t o = n - 1;
        while (o > 0 && t[o - 1] != open) --o;
        // o is one past the opening bracket, where there is one, after a space.
        if (o >= 2 && t[o - 2] == ' ') {
            head = o - 2;
            from = o;
            to = n - 1;
        }
    }
    std::size_t space = 0;
    while (space < n && t[space] != ' ') ++space;
    // An underscore before the first space starts the unit (Rb_mol ppm).
    std::size_t underscore = n;
    for (std::size_t i = 0; i < space; ++i) {
        if (t[i] == '_') underscore = i;
    }
    // The first space splits the heading only when no bracket or underscore came before it. "Fe
    // at%" gives head 2 and the unit at%. A leading or missing space is not used.
    if (head == n && underscore == n && space > 0 && space < n) {
        head = space;
        from = space;
    }
    if (head == n) {
        // The last underscore before the first space is used. "Rb_mol ppm" gives Rb and mol ppm,
        // and "Ni_" gives no unit.
        if (underscore > 0 && underscore + 1 < n) {
            head = underscore;
            from = underscore + 1;
        }
    }
    if (head == n) return h;
    while (from < to && t[from] == ' ') ++from;
    while (head > 0 && t[head - 1] == ' ') --head;
    h.component.length = head;
    // The component is cut before the unit and joined again, so "FeO (T) (wt%)" gives "FeO(T)".
    join_name_part(h.component);
    h.unit = true;
    h.unit_from = from;
    h.unit_to = to;
    // The heading is marked as having a unit even when the text matches no entry. In that case
    // unit_known is false and h.read is left as find_unit found it.
    h.unit_known = find_unit(t + from, to - from, h.read);
    return h;
}

double to_base(double value, const ColumnUnit& unit)
{
    if (unit.kind == UnitKind::none || unit.exponent == 0) return value;
    // The value is divided by ten to the negated exponent. For example, 250 ppm becomes 0.025 wt%.
    return value / POWERS_OF_TEN[-unit.exponent];
}

double from_base(double result, const ColumnUnit& unit)
{
    if (unit.kind == UnitKind::none || unit.converted_exponent == 0) return result;
    // The result is multiplied back. For example, a 0.0001 mole fraction written as mol ppm
    // becomes 100.
    return result * POWERS_OF_TEN[-unit.converted_exponent];
}

// ---------------------------------------------------------------- names of their own

const char* named_formula(const Token& name)
{
    if (is_total_iron(name)) {
        // A total iron heading that starts with Fe2O3 is converted as Fe2O3, and any other as FeO.
        return name.length >= 5 && std::memcmp(name.bytes, "Fe2O3", 5) == 0 ? "Fe2O3" : "FeO";
    }
    for (const char* water : {"H2O+", "H2O-", "H2O(+)", "H2O(-)"}) {
        if (exactly(name, water)) return "H2O";
    }
    return nullptr;
}

bool is_total_iron(const Token& name)
{
    // The match is byte-exact and case-sensitive, so FeOT and FeOt are listed separately.
    for (const char* iron : {"FeOT", "FeOt", "FeO*", "FeO(T)", "ΣFeO", "Fe2O3T", "Fe2O3t", "Fe2O3*", "Fe2O3(T)"}) {
        if (exactly(name, iron)) return true;
    }
    return false;
}

bool is_total_heading(const Token& component)
{
    std::size_t n = component.length;
    if (n > TOKEN_KEPT_BYTES) return false;
    const char* t = component.bytes;
    // The three words match in any case, and the last two are exact byte sequences.
    return same_word(t, n, "total") || same_word(t, n, "sum") || same_word(t, n, "summe") ||
           exactly(component, "\xCE\xA3") || exactly(component, "\xED\x95\xA9\xEA\xB3\x84");
}

bool is_loi_heading(const Token& component)
{
    return component.length <= TOKEN_KEPT_BYTES && same_word(component.bytes, component.length, "loi");
}

// ---------------------------------------------------------------- cells

bool is_nothing_found(const char* text, std::size_t length, bool& below_limit)
{
    // Set first, so the < form and bdl return with it true. The n.d. words and dashes clear it.
    below_limit = true;
    if (length >= 2 && text[0] == '<') {
        std::size_t i = 1;
        while (i < length && text[i] == ' ') ++i;
        // A < followed only by spaces is no limit, and a lone < has length 1, so it falls through
        // to the word checks.
        if (i == length) return false;
        for (; i < length; ++i) {
            char c = text[i];
            // Only digits, points and commas may follow, so "<0,5" is read as below the limit.
            if (!((c >= '0' && c <= '9') || c == '.' || c == ',')) return false;
        }
        return true;
    }
    if (same_word(text, length, "b.d.l.") || same_word(text, length, "bdl")) return true;
    below_limit = false;
    return same_word(text, length, "n.d.") || same_word(text, length, "nd") || (length == 1 && text[0] == '-') ||
           (length == 3 && std::memcmp(text, "\xE2\x80\x94", 3) == 0);
}

}  // namespace compconv
