// A composition of the command form as its tokens come, one at a time: from the arguments
// or from a line of standard input. Every component but the last is followed by its
// share; the last one's share is the remainder, or, where it has a share too, every share
// is given and their sum must be the total (with normalize, any sum is taken by its
// proportions). In a share's place, bal (balance, rest, rem, Bal. in any case, as sheets
// write it) makes that component the remainder, and then every other one has its share.
// A component comes once; a component typed apart at a hydrate's dot (MgSO4 · 7H2O) is one. The rules are composition.h's; what goes wrong is
// kept as the first fault.
#pragma once

#include <optional>

#include "command_line.h"
#include "composition.h"
#include "conversion_faults.h"
#include "element_table.h"
#include "formula.h"

namespace compconv {
using namespace console;

struct Composition {
    const ElementTable* table;
    const Direction* direction;
    bool elements;   // the result per element
    bool normalize;  // every share given: their sum need not be the total
    CompositionEntry entry;
    Formula formulas[MAX_COMPONENTS];
    ElementBasis basis;
    int components;    // components begun, counted up to MAX_COMPONENTS + 1
    bool wants_share;  // the next token is a share
    int balance;       // the component whose share was bal, or NO_REMAINDER
    // LOI (loss on ignition): part of the total, no part of the conversion. The components
    // before it, or -1 where it was not given; whether its share comes next; the share.
    int loi_at;
    bool loi_wants_share;
    double loi;
    Token loi_name;  // as typed
    FaultReport report;
    // The tokens of the components, as typed, for the answer line.
    Token names[MAX_COMPONENTS];
};

void start_composition(Composition& c, const ElementTable& table, const Direction& direction, bool elements,
                       bool normalize = false);

// True where a fault has come: nothing more is converted.
bool failed(const Composition& c);

// A component's token, and the share after it: its value where it was a number, and the
// token as shown.
void add_component(Composition& c, const Token& token, long line);
void add_share(Composition& c, std::optional<double> share, const Token& shown);
// bal in the place of the last component's share: that component is the remainder.
void add_balance(Composition& c);

// True where a share's text names the remainder: bal, balance, rest or rem in any case,
// with an optional final full stop (Bal.). The arguments, the lines and a sheet alike.
bool is_balance_word(const char* text, std::size_t length);

// Appends a token typed apart to a component's token, as far as a token keeps it.
void join_token(Token& into, const Token& next);
// A component's token from the current line, with the tokens after it that a hydrate's dot
// joins to it (a dot at the end of one, or at the start of the next, or alone).
void read_component_token(InputReader& input, Token& token);
// The same over the arguments: the composition's arguments after its t-th (of tokens) that a
// hydrate's dot joins to token. Returns the index of the last one taken (t where none).
int join_arguments(char** argv, const CommandLine& line, int t, int tokens, Token& token);

// After the last token: the remainder (or the given shares' sum), the sum and the results
// (per element too, where they are asked for), where no fault came first.
void finish_composition(Composition& c);

// Reads a component's formula: false, with the fault about component k, where it is none.
bool read_component(const ElementTable& table, const Token& token, Formula& formula, FaultReport& report, int k,
                    const char* where, long line);

// The sum of the shares typed: every one but the remainder's (NO_REMAINDER for none), in
// entry order.
double typed_sum(const CompositionEntry& entry, int remainder);

// True where two components were written the same: the same text (as far as a token keeps
// it, and of the same length). The arguments, the lines and a sheet's header alike.
bool same_text(const Token& a, const Token& b);

}  // namespace compconv
