// What goes wrong in a composition of the command form, or in a sheet's row, what a
// formula that reads may not say as meant, and their words on standard error: the one
// home of the formula reader's and the composition builder's texts.
#pragma once

#include "composition.h"
#include "console.h"
#include "element_table.h"
#include "formula.h"
#include "sheet.h"

namespace compconv {
using namespace console;

// The limits, as a composition and a sheet's header both meet them: after where, with
// MAX_COMPONENTS and MAX_ELEMENTS.
constexpr char TOO_MANY_COMPONENTS[] = "%s성분은 %d개까지 적을 수 있습니다.\n성분을 줄여 다시 실행하세요.\n";
constexpr char TOO_MANY_ELEMENTS[] = "%s원소가 %d가지보다 많습니다. --elements 없이 실행하세요.\n";

// An atomic weight not above zero: the sentence, then a line with the symbol and weight.
constexpr char WEIGHT_NOT_ABOVE_ZERO[] = "원자량이 0 이하인 원소가 있어 변환할 수 없습니다.\n";
constexpr char WEIGHT_NOT_ABOVE_ZERO_DETAIL[] = "원소 기호: %s, file2.txt의 원자량: %g\n";
constexpr char WEIGHT_NOT_ABOVE_ZERO_HINT[] = "file2.txt의 원자량을 고치고 다시 실행하세요.\n";

// After a sum that is not the total, in the command forms and the sheet: the option that
// takes the shares as they are.
constexpr char NORMALIZE_HINT[] = "적은 값의 비율대로 변환하려면 --normalize를 붙여 다시 실행하세요.\n";

enum class Fault {
    none,
    unknown_symbol,           // component `element`'s token of one or two bytes is no symbol of the table
    formula,                  // component `element`'s token is no formula: `formula_fault` says why
    share_not_a_number,       // component `element`'s share is no number
    share_out_of_range,       // component `element`'s share lies outside 0 to the total
    same_component,           // component `element`'s token was given before: `token`
    sum_off,                  // every share given, and their sum (`sum`) is not the total
    too_many,                 // more than MAX_COMPONENTS components
    too_many_elements,        // more than MAX_ELEMENTS elements with --elements
    weight_not_above_zero,    // an atomic weight in component `element`
    not_convertible,          // a sum of zero, or a result that is not finite
    negative_last,            // the remainder is below zero beyond rounding: `sum` is the others'
    two_remainders,           // bal twice, or bal and a last component without a share
    loi_with_mole_fractions,  // LOI, which is a share of the mass, among mole fractions
    iron_twice,               // total iron (`token`) beside FeO or Fe2O3 (`other`), both with a share
};

struct FaultReport {
    Fault fault = Fault::none;
    int element = 0;          // the component a fault is about, from 0
    Token token;              // the token a fault is about, where it has one
    FormulaResult formula{};  // Fault::formula: where and why
    ElementSymbol symbol{};   // Fault::weight_not_above_zero: the element
    double weight = 0.0;      // and its weight
    double sum = 0.0;         // Fault::sum_off, Fault::negative_last: the typed shares' sum
    int sum_decimals = 0;     // and the finest decimal place they were typed to
    Token other{};            // Fault::iron_twice: the oxide
};

// On standard error, after where (the program's name) and the line's number where line is
// above 0 (a line of standard input): the notes of a formula that read, each with what to
// type where it was meant otherwise. Nothing where it has none, or where it did not read.
void report_formula_notes(const ElementTable& table, const Token& token, const FormulaResult& result, const char* where,
                          long line);

// Sets the fault about component element, where none came first.
void set_fault(FaultReport& report, Fault fault, int element);

// The weight fault of a verdict, where it has one, as the report's fault. Returns true
// where it had one.
bool take_weight_fault(FaultReport& report, const CompositionVerdict& verdict);

// Says why a composition gave no result, after where (the program's name, and the line).
// A share is named by its component's number, or in a sheet (first_column from 1) by its
// column's and the component that heads it (columns, one a component); a share that is no
// number is asked for with mark as its decimal mark.
void report_fault(const FaultReport& r, const ElementTable& table, const Direction& direction, const char* where,
                  int first_column = 0, const Token* columns = nullptr, char mark = '.');

// A sum of typed shares as a message writes it: to the finest decimal place they were
// typed to, so that the rounding of the addition does not show (99.98, not
// 99.97999999999999), with '.' as its decimal mark.
void write_share_sum(double sum, int decimals, char (&out)[VALUE_TEXT_SIZE]);

// Says why a sheet's record could not be read as one, after where.
void report_record_fault(const SheetRecord& record, const char* where);

}  // namespace compconv
