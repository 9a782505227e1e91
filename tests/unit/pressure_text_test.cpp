// A pressure as given: a number with an optional unit glued to it, in the equation's unit
// where none is given.
#include "vapour_equation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "test_names.h"

using namespace boilcalc;

namespace {

// One row of the table below: the text, the unit the equation uses where the text names none, and
// the fault expected. The value is compared only where the fault is none. The unit is compared
// where the fault is none or unit_in_other_case; in the second case it is the unit the letters
// name in another case. Other faults compare neither field.
struct PressureCase {
    const char* text;
    PressureUnit equation_unit;
    PressureFault fault;
    double value;  // where the fault is none
    PressureUnit unit;
};

class PressureText : public testing::TestWithParam<PressureCase> {};

TEST_P(PressureText, IsReadAsItsNumberAndUnit)
{
    const PressureCase& k = GetParam();
    // The pressure starts as -12345 psi, a value no row expects. A call that writes its value on a
    // fault therefore shows up as a changed value.
    Pressure pressure{-12345, PressureUnit::psi};
    // The length comes from strlen, so the empty row passes a length of 0.
    EXPECT_EQ(parse_pressure(k.text, std::strlen(k.text), k.equation_unit, pressure), k.fault);
    if (k.fault == PressureFault::none) {
        EXPECT_EQ(pressure.value, k.value);
        EXPECT_EQ(pressure.unit, k.unit);
    } else if (k.fault == PressureFault::unit_in_other_case) {
        EXPECT_EQ(pressure.value, -12345) << "a fault leaves the value alone";
        EXPECT_EQ(pressure.unit, k.unit) << "the unit the letters name in another case";
    } else {
        EXPECT_EQ(pressure.value, -12345) << "a fault leaves the pressure alone";
    }
}

// ATM is a shorthand for the many rows that use atm as the equation's unit or as a placeholder
// unit.
constexpr PressureUnit ATM = PressureUnit::atm;

// Each case's test name comes from name_from with the row's text and its index in the list.
INSTANTIATE_TEST_SUITE_P(
    Texts, PressureText,
    testing::Values(PressureCase{"1atm", PressureUnit::Pa, PressureFault::none, 1, ATM},
                    PressureCase{"760Torr", ATM, PressureFault::none, 760, PressureUnit::Torr},
                    PressureCase{"5", PressureUnit::bar, PressureFault::none, 5, PressureUnit::bar},
                    // The exponent's e is no unit: the unit is the letters after the last digit.
                    PressureCase{"1e5Pa", ATM, PressureFault::none, 1e5, PressureUnit::Pa},
                    PressureCase{"-1.5e-3kPa", ATM, PressureFault::none, -1.5e-3, PressureUnit::kPa},
                    PressureCase{"atm", ATM, PressureFault::not_a_number, 0, ATM},
                    PressureCase{"", ATM, PressureFault::not_a_number, 0, ATM},
                    PressureCase{"1,5atm", ATM, PressureFault::not_a_number, 0, ATM},
                    PressureCase{"1 atm", ATM, PressureFault::not_a_number, 0, ATM},
                    PressureCase{"1xyz", ATM, PressureFault::unknown_unit, 0, ATM},
                    // A unit in another case is refused, and named: mPa is not MPa.
                    PressureCase{"1ATM", PressureUnit::Pa, PressureFault::unit_in_other_case, 0, ATM},
                    PressureCase{"760torr", ATM, PressureFault::unit_in_other_case, 0, PressureUnit::Torr},
                    PressureCase{"1BAR", ATM, PressureFault::unit_in_other_case, 0, PressureUnit::bar},
                    PressureCase{"760mmhg", ATM, PressureFault::unit_in_other_case, 0, PressureUnit::mmHg},
                    PressureCase{"1mPa", ATM, PressureFault::unit_in_other_case, 0, PressureUnit::MPa},
                    PressureCase{"1Mbar", ATM, PressureFault::unit_in_other_case, 0, PressureUnit::mbar},
                    PressureCase{"1kpa", ATM, PressureFault::unit_in_other_case, 0, PressureUnit::kPa},
                    PressureCase{"1torrs", ATM, PressureFault::unknown_unit, 0, ATM},
                    PressureCase{"2E", ATM, PressureFault::unknown_unit, 0, ATM}),
    [](const testing::TestParamInfo<PressureCase>& k) { return name_from(k.param.text, k.index); });

}  // namespace
