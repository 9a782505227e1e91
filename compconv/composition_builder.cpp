// The composition of the command form, token by token.
#include "composition_builder.h"

#include <cstring>
#include <initializer_list>

#include "table_columns.h"

namespace compconv {
using namespace console;

namespace {

// The results per element, where they are asked for, after the components'.
void convert_elements(Composition& c)
{
    // Runs only when per-element results were asked for and the components converted without a
    // fault, so it relies on entry.results and the components' molar masses already being set by
    // convert_composition.
    if (!c.elements || failed(c)) return;
    if (!start_element_basis(c.basis, c.formulas, c.entry.n)) {
        set_fault(c.report, Fault::too_many_elements, 0);
    } else if (!compute_element_basis(c.basis, c.entry, c.formulas, *c.direction)) {
        set_fault(c.report, Fault::not_convertible, 0);
    }
}

// Total iron beside FeO or Fe2O3, both with a share: the iron would count twice. True,
// with the fault, where it would.
bool iron_counts_twice(Composition& c, int remainder)
{
    // Index of a total-iron component and of an FeO or Fe2O3 component. For each kind, the last
    // one in entry order is kept.
    int total = -1;
    int oxide = -1;
    for (int k = 0; k < c.entry.n; ++k) {
        // A share of zero adds no iron, so that component is skipped. The remainder still counts
        // even though its share is the 0.0 placeholder from add_balance; for example FeOt 5 FeO 0
        // SiO2 gives no fault.
        if (k != remainder && c.entry.shares[k] == 0.0) continue;
        const Token& name = c.names[k];
        if (is_total_iron(name)) total = k;
        if ((name.length == 3 && std::memcmp(name.bytes, "FeO", 3) == 0) ||
            (name.length == 5 && std::memcmp(name.bytes, "Fe2O3", 5) == 0)) {
            oxide = k;
        }
    }
    if (total < 0 || oxide < 0) return false;
    // The fault names both tokens and points at the total-iron component.
    c.report.token = c.names[total];
    c.report.other = c.names[oxide];
    set_fault(c.report, Fault::iron_twice, total);
    return true;
}

}  // namespace

void start_composition(Composition& c, const ElementTable& table, const Direction& direction, bool elements,
                       bool normalize)
{
    // Resets every per-composition field. answer_lines reuses one Composition for each input line,
    // so nothing from an earlier line may carry over.
    c.table = &table;
    c.direction = &direction;
    c.elements = elements;
    c.normalize = normalize;
    c.entry.n = 0;
    c.entry.typed = NOTHING_TYPED;
    c.entry.remainder_as_it_comes = false;
    c.components = 0;
    c.wants_share = false;
    c.balance = NO_REMAINDER;
    c.loi_at = -1;
    c.loi_wants_share = false;
    c.loi = 0.0;
    c.report.fault = Fault::none;
    // An empty token, so a fault without a token of its own shows none.
    c.report.token.length = 0;
}

bool failed(const Composition& c)
{
    return c.report.fault != Fault::none;
}

void add_component(Composition& c, const Token& token, long line)
{
    int k = c.components;
    c.wants_share = true;
    // LOI takes no component slot and no formula. loi_at records how many components came before
    // it, and write_answer uses that to print it in place.
    if (is_loi_heading(token)) {
        if (failed(c)) return;
        c.report.token = token;
        if (c.loi_at >= 0) {
            // The fault is set but loi_at is still taken, so the share that follows goes to the
            // LOI path and is not read as another component's share.
            set_fault(c.report, Fault::same_component, k);
        } else if (c.direction->entered != ShareKind::wt_percent) {
            set_fault(c.report, Fault::loi_with_mole_fractions, k);
        }
        c.loi_at = k;
        c.loi_name = token;
        c.loi_wants_share = true;
        return;
    }
    // The count stops at MAX_COMPONENTS + 1. It still marks one too many, and add_share and
    // add_balance drop that share because k >= MAX_COMPONENTS.
    if (c.components <= MAX_COMPONENTS) ++c.components;
    if (k >= MAX_COMPONENTS) {
        set_fault(c.report, Fault::too_many, k);
        return;
    }
    if (failed(c)) return;
    // Duplicates are found by text: MgO typed twice is refused before its formula is read.
    for (int j = 0; j < k; ++j) {
        if (!same_text(c.names[j], token)) continue;
        c.report.token = token;
        set_fault(c.report, Fault::same_component, k);
        return;
    }
    // n is raised before the formula is read, so entry.n already counts this component when
    // read_component fails.
    c.entry.n = k + 1;
    if (!read_component(*c.table, token, c.formulas[k], c.report, k, "compconv: ", line)) return;
    c.entry.symbols[k] = make_element_symbol(token);
    c.entry.weights[k] = c.formulas[k].molar_mass;
    c.names[k] = token;
}

void add_share(Composition& c, std::optional<double> share, const Token& shown)
{
    int k = c.components - 1;
    c.wants_share = false;
    if (c.loi_wants_share) {
        // LOI may be below zero (iron that oxidises on ignition), never beyond the total.
        c.loi_wants_share = false;
        if (failed(c)) return;
        // The negated test also refuses NaN. LOI may run from -total to +total, for example -100
        // to 100 with wt%.
        if (!share || !(*share >= -c.direction->total && *share <= c.direction->total)) {
            c.report.token = shown;
            set_fault(c.report, share ? Fault::share_out_of_range : Fault::share_not_a_number, c.loi_at);
            return;
        }
        c.loi = *share;
        // Only TOKEN_KEPT_BYTES of a token are kept, so a longer share's rounding is read from its
        // first bytes.
        note_typed_share(c.entry.typed, shown.bytes, shown.length < TOKEN_KEPT_BYTES ? shown.length : TOKEN_KEPT_BYTES);
        return;
    }
    if (failed(c) || k >= MAX_COMPONENTS) return;
    if (!share || share_out_of_range(*share, *c.direction)) {
        c.report.token = shown;
        set_fault(c.report, share ? Fault::share_out_of_range : Fault::share_not_a_number, k);
        return;
    }
    c.entry.shares[k] = *share;
    note_typed_share(c.entry.typed, shown.bytes, shown.length < TOKEN_KEPT_BYTES ? shown.length : TOKEN_KEPT_BYTES);
}

void add_balance(Composition& c)
{
    int k = c.components - 1;
    c.wants_share = false;
    // bal in LOI's place is refused: LOI cannot be the remainder.
    if (c.loi_wants_share) {
        c.loi_wants_share = false;
        c.report.token.length = 0;
        set_fault(c.report, Fault::share_not_a_number, c.loi_at);
        return;
    }
    if (failed(c) || k >= MAX_COMPONENTS) return;
    if (c.balance != NO_REMAINDER) {
        set_fault(c.report, Fault::two_remainders, k);
        return;
    }
    c.balance = k;
    // A placeholder. convert_composition writes the remainder over it.
    c.entry.shares[k] = 0.0;
}

void finish_composition(Composition& c)
{
    if (failed(c)) return;
    // Tokens that end with a share give every share: none is the remainder, unless one
    // was bal.
    int last = c.entry.n - 1;
    if (c.loi_wants_share) {
        // LOI is no remainder: it needs its share.
        c.report.token.length = 0;
        set_fault(c.report, Fault::share_not_a_number, c.loi_at);
        return;
    }
    // The last component came without a share, so it is a remainder, and a bal earlier makes two.
    if (c.wants_share && c.balance != NO_REMAINDER) {
        set_fault(c.report, Fault::two_remainders, last);
        return;
    }
    // With a share after the last component and no bal, remainder is NO_REMAINDER and the shares
    // must add up to the total.
    int remainder = c.wants_share ? last : c.balance;
    if (iron_counts_twice(c, remainder)) return;
    // LOI is part of the total, and no part of what is converted.
    Direction without_loi = *c.direction;
    // The components share the total less LOI. For example, LOI 2 in wt% leaves 98 for the
    // conversion.
    without_loi.total = c.direction->total - c.loi;
    CompositionVerdict verdict = convert_composition(c.entry, without_loi, remainder, c.formulas);
    if (take_weight_fault(c.report, verdict)) return;
    // normalize skips only the sum test. LOI is added back so the reported sum is the sum of
    // everything typed.
    if (verdict.sum_off && !c.normalize) {
        c.report.sum = verdict.given_sum + c.loi;
        c.report.sum_decimals = c.entry.typed.decimals;
        set_fault(c.report, Fault::sum_off, 0);
        return;
    }
    if (!verdict.convertible) {
        set_fault(c.report, Fault::not_convertible, 0);
        return;
    }
    // A remainder below zero beyond rounding is refused here. The dialogue only warns of it.
    if (verdict.remainder_negative) {
        c.report.token = c.names[remainder];
        c.report.sum = typed_sum(c.entry, remainder) + c.loi;
        c.report.sum_decimals = c.entry.typed.decimals;
        set_fault(c.report, Fault::negative_last, remainder);
        return;
    }
    convert_elements(c);
}

bool read_component(const ElementTable& table, const Token& token, Formula& formula, FaultReport& report, int k,
                    const char* where, long line)
{
    // Total iron and the waters under their own names are read before any formula.
    const char* named = named_formula(token);
    // A named formula is read from its expansion, and notes are reported only for formulas read
    // from the typed token.
    FormulaResult result = named != nullptr ? read_formula(named, std::strlen(named), table, formula)
                                            : read_formula(token.bytes, token.length, table, formula);
    if (named == nullptr) report_formula_notes(table, token, result, where, line);
    if (result.fault == FormulaFault::none) return true;
    report.token = token;
    report.formula = result;
    // A token of one or two bytes that is no symbol was meant as one: say so, with the case
    // hint. A count that is wrong (O0) is the formula's fault.
    bool as_symbol =
        token.length <= 2 && (result.fault == FormulaFault::unknown_symbol ||
                              result.fault == FormulaFault::small_letter || result.fault == FormulaFault::unexpected);
    set_fault(report, as_symbol ? Fault::unknown_symbol : Fault::formula, k);
    return false;
}

bool same_text(const Token& a, const Token& b)
{
    // Lengths must match, but bytes are compared only up to TOKEN_KEPT_BYTES. Two long tokens that
    // differ only beyond that count as the same.
    std::size_t kept = a.length < TOKEN_KEPT_BYTES ? a.length : TOKEN_KEPT_BYTES;
    return a.length == b.length && std::memcmp(a.bytes, b.bytes, kept) == 0;
}

double typed_sum(const CompositionEntry& entry, int remainder)
{
    double sum = 0.0;
    for (int k = 0; k < entry.n; ++k) {
        // The sum is taken left to right in entry order, the order the sum fault message reports.
        if (k != remainder) sum = sum + entry.shares[k];
    }
    return sum;
}

bool is_balance_word(const char* text, std::size_t length)
{
    // One final full stop is dropped, so Bal. is compared as Bal. Each byte is then lower-cased
    // against the lower-case words.
    if (length > 0 && text[length - 1] == '.') --length;
    for (const char* word : {"bal", "balance", "rest", "rem"}) {
        std::size_t n = std::strlen(word);
        if (length != n) continue;
        std::size_t i = 0;
        while (i < n && ascii_lower_case(text[i]) == word[i]) ++i;
        if (i == n) return true;
    }
    return false;
}

void join_token(Token& into, const Token& next)
{
    for (std::size_t i = 0; i < next.length && i < TOKEN_KEPT_BYTES; ++i) {
        // Bytes past TOKEN_KEPT_BYTES are dropped, but the length still grows by the full next
        // length. same_text then compares the true typed lengths.
        if (into.length + i < TOKEN_KEPT_BYTES) into.bytes[into.length + i] = next.bytes[i];
    }
    into.length = into.length + next.length;
}

void read_component_token(InputReader& input, Token& token)
{
    read_token(input, token);
    while (!line_ended(input)) {
        Token next;
        peek_token(input, next);
        // FeO* is total iron, its star no hydrate's dot.
        if (is_total_iron(token) || (!ends_with_hydrate_dot(token) && !starts_with_hydrate_dot(next))) return;
        read_token(input, next);
        join_token(token, next);
    }
}

int join_arguments(char** argv, const CommandLine& line, int t, int tokens, Token& token)
{
    // t moves past each argument joined, and the caller continues after the index returned.
    while (t + 1 < tokens) {
        Token next = argument_token(argv[line.composition[t + 1]]);
        if (is_total_iron(token) || (!ends_with_hydrate_dot(token) && !starts_with_hydrate_dot(next))) break;
        join_token(token, next);
        ++t;
    }
    return t;
}

}  // namespace compconv
