// compconv --sheet over analysis tables as laboratories write them: units in the headings,
// a total, LOI, total iron, cells below the detection limit, point and sample numbers, and
// a name's quote that took the rows after it. The expected values are made by
// tests/data/lab_sheets.py (exact fractions over standard-atomic-weights.tsv), not by a
// run of the program.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "session.h"
#include "test_files.h"

namespace {

const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

struct LabSheetCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

class LabSheetScripted : public testing::TestWithParam<LabSheetCase> {};

TEST_P(LabSheetScripted, ConvertsAsTheLaboratoryWroteIt)
{
    const LabSheetCase& k = GetParam();
    RunOptions options;
    options.directory = make_temp_directory();
    options.arguments = k.arguments;
    ScriptedRun run = run_scripted(COMPCONV, k.input, InputKind::file, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status) << escaped(run.err);
    EXPECT_EQ(run.out, k.out) << escaped(run.out);
    EXPECT_EQ(run.err, k.err) << escaped(run.err);
}

std::string case_name(const testing::TestParamInfo<LabSheetCase>& k)
{
    return k.param.name;
}

const std::vector<std::string> TO_MOLE = {"--standard", "--to-mole", "--sheet"};
const std::vector<std::string> TO_WT = {"--standard", "--to-wt", "--sheet"};

const std::string ROCK_HEADER = "Sample,SiO2 (wt%),TiO2 (wt%),Al2O3 (wt%),FeOT (wt%),MgO (wt%),CaO (wt%),Na2O (wt%),"
                                "K2O (wt%),LOI,Total,Rb (ppm),Sr (ppm),Zr (ppm)\n";
const std::string ROCK_HEADER_CONVERTED =
    "Sample,SiO2 (mol fraction),TiO2 (mol fraction),Al2O3 (mol fraction),FeOT (mol fraction),MgO (mol fraction),"
    "CaO (mol fraction),Na2O (mol fraction),K2O (mol fraction),LOI,Total,Rb (mol ppm),Sr (mol ppm),Zr (mol ppm)\n";

const std::string STEEL_IN_WT = "Sample,C [wt%],Cr [wt%],Ni [wt%],Mn [wt%],Fe [wt%]\n"
                                "304L,0.030437,18.729231,9.136539,1.789956,70.313838\n"
                                "316L,0.026024,17.368335,11.869184,1.686313,69.050143\n";

// What a spreadsheet saves as "Unicode text": UTF-16 little-endian with its mark, of text
// that is ASCII here.
std::string unicode_text(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

const std::string GERMAN_IN_MOLE = "Probe\tSiO2\tAl2O3\tFe2O3(T)\tK2O\nP1\t0,806045\t0,102744\t0,018283\t0,072928\n"
                                   "P2\t0,775954\t0,107588\t0,000000\t0,116458\n";

// Whole sheets, each one way and, where its output reads back, the other.
INSTANTIATE_TEST_SUITE_P(
    Sheets, LabSheetScripted,
    testing::Values(
        // Majors in wt%, total iron, LOI (one negative), a total, traces in ppm, and a trace
        // below the limit and one not determined. The rows miss 100 as analyses do.
        LabSheetCase{"WholeRock",
                     {"--standard", "--to-mole", "--normalize", "--sheet"},
                     ROCK_HEADER + "G-1,72.35,0.26,14.12,1.85,0.41,1.38,3.42,4.65,0.84,99.28,185,250,<5\n"
                                   "B-2,49.20,1.85,15.60,10.42,7.35,10.90,2.75,0.52,-0.32,98.27,12,410,n.d.\n",
                     0,
                     ROCK_HEADER_CONVERTED +
                         "G-1,0.796678,0.002154,0.091621,0.017036,0.006730,0.016281,0.036507,0.032660,,0.999667,"
                         "143.206865,188.769755,0.000000\n"
                         "B-2,0.522510,0.014781,0.097627,0.092546,0.116364,0.124029,0.028312,0.003523,,0.999692,"
                         "8.958989,298.580813,0.000000\n",
                     messages::LOI_LEFT_OUT + messages::cells_read_as_zero(14, "Zr", 1, 1) +
                         messages::normalized_rows(2, true, "98.3122", "99.3235")},
        LabSheetCase{"SteelInAtomPercent", TO_WT,
                     "Sample,C [at%],Cr [at%],Ni [at%],Mn [at%],Fe [at%]\n304L,0.14,19.9,8.6,1.8,bal\n"
                     "316L,0.12,18.5,11.2,1.7,bal\n",
                     0, STEEL_IN_WT, ""},
        LabSheetCase{"SteelBack", TO_MOLE, STEEL_IN_WT, 0,
                     "Sample,C [mol fraction],Cr [mol fraction],Ni [mol fraction],Mn [mol fraction],Fe [mol fraction]\n"
                     "304L,0.001400,0.199000,0.086000,0.018000,0.695600\n"
                     "316L,0.001200,0.185000,0.112000,0.017000,0.684800\n",
                     ""},
        // at.% after a space, read as a hundredth of a mole fraction.
        LabSheetCase{"AtomPercentAfterASpace", TO_WT, "Sample,Fe at.%,Ni at.%\na,50,bal\n", 0,
                     "Sample,Fe wt%,Ni wt%\na,48.756744,51.243256\n", ""},
        // A trace keeps its scale: mass ppm becomes mol ppm, and reads back.
        LabSheetCase{"TraceInPpm", TO_MOLE, "Sample,Fe,Rb_ppm\na,bal,120\n", 0,
                     "Sample,Fe,Rb_mol ppm\na,0.999922,78.411554\n", ""},
        LabSheetCase{"TraceBack", TO_WT, "Sample,Fe [mol fraction],Rb_mol ppm\na,bal,78.411554\n", 0,
                     "Sample,Fe [wt%],Rb_ppm\na,99.988000,119.999999\n", ""},
        // A trace's finer digits do not narrow what the majors' sum may miss by: the output
        // of a steel with its carbon in mol ppm reads back.
        LabSheetCase{"TraceFinerThanMajors", TO_WT, "Sample,Fe [at%],Ni [at%],C [mol ppm]\na,70,bal,2000\n", 0,
                     "Sample,Fe [wt%],Ni [wt%],C [ppm]\na,69.058890,30.898673,424.371705\n", ""},
        LabSheetCase{"TraceFinerThanMajorsBack", TO_MOLE,
                     "Sample,Fe [wt%],Ni [wt%],C [ppm]\na,69.058890,30.898673,424.371705\n", 0,
                     "Sample,Fe [mol fraction],Ni [mol fraction],C [mol ppm]\na,0.700000,0.298000,1999.999997\n", ""},
        // A German tab export: decimal commas, kept in the output, which reads back; total
        // iron under its own name, a cell below the limit.
        LabSheetCase{"GermanTsv", TO_MOLE,
                     "Probe\tSiO2\tAl2O3\tFe2O3(T)\tK2O\nP1\t70,5\t15,25\t4,25\tbal\nP2\t68,0\t16,0\t< 0,01\tbal\n", 0,
                     GERMAN_IN_MOLE, messages::cells_read_as_zero(4, "Fe2O3(T)", 1, 0)},
        LabSheetCase{"GermanTsvBack", TO_WT, GERMAN_IN_MOLE, 0,
                     "Probe\tSiO2\tAl2O3\tFe2O3(T)\tK2O\nP1\t70,499977\t15,249957\t4,250060\t10,000005\n"
                     "P2\t68,000055\t15,999986\t0,000000\t15,999959\n",
                     ""},
        // A comma CSV's quoted decimal commas: the values come back quoted.
        LabSheetCase{"QuotedDecimalCommas", TO_MOLE, "Probe,Fe,Ni\na,\"50,0\",bal\n", 0,
                     "Probe,Fe,Ni\na,\"0,512433\",\"0,487567\"\n", ""},
        // Words beside the name come through as they were.
        LabSheetCase{"WordColumns", TO_MOLE,
                     "Sample,Rock type,SiO2,Al2O3,Comment\na,granite,60,40,\"fresh, pink\"\nb,,50,50,\n", 0,
                     "Sample,Rock type,SiO2,Al2O3,Comment\na,granite,0.717953,0.282047,\"fresh, pink\"\n"
                     "b,,0.629218,0.370782,\n",
                     ""},
        LabSheetCase{"WordColumnsPerElement",
                     {"--standard", "--to-mole", "--elements", "--sheet"},
                     "Sample,Rock type,SiO2,Al2O3\na,granite,60,40\n",
                     0,
                     "Sample,Rock type,Si,O,Al\na,granite,0.201440,0.640288,0.158272\n",
                     ""},
        // A blank line before the header, spaces and a no-break space around cells, a line
        // break inside a heading's quotes (its unit read after it).
        LabSheetCase{"AsSpreadsheetsSaveThem", TO_MOLE, "\n Sample ,\"Fe\n(wt%)\",Ni \xC2\xA0\na , 50 ,bal\t\n", 0,
                     "\n Sample ,\"Fe\n(mol fraction)\",Ni\na ,0.512433,0.487567\n", ""},
        // A spreadsheet's "Unicode text" save, answered in it; a Macintosh CSV, its CR kept.
        LabSheetCase{"UnicodeText", TO_MOLE, unicode_text("Probe\tSiO2\tAl2O3\tRb (ppm)\r\nP1\t60,0\t39,988\t120\r\n"),
                     0, unicode_text("Probe\tSiO2\tAl2O3\tRb (mol ppm)\r\nP1\t0,717941\t0,281958\t100,940805\r\n"), ""},
        LabSheetCase{"MacintoshCsv", TO_WT, "Sample,Fe at.%,Ni at.%\ra,50,bal\r", 0,
                     "Sample,Fe wt%,Ni wt%\ra,48.756744,51.243256\r", ""},
        // Units in any case, µ as U+03BC; total iron and water with a space before (T), (+).
        LabSheetCase{"UnitSpellings", TO_MOLE, "Sample,Fe,Rb (\xCE\xBCg/g),Sr [PPM]\na,99.98,120,80\n", 0,
                     "Sample,Fe,Rb (mol ppm),Sr [mol ppm]\na,0.999871,78.413829,50.991959\n", ""},
        LabSheetCase{"NamesWithASpace", TO_MOLE, "Sample,FeO (T),H2O (+),SiO2\na,10,5,bal\n", 0,
                     "Sample,FeO (T),H2O (+),SiO2\na,0.076000,0.151545,0.772455\n", ""},
        // A total that is the row's sum is written back as the sum of what is written.
        LabSheetCase{"TotalWrittenBack", TO_MOLE, "Sample,SiO2,Al2O3,Total\na,60,40,100.0\n", 0,
                     "Sample,SiO2,Al2O3,Total\na,0.717953,0.282047,1.000000\n", ""},
        // A total in at% is 100 of them, in range once scaled.
        LabSheetCase{"TotalInAtomPercent", TO_WT, "Sample,Fe (at%),Ni (at%),Total (at%)\na,70,bal,100\n", 0,
                     "Sample,Fe (wt%),Ni (wt%),Total (wt%)\na,68.945174,31.054826,100.000000\n", ""}),
    case_name);

// A sheet for each thing that went in wrong before, or must not go in at all.
INSTANTIATE_TEST_SUITE_P(
    Faults, LabSheetScripted,
    testing::Values(
        LabSheetCase{"MoleUnitWithToMole", TO_MOLE, "Sample,Cr (at%),Fe\na,18,bal\n", 1, "",
                     messages::unit_against_direction(2, "Cr", true)},
        LabSheetCase{"MassUnitWithToWt", TO_WT, "Sample,Fe,Rb (ppm)\na,bal,12\n", 1, "",
                     messages::unit_against_direction(3, "Rb", false)},
        LabSheetCase{"UnknownUnit", TO_MOLE, "Sample,Fe,Cr (vol%)\na,bal,12\n", 1, "", messages::unknown_unit(3)},
        // 120 ppm was refused as a share above 100 wt%, 12 ppm read as 12 wt%.
        LabSheetCase{"PpmNotWtPercent", TO_MOLE, "Sample,Fe,Rb (ppm)\na,99.988,120\n", 0,
                     "Sample,Fe,Rb (mol ppm)\na,0.999922,78.411554\n", ""},
        LabSheetCase{"LoiWithToWt", TO_WT, "Sample,Fe,LOI\na,bal,1\n", 1, "",
                     "compconv: 1번째 줄: 3번째 칸의 LOI(강열감량)는 wt% 표에만 적을 수 있습니다.\n"
                     "wt% 표를 --to-mole로 변환하세요.\n"},
        // Commas before exactly three digits, and no cell before that told the mark.
        LabSheetCase{"ThousandsOrDecimal", TO_MOLE, "Probe\tFe\tRb (ppm)\na\tbal\t1,234\n", 1,
                     "Probe\tFe\tRb (mol ppm)\na\t\t\n",
                     "compconv: 2번째 줄: 3번째 칸의 쉼표가 천 단위인지 소수점인지 알 수 없습니다:\n"
                     "  1,234 (1234 또는 1.234)\n천 단위 쉼표는 지우고, 소수점은 '.'으로 적으세요.\n"},
        // A later row tells the mark, and the rows before it are written with it too.
        LabSheetCase{"TheMarkToldLater", TO_MOLE, "Probe\tSiO2\tAl2O3\na\t60\t40\nb\t60,5\t39,5\n", 0,
                     "Probe\tSiO2\tAl2O3\na\t0,717953\t0,282047\nb\t0,722161\t0,277839\n", ""},
        // A later cell of the same row tells the mark: 1,234 is then 1.234.
        LabSheetCase{"TheRowTellsTheMark", TO_MOLE, "Probe\tRb (ppm)\tFe\tNi\na\t1,234\tbal\t0,0\n", 0,
                     "Probe\tRb (mol ppm)\tFe\tNi\na\t0,806299\t0,999999\t0,000000\n", ""},
        // A row against the mark the sheet has told is that row's fault; so is a word in a
        // semicolon sheet, asked for with its decimal comma.
        LabSheetCase{"AgainstTheMark", TO_MOLE, "Probe\tFe\tNi\na\t50,5\tbal\nb\t50.5\tbal\n", 1,
                     "Probe\tFe\tNi\na\t0,517428\t0,482572\nb\t\t\n",
                     "compconv: 3번째 줄: 2번째 칸(Fe)의 wt%가 숫자가 아닙니다:\n  50.5\n"
                     "값은 숫자로 적으세요(소수점은 ',').\n"},
        LabSheetCase{"SemicolonHint", TO_WT, "Probe;Fe;Ni\na;x;bal\n", 1, "Probe;Fe;Ni\na;;\n",
                     "compconv: 2번째 줄: 2번째 칸(Fe)의 몰분율이 숫자가 아닙니다:\n  x\n"
                     "값은 숫자로 적으세요(소수점은 ',').\n"},
        // A share's message names its own cell where a column stands between components.
        LabSheetCase{"CellAfterLoi", TO_MOLE, "Sample,SiO2,LOI,Al2O3\na,60,1,x\n", 1, "Sample,SiO2,LOI,Al2O3\na,,,\n",
                     messages::LOI_LEFT_OUT + "compconv: 2번째 줄: 4번째 칸(Al2O3)의 wt%가 숫자가 아닙니다:\n  x\n" +
                         messages::SHARE_AS_A_NUMBER},
        LabSheetCase{"TotalOff", TO_MOLE, "Sample,SiO2,Al2O3,Total\na,60,40,99\n", 1, "Sample,SiO2,Al2O3,Total\na,,,\n",
                     messages::total_off(2, "99", "100")},
        // bal fills the row to 100 with its trace, which the total leaves out: the sum is
        // said to the place where it differs, not as 100 beside 100.
        LabSheetCase{"TotalOffByATrace", TO_MOLE, "Sample,SiO2,Al2O3,Rb (ppm),Total\na,60,bal,120,100\n", 1,
                     "Sample,SiO2,Al2O3,Rb (mol ppm),Total\na,,,,\n", messages::total_off(2, "100", "99.99")},
        LabSheetCase{"IronTwice", TO_MOLE, "Sample,SiO2,FeO,FeO*\na,50,10,40\nb,50,,50\n", 1,
                     "Sample,SiO2,FeO,FeO*\na,,,\nb,0.544574,0.000000,0.455426\n",
                     messages::iron_twice(2, "FeO*", "FeO")},
        // A stray opening quote took three rows into one name: each of its lines an empty row.
        LabSheetCase{"StrayQuote", TO_WT, "Sample,Fe,Ni\n\"a,0.5,bal\nb,0.5,bal\r\nc\",0.5,bal\nd,0.5,bal\n", 1,
                     "Sample,Fe,Ni\n,,\n,,\r\n,,\nd,48.756744,51.243256\n", messages::stray_quote(2, 4)}),
    case_name);

// A first column under a symbol: sample numbers or a component's shares.
INSTANTIATE_TEST_SUITE_P(
    FirstColumn, LabSheetScripted,
    testing::Values(
        // Point numbers of a microprobe: only as numbers do the rows add up.
        LabSheetCase{"PointNumbers", TO_MOLE, "Pt,SiO2,Al2O3\n1,60,40\n2,50,50\n3,70,30\n", 0,
                     "Pt,SiO2,Al2O3\n1,0.717953,0.282047\n2,0.629218,0.370782\n3,0.798374,0.201626\n", ""},
        LabSheetCase{"CountingUpAsShares", TO_MOLE, "N,Fe,Cr,Ni\n1,74,17,8\n2,72,18,8\n3,71,18,8\n", 0,
                     "N,Fe,Cr,Ni\n0.038389,0.712517,0.175803,0.073291\n0.074579,0.673412,0.180815,0.071193\n"
                     "0.108829,0.646012,0.175901,0.069258\n",
                     ""},
        // A dopant series beside bal adds up either way.
        LabSheetCase{"DopantSeries", TO_MOLE, "Cr,Fe\n1,bal\n2,bal\n3,bal\n", 1, "", messages::sample_numbers(4, "Cr")},
        LabSheetCase{"CountingUpNormalized",
                     {"--standard", "--to-mole", "--normalize", "--sheet"},
                     "Pt,SiO2,Al2O3\n1,60,40\n2,50,50\n3,70,30\n",
                     1,
                     "",
                     messages::sample_numbers(4, "Pt")},
        // What a float column exports is as ambiguous as whole numbers; 0 is no sample's.
        LabSheetCase{"FloatColumn", TO_MOLE, "N,Fe,Cr,Ni\n1.0,bal,18,8\n", 1, "", messages::sample_numbers(2, "N")},
        LabSheetCase{"NoCarbon", TO_MOLE, "C,Fe,Ni\n0,90,10\n", 0, "C,Fe,Ni\n0.000000,0.904388,0.095612\n", ""}),
    case_name);

// LOI, the waters and total iron in the arguments and lines, as in a sheet.
struct LabArgumentsCase {
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

class LabArgumentsScripted : public testing::TestWithParam<LabArgumentsCase> {};

TEST_P(LabArgumentsScripted, ReadsTheTablesOwnColumns)
{
    const LabArgumentsCase& k = GetParam();
    RunOptions options;
    options.directory = make_temp_directory();
    options.arguments = k.arguments;
    ScriptedRun run = run_scripted(COMPCONV, k.input, InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status) << escaped(run.err);
    EXPECT_EQ(run.out, k.out) << escaped(run.out);
    EXPECT_EQ(run.err, k.err) << escaped(run.err);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, LabArgumentsScripted,
    testing::Values(
        LabArgumentsCase{{"--standard", "--to-mole", "SiO2", "60", "LOI", "2", "Al2O3"},
                         "",
                         0,
                         "SiO2\t0.728222\tLOI\t\tAl2O3\t0.271778\n",
                         messages::LOI_LEFT_OUT},
        // Said once for all the lines.
        LabArgumentsCase{{"--standard", "--to-mole", "-"},
                         "SiO2 60 LOI 2 Al2O3\nSiO2 60 loi 2 Al2O3 38\n",
                         0,
                         "SiO2\t0.728222\tLOI\t\tAl2O3\t0.271778\nSiO2\t0.728222\tloi\t\tAl2O3\t0.271778\n",
                         messages::LOI_LEFT_OUT},
        LabArgumentsCase{
            {"--standard", "--to-wt", "Fe", "0.5", "LOI", "1", "Ni"},
            "",
            1,
            "",
            "compconv: LOI(강열감량)는 wt% 조성에만 적을 수 있습니다.\nwt% 조성을 --to-mole로 변환하세요.\n"},
        // Each water in its own column, total iron as FeO.
        LabArgumentsCase{{"--standard", "--to-mole", "H2O+", "30", "H2O-", "30", "FeOT"},
                         "",
                         0,
                         "H2O+\t0.428387\tH2O-\t0.428387\tFeOT\t0.143225\n",
                         ""},
        // The star of total iron is no hydrate's dot that joins the next token.
        LabArgumentsCase{{"--standard", "--to-mole", "-"}, "FeO* 10 SiO2\n", 0, "FeO*\t0.085022\tSiO2\t0.914978\n", ""},
        LabArgumentsCase{{"--standard", "--to-mole", "FeO*", "10", "FeO", "5", "SiO2"},
                         "",
                         1,
                         "",
                         "compconv: 전체 철과 산화철을 함께 적으면 철을 두 번 셉니다:\n  FeO*, FeO\n"
                         "둘 가운데 하나만 적고 다시 실행하세요.\n"}),
    [](const testing::TestParamInfo<LabArgumentsCase>& k) { return "R" + std::to_string(k.index); });

}  // namespace
