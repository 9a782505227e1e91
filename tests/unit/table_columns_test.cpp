// An analysis table's headings and cells: where a heading's unit lies, what it scales, and
// the words of the table's own columns and cells.
#include "table_columns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace console;
using namespace compconv;

namespace {

// The token records the text's full length, but at most TOKEN_KEPT_BYTES of its bytes are copied
// into it.
Token token_of(const std::string& text)
{
    Token token;
    token.length = text.size();
    std::memcpy(token.bytes, text.data(), text.size() < TOKEN_KEPT_BYTES ? text.size() : TOKEN_KEPT_BYTES);
    return token;
}

// Expected parts of one heading: the component's bytes and the unit's bytes. The known, exponent
// and converted fields are compared only where a unit is expected and known.
struct HeadingCase {
    const char* heading;
    const char* component;
    const char* unit;  // the unit's bytes in the heading, or null for none
    bool known;
    int exponent;
    const char* converted;
};

class Headings : public testing::TestWithParam<HeadingCase> {};

TEST_P(Headings, SplitIntoComponentAndUnit)
{
    const HeadingCase& k = GetParam();
    Heading h = split_heading(token_of(k.heading));
    EXPECT_EQ(std::string(h.component.bytes, h.component.length), k.component);
    // ASSERT rather than EXPECT: the unit offsets read below mean nothing where no unit was found.
    ASSERT_EQ(h.unit, k.unit != nullptr);
    if (k.unit == nullptr) return;
    // unit_from and unit_to are byte offsets into the heading text itself. For "Cr (wt%)" they are
    // 4 and 7, which cut out "wt%" without the brackets.
    EXPECT_EQ(std::string(k.heading + h.unit_from, h.unit_to - h.unit_from), k.unit);
    ASSERT_EQ(h.unit_known, k.known);
    if (!k.known) return;
    EXPECT_EQ(h.read.exponent, k.exponent);
    EXPECT_STREQ(h.read.converted, k.converted);
}

INSTANTIATE_TEST_SUITE_P(Cases, Headings,
                         testing::Values(HeadingCase{"Cr", "Cr", nullptr, false, 0, nullptr},
                                         HeadingCase{"Cr (wt%)", "Cr", "wt%", true, 0, "mol fraction"},
                                         HeadingCase{"Mo  (mass %)", "Mo", "mass %", true, 0, "mol fraction"},
                                         HeadingCase{"Rb [PPM]", "Rb", "PPM", true, -4, "mol ppm"},
                                         HeadingCase{"Fe at.%", "Fe", "at.%", true, -2, "wt%"},
                                         HeadingCase{"Ni_ppm", "Ni", "ppm", true, -4, "mol ppm"},
                                         // An underscore before the first space starts the unit: the output reads back.
                                         HeadingCase{"Rb_mol ppm", "Rb", "mol ppm", true, -6, "ppm"},
                                         HeadingCase{"Sr (\xC2\xB5g/g)", "Sr", "\xC2\xB5g/g", true, -4, "mol ppm"},
                                         HeadingCase{"Sr (\xCE\xBCmol/mol)", "Sr", "\xCE\xBCmol/mol", true, -6, "ppm"},
                                         HeadingCase{"Au (ng/g)", "Au", "ng/g", true, -7, "mol ppb"},
                                         HeadingCase{"Xe (nmol/mol)", "Xe", "nmol/mol", true, -9, "ppb"},
                                         HeadingCase{"Cr (vol%)", "Cr", "vol%", false, 0, nullptr},
                                         // No space before the bracket: no unit (the formula is refused).
                                         HeadingCase{"Cr(wt%)", "Cr(wt%)", nullptr, false, 0, nullptr},
                                         // A name's own part after a space, with or without a unit after it.
                                         HeadingCase{"Fe2O3 (T)", "Fe2O3(T)", nullptr, false, 0, nullptr},
                                         HeadingCase{"H2O (+)", "H2O(+)", nullptr, false, 0, nullptr},
                                         HeadingCase{"FeO (T) (wt%)", "FeO(T)", "wt%", true, 0, "mol fraction"}));

TEST(TableColumns, ScaleToTheBaseAndBack)
{
    // The ppm heading's unit has exponent -4, as the "Ni_ppm" row shows, so to_base gives 120 ×
    // 10^-4 = 0.012.
    ColumnUnit ppm = split_heading(token_of("Rb (ppm)")).read;
    EXPECT_EQ(to_base(120.0, ppm), 0.012);  // divided by an exact power: correctly rounded
    EXPECT_EQ(from_base(0.5, ppm), 500000.0);
    // A unit of kind none leaves the value as it is.
    ColumnUnit none{UnitKind::none, 0, nullptr, 0};
    EXPECT_EQ(to_base(12.5, none), 12.5);
}

TEST(TableColumns, NamesOfTheirOwn)
{
    // The literal is split after "\xCE\xA3" because a hex escape runs on through every following
    // hex digit. Without the split, the F and e of "FeO" would become part of the escape.
    for (const char* name : {"FeOT", "FeOt", "FeO*", "FeO(T)",
                             "\xCE\xA3"
                             "FeO"}) {
        EXPECT_STREQ(named_formula(token_of(name)), "FeO") << name;
    }
    for (const char* name : {"Fe2O3T", "Fe2O3t", "Fe2O3*", "Fe2O3(T)"}) {
        EXPECT_STREQ(named_formula(token_of(name)), "Fe2O3") << name;
    }
    for (const char* name : {"H2O+", "H2O-", "H2O(+)", "H2O(-)"}) {
        EXPECT_STREQ(named_formula(token_of(name)), "H2O") << name;
        // These names map to H2O through named_formula, yet none of them counts as total iron.
        EXPECT_FALSE(is_total_iron(token_of(name))) << name;
    }
    // The bare formulas name nothing of their own. "FeOTi" shows the T must end the name, and
    // "feot" shows the spelling is matched in its case.
    for (const char* name : {"FeO", "Fe2O3", "FeOTi", "H2O", "feot"}) {
        EXPECT_EQ(named_formula(token_of(name)), nullptr) << name;
    }
    // "\xCE\xA3" alone is a total heading, while "\xCE\xA3FeO" above names FeO.
    for (const char* name : {"Total", "SUM", "summe", "\xCE\xA3", "\xED\x95\xA9\xEA\xB3\x84"}) {
        EXPECT_TRUE(is_total_heading(token_of(name))) << name;
    }
    // Whole words only: "Totals" is no total, and "LOI2" is no LOI, though "loi" in lower case is.
    EXPECT_FALSE(is_total_heading(token_of("Totals")));
    EXPECT_TRUE(is_loi_heading(token_of("LOI")));
    EXPECT_TRUE(is_loi_heading(token_of("loi")));
    EXPECT_FALSE(is_loi_heading(token_of("LOI2")));
}

TEST(TableColumns, NothingFound)
{
    // below_limit is compared only for cells that count as nothing found. For "<" and "<x" it is
    // never read.
    struct {
        const char* cell;
        bool found_nothing;
        bool below_limit;
    } cases[] = {{"<0.01", true, true}, {"< 0,01", true, true}, {"b.d.l.", true, true}, {"BDL", true, true},
                 {"n.d.", true, false}, {"ND", true, false},    {"-", true, false},     {"\xE2\x80\x94", true, false},
                 {"<", false, true},    {"<x", false, true},    {"0", false, false},    {"-0.32", false, false},
                 {"nd.", false, false}};
    for (const auto& k : cases) {
        // below is reset before each call, so a value left over from an earlier cell cannot pass
        // the check.
        bool below = false;
        EXPECT_EQ(is_nothing_found(k.cell, std::strlen(k.cell), below), k.found_nothing) << k.cell;
        if (k.found_nothing) {
            EXPECT_EQ(below, k.below_limit) << k.cell;
        }
    }
}

}  // namespace
