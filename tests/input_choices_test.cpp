// Every input that the dialogues leave open, with the behaviour the programs give it,
// run end to end. The README's table of the same points is kept in step with this one.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "messages.h"
#include "session.h"

namespace {

// One row of the table: the program to run, its scripted input, and what its exit status, standard
// output and standard error must show. The fields after err_part have defaults, so a row that
// needs its own weights must also spell out symbols before them.
struct InputChoice {
    const char* name;
    const char* point;      // what the input is
    // true runs compconv, false runs boilcalc.
    bool compconv;
    std::string input;
    // The exit status the run must end with, compared exactly.
    int status;
    // Only a substring is checked, so a row names just the part that proves its point.
    std::string out_part;   // found in standard output
    std::string err_part;   // found in standard error ("" : standard error stays empty)
    // std::nullopt means no file1.txt is written at all, which FileMissing relies on.
    std::optional<std::string> symbols = "Fe\nNi\nZz\n";  // none: no such file
    // The default table pairs Zz with weight 0, so choosing Zz alone (ZeroSum) makes the
    // normalising sum zero, and Zz beside Fe (NotFiniteResult) gives a result that is not finite.
    std::optional<std::string> weights = "55.845\n58.6934\n0\n";
    // Handed to run_scripted with the input; only UnreadableInput sets it to something other than
    // pipe.
    InputKind kind = InputKind::pipe;
};

// googletest finds this overload by argument lookup and prints a row as its point in failure
// output, instead of dumping the struct's bytes.
void PrintTo(const InputChoice& k, std::ostream* out)
{
    *out << k.point;
}

// An empty fixture; every row arrives through GetParam.
class InputChoices : public testing::TestWithParam<InputChoice> {};

TEST_P(InputChoices, BehaveAsTheProgramsSay)
{
    const InputChoice& k = GetParam();
    RunOptions options;
    // Each row gets a new directory, so files written for one row never meet another row's run.
    options.directory = make_temp_directory();
    // Symbols go to file1.txt and weights to file2.txt; a file whose optional is empty is skipped.
    if (k.symbols) write_file(options.directory + "/file1.txt", *k.symbols);
    if (k.weights) write_file(options.directory + "/file2.txt", *k.weights);
    // program_under_test is given an environment variable name and a build-time path for each
    // program.
    ScriptedRun run = run_scripted(k.compconv ? program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH)
                                              : program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH),
                                   k.input, k.kind, options);
    // ASSERT rather than EXPECT, so a run that timed out stops here and is not also compared on
    // status and output.
    ASSERT_FALSE(run.timed_out) << k.point;
    EXPECT_EQ(run.status, k.status) << k.point;
    // On failure, standard output is shown through escaped, while standard error is shown as it
    // is.
    EXPECT_NE(run.out.find(k.out_part), std::string::npos) << k.point << "\n" << escaped(run.out);
    // An empty err_part cannot be a substring check, since find("") matches at 0 every time; it
    // means standard error must be exactly empty.
    if (k.err_part.empty()) {
        EXPECT_EQ(run.err, "") << k.point;
    } else {
        EXPECT_NE(run.err.find(k.err_part), std::string::npos) << k.point << "\n" << run.err;
    }
}

// Fe and 100 more symbols, with a weight for each.
std::string fe_and_a_hundred(const char* each)
{
    // The first letter picks the file. "F" gives Fe then X0 to X99, which is 101 symbols. Anything
    // else, such as "w", gives 55.845 then one hundred lines of 1. OverAHundredSymbols therefore
    // expects too_many_symbols(101), and choosing only Fe gives 100%.
    std::string text = std::string(each[0] == 'F' ? "Fe\n" : "55.845\n");
    for (int i = 0; i < 100; ++i) text += each[0] == 'F' ? "X" + std::to_string(i) + "\n" : "1\n";
    return text;
}

// The dashed line that PendingInputOnAPipe expects right after the last prompt.
const std::string REPORT_RULE = "-----------------------------------------\n";
// The prompt starts with a newline. EndAtTheMenu expects it followed by one more, the fresh line
// printed when input ends at the menu.
const std::string MENU_PROMPT = "\n선택하세요 : ";

// The name generator turns each row's name into the test's name, so names must stay unique and
// contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Points, InputChoices,
    testing::Values(
        // boilcalc
        InputChoice{"NotFourNumbers", "boilcalc: a reply that is not four numbers is asked again", false,
                    "1,5 2 3 4\n1 4000 0 2\n", 0,
                    messages::NOT_FOUR_NUMBERS + "p, A, B, C 를 입력하세요 : 비등온도 : 2000.000000\n", ""},
        InputChoice{"GluedNumber", "boilcalc: a number with something glued to it is asked again", false,
                    "1 5000 0 13,7\n1 4000 0 2\n", 0,
                    messages::NOT_FOUR_NUMBERS + "p, A, B, C 를 입력하세요 : 비등온도 : 2000.000000\n", ""},
        InputChoice{"EndBeforeFourth", "boilcalc: input that ends before the fourth number ends with status 1",
                    false, "1 4000 0", 1, "입력하세요 : \n", messages::FOUR_NUMBERS_ENDED},
        InputChoice{"UnreadableInput", "boilcalc: standard input that cannot be read ends as its end does", false,
                    "", 1, "입력하세요 : \n", messages::FOUR_NUMBERS_ENDED, "", "", InputKind::folder},
        InputChoice{"EstimateBelowZero",
                    "boilcalc: an iteration whose estimate falls below zero gives the bracketed root", false,
                    "1 2000 0 5\n", 0, "비등온도 : 400.000000\n", ""},
        InputChoice{"PressureNotAboveZero", "boilcalc: p at or below zero has no boiling temperature", false,
                    "-1 4000 0 2\n", 1, "입력하세요 : ", messages::NO_BOILING_TEMPERATURE},
        InputChoice{"ZeroSlope", "boilcalc: A = B = 0 (a zero slope) has no boiling temperature", false,
                    "1 0 0 0\n", 1, "입력하세요 : ", messages::NO_BOILING_TEMPERATURE},
        InputChoice{"NoScreenForTheKey", "boilcalc: with its output not on a terminal the key wait returns at once",
                    false, "1 1000 0 1\n", 0, "비등온도 : 1000.000000\n", ""},
        // compconv: the element table
        InputChoice{"FileMissing", "compconv: file1.txt that cannot be opened ends with status 1", true, "3\n",
                    1, "", messages::symbols_unreadable(), std::nullopt, "1\n"},
        InputChoice{"OverAHundredSymbols", "compconv: more than 100 symbols keep the first 100, with a warning",
                    true, "1\n1\nFe\n3\n", 0, "Fe: 100.000000%\n", messages::too_many_symbols(101),
                    fe_and_a_hundred("F"), fe_and_a_hundred("w")},
        InputChoice{"TooFewWeights", "compconv: file2.txt with fewer numbers than symbols ends with status 1",
                    true, "3\n", 1, "", messages::weight_invalid(2, "Ni"), "Fe\nNi\n", "55.845\n"},
        InputChoice{"WeightNotANumber", "compconv: a weight in file2.txt that is not a whole number ends with status 1",
                    true, "3\n", 1, "", messages::weight_invalid(1, "Fe"), "Fe\nNi\n", "55,845 58.6934\n"},
        // compconv: the menu and the conversions
        InputChoice{"EndAtTheMenu", "compconv: input that ends at the menu ends on a fresh line, status 0", true,
                    "", 0, MENU_PROMPT + "\n", ""},
        InputChoice{"MenuTakesTheLeadingInteger", "compconv: a menu answer that begins with an integer selects it",
                    true, "3x\n", 0, MENU_PROMPT, ""},
        InputChoice{"CountNotANumber", "compconv: a count that is not a whole number is asked again", true,
                    "1\n2.5\n1\nFe\n3\n", 0, messages::BAD_COUNT + "\n원소의 개수 : ", ""},
        InputChoice{"CountOutOfRange", "compconv: a count outside 1 to 100 is asked again", true,
                    "1\n101\n0\n1\nFe\n3\n", 0, messages::BAD_COUNT, ""},
        InputChoice{"ShareNotANumber", "compconv: a share that is not a whole number asks for the same element again",
                    true, "1\n2\nFe 0,5\nFe 0.5\nNi\n3\n", 0,
                    messages::BAD_MOLE_FRACTION + "1번째 원소의 이름, 몰분율 : ", ""},
        InputChoice{"UnknownSymbol", "compconv: a symbol not in the table asks for the same element again", true,
                    "1\n2\nFe 0.5\nCu\nNi\n3\n", 0, messages::unknown_symbol("Cu") + "2번째 원소의 이름 : ", ""},
        InputChoice{"SymbolInAnotherCase", "compconv: a symbol in another case names the table's symbol", true,
                    "1\n1\nfe\nFe\n3\n", 0, messages::unknown_symbol("fe", "Fe"), ""},
        InputChoice{"NegativeLastShare", "compconv: a negative last share is reported, then warned about", true,
                    "1\n2\nFe 1.5\nNi\n3\n", 0, "Ni: -", messages::MOLE_NEGATIVE_LAST},
        InputChoice{"ZeroSum", "compconv: a normalising sum of zero gives a message instead of the report", true,
                    "1\n1\nZz\n3\n", 0, messages::MOLE_NOT_CONVERTIBLE, ""},
        InputChoice{"NotFiniteResult", "compconv: a result that is not finite gives a message instead of the report",
                    true, "2\n2\nZz 50\nFe\n3\n", 0, messages::WT_NOT_CONVERTIBLE, ""},
        InputChoice{"EndInAConversion", "compconv: input that ends inside a conversion ends with status 1", true,
                    "1\n2\nFe 0.5\n", 1, "2번째 원소의 이름 : \n", messages::CONVERSION_ENDED},
        InputChoice{"PendingInputOnAPipe", "compconv: dropping pending input on a pipe drops the rest of the line",
                    true, "1 2 Fe 0.5 Ni\n1\nFe\n3\n", 0, "\n원소의 개수 : 1번째 원소의 이름 : \n" + REPORT_RULE, ""}),
    [](const testing::TestParamInfo<InputChoice>& choice) { return choice.param.name; });

}  // namespace
