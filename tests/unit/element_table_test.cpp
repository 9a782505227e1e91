// Loading the element table from file1.txt and file2.txt, and looking symbols up.
#include "element_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "test_files.h"

using namespace console;
using namespace compconv;

namespace {

// Runs each test in a fresh working directory with the files it writes.
class ElementTableFiles : public testing::Test {
protected:
    // Each test gets a fresh temporary working directory; the optional lets SetUp make it and
    // TearDown drop it before the next test makes its own.
    void SetUp() override { here_.emplace(make_temp_directory()); }
    void TearDown() override { here_.reset(); }
    std::optional<WorkingDirectory> here_;

    // The symbols go to file1.txt and the weights to file2.txt, the two names the load reads in
    // the working directory.
    void files(const std::string& symbols, const std::string& weights)
    {
        write_file("file1.txt", symbols);
        write_file("file2.txt", weights);
    }

    LoadReport load() { return load_element_table(table); }

    static ElementSymbol symbol_of(const std::string& text)
    {
        // At most TOKEN_KEPT_BYTES bytes are copied, but length is the whole text's size, so a
        // long token such as "Fex" keeps its real length when it is made into a symbol.
        Token t{};
        text.copy(t.bytes, TOKEN_KEPT_BYTES);
        t.length = text.size();
        return make_element_symbol(t);
    }

    double weight_of(const char* token)
    {
        // -1.0 marks a symbol not in the table; no weight written by these tests is negative.
        std::optional<double> w = find_atomic_weight(table, symbol_of(token));
        return w ? *w : -1.0;
    }

    std::string other_case_of(const char* token)
    {
        std::optional<ElementSymbol> found = find_symbol_in_other_case(table, symbol_of(token));
        if (!found) return "";
        // A symbol whose second byte is zero is one letter long, so only its first byte is
        // returned.
        return std::string(found->bytes, found->bytes[1] == '\0' ? 1 : 2);
    }

    ElementTable table{};
};

TEST_F(ElementTableFiles, ReadsTokensOnOneLineOrManyAlike)
{
    // The three layouts differ only in whitespace (newlines, a space and a tab, blank lines and
    // padding), and each must give the same three entries.
    const char* layouts[] = {"Fe\nNi\nC\n", "Fe Ni\tC", "\n\nFe\n\n Ni \n\n\nC\n\n"};
    for (const char* layout : layouts) {
        files(layout, "55.845\n58.6934\n12.011\n");
        LoadReport report = load();
        ASSERT_EQ(report.status, LoadStatus::loaded) << layout;
        EXPECT_EQ(table.count, 3);
        EXPECT_EQ(weight_of("Fe"), 55.845);
        EXPECT_EQ(weight_of("Ni"), 58.6934);
        EXPECT_EQ(weight_of("C"), 12.011);
    }
}

TEST_F(ElementTableFiles, SkipsAByteOrderMarkAtTheVeryStartOfEitherFileAlone)
{
    const std::string BOM = "\xEF\xBB\xBF";
    files(BOM + "H\nHe\n", BOM + "1.008\n4.0026\n");
    ASSERT_EQ(load().status, LoadStatus::loaded);
    EXPECT_EQ(weight_of("H"), 1.008);
    EXPECT_EQ(weight_of("He"), 4.0026);
    // Anywhere else the bytes are what they are: a symbol of its own, and no number.
    files("H\n" + BOM + "\n", "1.008\n2\n");
    ASSERT_EQ(load().status, LoadStatus::loaded);
    EXPECT_EQ(weight_of(BOM.c_str()), 2.0);
    files("H\nHe\n", "1.008\n" + BOM + "4.0026\n");
    EXPECT_EQ(load().status, LoadStatus::weight_invalid);
    // A file that holds the mark alone is empty.
    files(BOM, BOM);
    ASSERT_EQ(load().status, LoadStatus::no_symbols);
    EXPECT_EQ(table.count, 0);
}

TEST_F(ElementTableFiles, AnEmptySymbolFileGivesAnEmptyTableAndReadsNoWeights)
{
    // The weights file is not a number, so a no_symbols status shows that the weights are never
    // read when there are no symbols.
    files("", "not a number");
    LoadReport report = load();
    EXPECT_EQ(report.status, LoadStatus::no_symbols);
    EXPECT_EQ(report.symbols_found, 0);
    EXPECT_EQ(table.count, 0);
}

TEST_F(ElementTableFiles, IgnoresSurplusWeightsAndTheLastDuplicateWins)
{
    // The three symbols take the first three weights, 1, 2 and 3, and the rest is never read. The
    // duplicate Fe stays a separate entry, and the later one's 3 is what the lookup returns.
    files("Fe\nC\nFe\n", "1 2 3 4 5 junk");
    ASSERT_EQ(load().status, LoadStatus::loaded);
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(weight_of("Fe"), 3.0);
}

TEST_F(ElementTableFiles, MatchesTwoBytesExactly)
{
    files("Fe\nC\nCa\nCo\n", "55.845 12.011 40.078 58.933");
    ASSERT_EQ(load().status, LoadStatus::loaded);
    EXPECT_EQ(weight_of("fe"), -1.0);
    EXPECT_EQ(weight_of("Fex"), 55.845);
    EXPECT_EQ(weight_of("C"), 12.011);
    EXPECT_EQ(weight_of("Ca"), 40.078);
    EXPECT_EQ(weight_of("CO"), -1.0);
}

TEST_F(ElementTableFiles, KeepsTheFirstHundredSymbolsAndCountsThemAll)
{
    std::string symbols;
    std::string weights;
    for (int i = 0; i < 150; ++i) {
        // Symbol i is 'A' + i / 26 followed by 'a' + i % 26. For i = 99 that is D (3) and v (21),
        // so "Dv" has weight 100. For i = 100 it is "Dw", which is past the table's MAX_ELEMENTS.
        symbols += std::string{static_cast<char>('A' + i / 26 % 26), static_cast<char>('a' + i % 26)} + "\n";
        weights += std::to_string(i + 1) + "\n";
    }
    files(symbols, weights);
    LoadReport report = load();
    ASSERT_EQ(report.status, LoadStatus::loaded);
    EXPECT_EQ(report.symbols_found, 150);
    EXPECT_EQ(table.count, MAX_ELEMENTS);
    EXPECT_EQ(weight_of("Dv"), 100.0);  // the hundredth
    EXPECT_EQ(weight_of("Dw"), -1.0);   // the hundred and first
}

TEST_F(ElementTableFiles, HintsAtTheTablesSymbolInAnotherCase)
{
    // Both Co and CO match "co" when case is ignored; the hint returns CO, the later entry.
    files("Fe\nCo\nC\nCO\nZz\n", "55.845 58.933 12.011 28.010 1");
    ASSERT_EQ(load().status, LoadStatus::loaded);
    EXPECT_EQ(other_case_of("fe"), "Fe");
    EXPECT_EQ(other_case_of("zz"), "Zz") << "Z is a capital letter too";
    EXPECT_EQ(other_case_of("FE"), "Fe");
    EXPECT_EQ(other_case_of("co"), "CO") << "the last entry in file order, as the lookup has it";
    EXPECT_EQ(other_case_of("c"), "C");
    EXPECT_EQ(other_case_of("Fe"), "") << "an exact match needs no hint";
    EXPECT_EQ(other_case_of("Ni"), "");
    EXPECT_EQ(weight_of("fe"), -1.0) << "the lookup itself stays exact";
}

TEST_F(ElementTableFiles, NamesTheFirstEntryWhoseWeightCannotBeRead)
{
    struct Case {
        const char* weights;
        int failed;
    } cases[] = {{"55.845\n58.6934\n", 2},
                 {"55.845 x 12.011", 1},
                 {"", 0},
                 {"inf 1 2", 0},
                 {"55,845 58.693 12.011", 0},
                 {"55.845 58.693 12.011abc", 2},
                 {"55.845 58.693 12,011\n", 2}};
    for (const Case& k : cases) {
        files("Fe\nNi\nCarbon\n", k.weights);
        LoadReport report = load();
        EXPECT_EQ(report.status, LoadStatus::weight_invalid) << k.weights;
        EXPECT_EQ(report.failed_index, k.failed) << k.weights;
        const char* names[] = {"Fe", "Ni", "Carbon"};
        // The report's symbol keeps the token as it was read, such as the whole "Carbon".
        EXPECT_EQ(std::string(report.failed_symbol.bytes, report.failed_symbol.length), names[k.failed]);
        EXPECT_EQ(table.count, 0) << "a table with unset weights is never handed out";
    }
}

TEST_F(ElementTableFiles, NeverReadsPastTheLastWeight)
{
    // With two symbols only two weights are parsed, so "junk,1" and the out-of-range 9e999 never
    // cause a failure.
    files("Fe\nNi\n", "55.845 58.693 junk,1 9e999");
    ASSERT_EQ(load().status, LoadStatus::loaded);
    EXPECT_EQ(weight_of("Ni"), 58.693);
}

TEST_F(ElementTableFiles, SaysWhichFileCannotBeOpenedOrRead)
{
    // With neither file present the symbols file is the one named; once it exists, the weights
    // file is named.
    EXPECT_EQ(load().status, LoadStatus::symbols_unreadable);
    write_file("file1.txt", "Fe\n");
    EXPECT_EQ(load().status, LoadStatus::weights_unreadable);
#ifndef _WIN32
    // Folders open on POSIX but cannot be read.
    std::filesystem::create_directory("file2.txt");
    EXPECT_EQ(load().status, LoadStatus::weights_unreadable);
    // With both paths now folders, the status names the symbols file, so that file is checked
    // first.
    std::filesystem::remove("file1.txt");
    std::filesystem::create_directory("file1.txt");
    EXPECT_EQ(load().status, LoadStatus::symbols_unreadable);
#endif
}

}  // namespace
