// Loading the element table from file1.txt and file2.txt, and looking symbols up.
#include "element_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_files.h"

namespace {

// Runs each test in a fresh working directory with the files it writes.
class ElementTableFiles : public testing::Test {
protected:
    // Each test runs in a new temporary folder, because the loader finds file1.txt and file2.txt
    // relative to the working directory; the previous directory is saved so TearDown can return to
    // it.
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(make_temp_directory());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Each call overwrites both files, so one test can load several layouts in turn into the same
    // table.
    void files(const std::string& symbols, const std::string& weights)
    {
        write_file("file1.txt", symbols);
        write_file("file2.txt", weights);
    }

    LoadReport load() { return load_element_table(table); }

    double weight_of(const char* token)
    {
        // The Token holds the first two bytes and the full length; the guard stops at the
        // terminator, so "C" gives {'C','\0'} and "Fex" gives {'F','e'} with length 3, which still
        // finds Fe.
        Token t{{token[0], token[0] ? token[1] : '\0'}, std::string(token).size()};
        std::optional<double> w = find_atomic_weight(table, make_element_symbol(t));
        // A missing symbol gives -1.0, which no weight in these tests equals.
        return w ? *w : -1.0;
    }

    // The table is reused by every load() in a test, so each load must fully replace its contents.
    ElementTable table{};

private:
    std::filesystem::path previous_;
};

TEST_F(ElementTableFiles, ReadsTokensOnOneLineOrManyAlike)
{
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

// The weights file holds no number, yet the load succeeds: with no symbols, no weight is read.
TEST_F(ElementTableFiles, AnEmptySymbolFileGivesAnEmptyTableAndReadsNoWeights)
{
    files("", "not a number");
    LoadReport report = load();
    EXPECT_EQ(report.status, LoadStatus::loaded);
    EXPECT_EQ(report.symbols_found, 0);
    EXPECT_EQ(table.count, 0);
}

TEST_F(ElementTableFiles, IgnoresSurplusWeightsAndTheLastDuplicateWins)
{
    // Both Fe entries count, so count is 3, and the lookup finds the second Fe's weight, 3.
    files("Fe\nC\nFe\n", "1 2 3 4 5 junk");
    ASSERT_EQ(load().status, LoadStatus::loaded);
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(weight_of("Fe"), 3.0);
}

TEST_F(ElementTableFiles, MatchesTwoBytesExactly)
{
    files("Fe\nC\nCa\nCo\n", "55.845 12.011 40.078 58.933");
    ASSERT_EQ(load().status, LoadStatus::loaded);
    // Lookup is case-sensitive: "fe" and "CO" find nothing.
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
        // Symbol i is 'A'+i/26 then 'a'+i%26: i=99 gives "Dv" with weight 100, and i=100 gives
        // "Dw".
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

TEST_F(ElementTableFiles, NamesTheFirstEntryWhoseWeightCannotBeRead)
{
    struct Case {
        const char* weights;
        int failed;
    } cases[] = {{"55.845\n58.6934\n", 2}, {"55.845 x 12.011", 1}, {"", 0}, {"inf 1 2", 0}};
    for (const Case& k : cases) {
        files("Fe\nNi\nC\n", k.weights);
        LoadReport report = load();
        EXPECT_EQ(report.status, LoadStatus::weight_unreadable) << k.weights;
        EXPECT_EQ(report.failed_index, k.failed) << k.weights;
        EXPECT_EQ(table.count, 0) << "a table with unset weights is never handed out";
    }
}

TEST_F(ElementTableFiles, SaysWhichFileCannotBeOpened)
{
    EXPECT_EQ(load().status, LoadStatus::symbols_unopened);
    write_file("file1.txt", "Fe\n");
    EXPECT_EQ(load().status, LoadStatus::weights_unopened);
}

TEST(ElementSymbol, DescribesUnprintableBytesInMessages)
{
    char shown[16];
    describe_symbol(ElementSymbol{{'C', '\0'}}, shown, sizeof shown);
    EXPECT_STREQ(shown, "C");
    // Unprintable bytes are shown as \x with two uppercase hex digits; a '\0' second byte ends a
    // one-letter symbol.
    describe_symbol(ElementSymbol{{'\x1b', '\xEB'}}, shown, sizeof shown);
    EXPECT_STREQ(shown, "\\x1B\\xEB");
}

}  // namespace
