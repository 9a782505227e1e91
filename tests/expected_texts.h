// What the programs print, as the tests expect it byte for byte: the opening lines and the
// menu, and every message.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace messages {

// ---------------------------------------------------------------- opening lines and menu

inline const std::string BOILCALC_PROMPT = "p, A, B, C 를 입력하세요 : ";
inline const std::string BOILCALC_OPENING = "////////////////////////////////////////////////////////////////\n"
                                            "///////////////////  비등온도 계산 프로그램  ///////////////////\n"
                                            "/////////////////////////////////////////////////  Zavrel Omdask\n"
                                            "////////////////////////////////////////////////////////////////\n"
                                            "\n"
                                            "lnp(atm) = -A/T + BlnT + C\n"
                                            "\n" +
                                            BOILCALC_PROMPT;
inline const std::string COMPCONV_BANNER = "////////////////////////////////////////////////////////////////\n"
                                           "/////////////////  몰분율 - wt% 변환프로그램  //////////////////\n"
                                           "/////////////////////////////////////////////////  Zavrel Omdask\n"
                                           "////////////////////////////////////////////////////////////////\n";
inline const std::string MENU = "\n1. 몰분율을 wt%로\n2. wt%를 몰분율로\n3. 프로그램 종료\n\n선택하세요 : ";

// The rule of hyphens above and below a conversion's report.
inline const std::string RULE = "-----------------------------------------\n";

// The first line of each program's usage.
inline const std::string BOILCALC_USAGE = "사용법: boilcalc [-h | --help | --version]\n";
inline const std::string COMPCONV_USAGE = "사용법: compconv [-h | --help | --version]\n";

// Both programs: an option given twice.
inline std::string option_twice(const std::string& program, const std::string& option)
{
    return program + ": 같은 옵션을 두 번 적었습니다: " + option + "\n옵션마다 한 번만 적고 다시 실행하세요.\n";
}

// ---------------------------------------------------------------- boilcalc

// The line before boilcalc waits for its key, on a terminal only.
inline const std::string KEY_NOTICE = "아무 키나 누르면 끝납니다.\n";
inline const std::string NOT_FOUR_NUMBERS = "숫자 네 개를 빈칸으로 띄어 입력하세요(소수점은 '.', 예: 1 4000 1.5 -8).\n";
// Where boilcalc's messages send the reader: its manual page, or the README beside the
// Windows programs (the sessions run under wine where a launcher is given, and a Windows
// build's own tests are Windows programs).
inline std::string boilcalc_manual_note()
{
#ifdef _WIN32
    const bool windows = true;
#else
    const char* launcher = std::getenv("CHEMTOOLS_PROGRAM_LAUNCHER");
    bool windows = launcher != nullptr && launcher[0] != '\0';
#endif
    return windows ? "같은 폴더의 README.md (짧은 안내: README.txt)" : "man boilcalc (한국어: man -L ko boilcalc)";
}
// The no-root sentence, the same in the dialogue and the command form.
inline const std::string NO_ROOT_SENTENCE = "이 p와 계수로는 비등온도가 없습니다.\n";
// Where the curve is too flat at the root for p to determine it, in both faces.
inline const std::string TOO_FLAT_SENTENCE = "이 p에서는 증기압 곡선이 너무 평평해 비등온도를 정할 수 없습니다.\n"
                                             "증기압 곡선이 가파른 곳의 p를 적거나 계수를 확인하세요.\n";
// The dippr101 form's four coefficients: a D without its E.
inline const std::string MISSING_EXPONENT = "D T^E의 지수 E가 없습니다. D를 적으면 E도 적으세요.\n";
// Where the rising part ends in a maximum below p: that maximum, each value with its unit
// ("1000 K", "0.000367879 atm"), and what to do.
inline std::string highest_pressure(const std::string& temperature, const std::string& pressure)
{
    return "증기압은 " + temperature + "에서 최고 " + pressure + "입니다.\np를 이보다 작게 적으세요.\n";
}
// What to check, after the command form's no-root message for one pressure.
inline std::string no_root_advice()
{
    return "p가 0보다 큰지, 계수와 식의 꼴, 압력 단위가 맞는지 확인하세요.\n자세한 설명: " + boilcalc_manual_note() +
           "\n";
}
// What to check, after the dialogue's: its form and unit are fixed.
inline std::string dialogue_no_root_advice()
{
    return "p(atm)가 0보다 큰지, A, B, C가 맞는지 확인하세요.\n자세한 설명: " + boilcalc_manual_note() + "\n";
}
// The dialogue's message where the curve has no maximum below p.
inline std::string no_boiling_temperature()
{
    return NO_ROOT_SENTENCE + dialogue_no_root_advice();
}
inline const std::string FOUR_NUMBERS_ENDED = "입력이 끝나 p, A, B, C를 모두 받지 못했습니다. 다시 실행해 네 숫자를\n"
                                              "모두 입력하세요.\n";
// The dialogue's message where standard input cannot be read (a folder, an I/O error).
inline const std::string FOUR_NUMBERS_UNREADABLE =
    "입력을 읽을 수 없어 p, A, B, C를 모두 받지 못했습니다. 입력으로 준 파일이나\n"
    "파이프를 확인하고 다시 실행하세요.\n";

// ---------------------------------------------------------------- both: output that cannot be written

// A reason the programs put in words (디스크가 가득 찼습니다), after the command forms'
// prefix ("compconv: "; the dialogues have none).
inline std::string output_failed(const std::string& words, const std::string& prefix = "")
{
    return prefix + "표준 출력에 쓸 수 없어 프로그램을 끝냅니다: " + words +
           "\n출력을 받는 파일이나 디스크, 파이프를 확인하고 다시 실행하세요.\n";
}
// Any other reason: the system's own, on a line of its own.
inline std::string output_failed_system(const std::string& reason, const std::string& prefix = "")
{
    return prefix + "표준 출력에 쓸 수 없어 프로그램을 끝냅니다.\n시스템이 알려 준 이유: " + reason +
           "\n출력을 받는 파일이나 디스크, 파이프를 확인하고 다시 실행하세요.\n";
}
inline const std::string DISK_FULL = "디스크가 가득 찼습니다";

// ---------------------------------------------------------------- compconv: the table files

// The folder of the installed sample table that the program under test names.
inline std::string installed_examples()
{
    const char* chosen = std::getenv("CHEMTOOLS_INSTALLED_EXAMPLES");
    return chosen != nullptr && chosen[0] != '\0' ? chosen : INSTALLED_EXAMPLES_DIR;
}

// True where the program under test finds its installed sample table: a program run from
// its build tree names no folder that does not exist. The Windows sessions name the folder
// in words; a Windows build (its command tables under wine) always names the folder beside
// compconv.exe, where the ZIP puts the table.
inline bool examples_installed()
{
#ifdef _WIN32
    return true;
#endif
    const char* chosen = std::getenv("CHEMTOOLS_INSTALLED_EXAMPLES");
    if (chosen != nullptr && chosen[0] != '\0') return true;
    std::FILE* file = std::fopen((installed_examples() + "/file1.txt").c_str(), "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

// A number beyond every double (1e400), after the prefix ("boilcalc: ", "boilcalc: 2번째 줄: ").
inline std::string too_large(const std::string& prefix, const std::string& shown)
{
    return prefix + "값이 너무 커서 나타낼 수 없습니다: " + shown + "\n절댓값이 1e308보다 작은 값을 적으세요.\n";
}
// An empty argument among boilcalc's values.
inline const std::string BOILCALC_EMPTY_ARGUMENT = "boilcalc: 빈 인자가 있습니다. 빈 인자를 빼고 다시 실행하세요.\n";
// A pressure typed above zero that rounds to zero (1e-400).
inline std::string pressure_too_small(const std::string& shown)
{
    return "boilcalc: 압력이 너무 작아 나타낼 수 없습니다: " + shown + "\n1e-300보다 큰 압력을 적으세요.\n";
}

// --name=value where name takes no value, or several: the program, the name, the argument.
inline std::string inline_no_value(const std::string& program, const std::string& name, const std::string& argument)
{
    return program + ": " + name + "에는 값이 없습니다: " + argument + "\n=와 값을 빼고 " + name + "만 적으세요.\n";
}
inline std::string inline_values(const std::string& program, const std::string& name, int values,
                                 const std::string& argument)
{
    return program + ": " + name + "의 값 " + std::to_string(values) + "개는 =로 붙여 적을 수 없습니다: " + argument +
           "\n" + name + " 뒤에 값을 빈칸으로 띄어 적으세요.\n";
}

// The last line of a curve with points that have no answer: how many of how many.
inline std::string curve_without_answers(int points, int without)
{
    return "boilcalc: 점 " + std::to_string(points) + "개 가운데 " + std::to_string(without) +
           "개는 답이 없어 nan으로 썼습니다.\n같은 이유는 그 이유로 답이 없는 첫 점에만 적었습니다.\n";
}

// A number where a component belongs in compconv's arguments: the component's place and the value.
inline std::string value_in_component_place(int place, const std::string& value)
{
    return "compconv: " + std::to_string(place) + "번째 성분 자리에 값이 왔습니다: " + value +
           "\n성분과 값을 번갈아 적고, 값은 성분마다 하나만 적으세요.\n";
}

// The two ways on where no table is found.
inline const std::string OTHER_TABLES = "다른 원소 표는 --table 폴더나 --standard(내장된 표준 원자량 표)로 고르세요.\n";

// Where the sample table is: a path on its own line, or (Windows) the folder in words.
inline std::string sample_table_pointer()
{
    if (!examples_installed()) return std::string();
    std::string folder = installed_examples();
    if (folder[0] != '/') {
        return "예시 원소 표는 " + folder +
               "에 있습니다. 그 폴더에서 실행하거나\n"
               "두 파일을 작업 폴더로 복사하세요.\n";
    }
    return "예시 원소 표는 아래 폴더에 있습니다. 그 폴더에서 실행하거나 두 파일을\n"
           "작업 폴더로 복사하세요.\n  " +
           folder + "\n";
}

inline std::string table_files_help()
{
    return "file1.txt와 file2.txt는 작업 폴더에 있어야 합니다. 두 파일이\n"
           "그 폴더에 있고 읽을 수 있는 일반 파일인지 확인한 뒤 다시 실행하세요.\n" +
           OTHER_TABLES + sample_table_pointer();
}
// The table's messages: the command form puts its prefix before the first line of each.
inline std::string symbols_unreadable(const std::string& prefix = "")
{
    return prefix + "원소 기호 파일 file1.txt를 열거나 읽을 수 없습니다.\n" + table_files_help();
}
inline std::string weights_unreadable(const std::string& prefix = "")
{
    return prefix + "원자량 파일 file2.txt를 열거나 읽을 수 없습니다.\n" + table_files_help();
}
// read: the token found in the weight's place, shown; empty where file2.txt ended.
inline std::string weight_invalid(int position, const std::string& symbol, const std::string& read = "",
                                  const std::string& prefix = "")
{
    std::string k = std::to_string(position);
    return prefix + "file2.txt의 " + k + "번째 원자량이 없거나 숫자가 아닙니다(소수점은 '.').\nfile1.txt의 " + k +
           "번째 원소 기호: " + symbol + "\n" + (read.empty() ? "" : "file2.txt에서 읽은 값: " + read + "\n") +
           "file2.txt에 원자량을 file1.txt의 원소 기호와 같은 순서로 하나씩, 빈칸이나\n"
           "줄바꿈으로 띄어 적고 다시 실행하세요.\n";
}
inline std::string too_many_symbols(long long found, const std::string& prefix = "")
{
    return prefix + "경고: file1.txt에 원소 기호가 " + std::to_string(found) +
           "개 있어 앞의 100개만 사용합니다.\n변환할 원소 기호가 앞의 100개 안에 있는지 확인하세요.\n";
}
// The warning for a symbol in file1.txt longer than two bytes, as typed and as read.
// Two bytes that end inside a character are found by neither face.
inline std::string symbol_cut(const std::string& typed, const std::string& read, bool inside_a_character = false,
                              const std::string& prefix = "")
{
    return prefix + "경고: file1.txt의 원소 기호가 너무 길어 앞부분만 읽습니다:\n  " + typed + " → " + read + "\n" +
           (inside_a_character ? "앞부분이 글자 중간에서 끊겨 이 항목은 대화에서도 명령 형식에서도\n찾지 않습니다.\n"
                               : "명령 형식에서는 이 항목을 찾지 않습니다. 대화에서 찾는 원소 기호: " + read + "\n") +
           "file1.txt에는 원소 이름 대신 원소 기호만 적으세요.\n";
}
inline const std::string NO_SYMBOLS_LINE = "file1.txt에 원소 기호가 하나도 없어 어떤 원소도 변환할 수 없습니다.\n";
inline const std::string NO_SYMBOLS =
    "file1.txt에 원소 기호가 하나도 없어 어떤 원소도 변환할 수 없습니다.\n"
    "file1.txt에 원소 기호를, file2.txt에 원자량을 같은 순서로 적고 다시 실행하세요.\n";

// ---------------------------------------------------------------- compconv: the conversions

// A remainder below zero: its component, the shares' kind (몰분율, wt%), the typed sum and
// the total.
inline std::string negative_remainder(const std::string& component, const std::string& kind, const std::string& sum,
                                      const std::string& total, const std::string& where = "compconv: ")
{
    return where + "나머지 성분 " + component + "의 " + kind + (kind == "wt%" ? "가" : "이") +
           " 음수입니다.\n  입력한 " + kind + "의 합: " + sum + "\n" + kind + "의 합이 " + total +
           "을 넘지 않게 값을 고치세요.\n";
}
inline const std::string NORMALIZE_HINT = "적은 값의 비율대로 변환하려면 --normalize를 붙여 다시 실행하세요.\n";
// Every share given, and their sum is not the total.
inline std::string sum_not_total(const std::string& kind, const std::string& sum, const std::string& total,
                                 const std::string& where = "compconv: ")
{
    return where + kind + "의 합이 " + sum + "입니다.\n" + total +
           "이 되게 고치거나, 마지막 성분을 값 없이 적으세요(그 값은 나머지).\n"
           "적은 값의 비율대로 변환하려면 --normalize를 붙여 다시 실행하세요.\n";
}
inline std::string same_component(const std::string& component, const std::string& where = "compconv: ")
{
    return where + "같은 성분을 두 번 적었습니다: " + component +
           "\n성분마다 한 번만 적고, 값은 하나로 합쳐 적으세요.\n";
}
inline const std::string CONVERSION_UNREADABLE = "입력을 읽을 수 없어 변환을 마치지 못했습니다. 입력으로 준 파일이나\n"
                                                 "파이프를 확인하고 다시 실행하세요.\n";

// A composition given without --to-wt or --to-mole.
inline const std::string NO_DIRECTION = "compconv: 변환 방향이 없습니다. 조성 앞에 --to-wt나 --to-mole을 적으세요\n"
                                        "(예: compconv --to-wt Fe 0.7 Cr 0.2 Ni).\n";
// A sheet's first column of whole numbers under a one-letter symbol, at line n.
inline std::string sample_numbers(int n, const std::string& symbol)
{
    return "compconv: " + std::to_string(n) + "번째 줄: 첫 열이 시료 번호인지 성분인지 알 수 없습니다: " + symbol +
           "\n시료 번호이면 --names를, 성분이면 --no-names를 붙여 다시 실행하세요.\n";
}
// A sheet's header that no separator splits.
inline const std::string HEADER_NOT_SPLIT = "compconv: 1번째 줄: 머리글을 칸으로 나눌 수 없습니다.\n"
                                            "칸은 쉼표(,)나 탭, 세미콜론(;)으로 나누세요.\n";
// A sheet's row that does not add up, with its sum as typed, and the way to take it as it is.
inline std::string sum_off(int n, bool wt, const std::string& sum)
{
    return "compconv: " + std::to_string(n) + "번째 줄: " + (wt ? "wt%의 합이 " : "몰분율의 합이 ") + sum +
           "입니다.\n" + (wt ? "100" : "1") + "이 되게 고치거나, 나머지인 성분이 있으면 그 칸에 bal을 적으세요.\n" +
           NORMALIZE_HINT;
}
// A sheet's record with a quote left open.
inline std::string quote_left_open(int n)
{
    return "compconv: " + std::to_string(n) + "번째 줄: 큰따옴표로 연 칸을 큰따옴표로 닫으세요.\n";
}
// The request after a share of the command form that is no number.
inline const std::string SHARE_AS_A_NUMBER = "값은 숫자로 적으세요(소수점은 '.').\n";
// What the command form asks for after a symbol that no table entry matches in any case.
inline const std::string OTHER_SYMBOL = "원소 기호를 고치거나 --table, --standard로 다른 원소 표를 고르세요.\n";
inline const std::string BAD_COUNT = "원소의 개수는 1에서 100 사이의 정수로 입력하세요.\n";
// The line that asks for element k again, from its symbol on.
inline std::string again(int k)
{
    return std::to_string(k) + "번째 원소를 원소 기호(Fe, C 등)부터 다시 입력하세요.\n";
}
inline std::string unknown_symbol(int k, const std::string& shown, const std::string& hint = "")
{
    std::string text = "file1.txt에 없는 원소 기호입니다: " + shown + "\n";
    if (!hint.empty()) text += "원소 기호는 대소문자를 구별합니다. file1.txt에 있는 대로 적으세요: " + hint + "\n";
    return text + again(k);
}
// The note on standard error for a token longer than a symbol.
// What follows that note where the token is a formula (SiO2).
inline const std::string FORMULAS_IN_COMMAND_FORM =
    "화학식은 대화가 아니라 명령 형식에서 읽습니다\n(예: compconv --standard --to-wt SiO2 0.7 CaO).\n";
inline std::string symbol_read_from(const std::string& typed, const std::string& read)
{
    return "알림: 앞부분을 원소 기호로 읽었습니다: " + typed + " → " + read +
           "\n원하던 원소가 아니면 이 변환을 마친 뒤 원소 기호만 입력해 다시 변환하세요.\n";
}
inline std::string bad_mole_fraction(int k)
{
    return "몰분율은 원소 기호 뒤에 빈칸을 두고 숫자만 입력하세요(소수점은 '.', 예: Fe 0.5).\n" + again(k);
}
inline std::string bad_wt_percent(int k)
{
    return "wt%는 원소 기호 뒤에 빈칸을 두고 숫자만 입력하세요(소수점은 '.', 예: Al 30).\n" + again(k);
}
inline const std::string MOLE_NOT_CONVERTIBLE = "\n몰분율×몰질량의 합이 0이거나 너무 큽니다.\n"
                                                "입력한 몰분율과 원소 표의 원자량을 확인하고 다시 변환하세요.\n";
inline const std::string WT_NOT_CONVERTIBLE = "\nwt%÷몰질량의 합이 0이거나 너무 큽니다.\n"
                                              "입력한 wt%와 원소 표의 원자량을 확인하고 다시 변환하세요.\n";
inline const std::string MOLE_NEGATIVE_LAST = "경고: 입력한 몰분율의 합이 1을 넘어 마지막 원소의 몰분율이 음수입니다.\n"
                                              "입력한 값을 확인하고 다시 변환하세요.\n";
inline const std::string WT_NEGATIVE_LAST = "경고: 입력한 wt%의 합이 100을 넘어 마지막 원소의 wt%가 음수입니다.\n"
                                            "입력한 값을 확인하고 다시 변환하세요.\n";
inline std::string weight_not_above_zero(const std::string& symbol, const std::string& weight)
{
    return "\n원자량이 0 이하인 원소가 있어 변환할 수 없습니다.\n원소 기호: " + symbol +
           ", file2.txt의 원자량: " + weight + "\nfile2.txt의 원자량을 고치고 다시 실행하세요.\n";
}
inline const std::string MENU_UNREADABLE = "입력을 읽을 수 없어 프로그램을 끝냅니다. 입력으로 준 파일이나 파이프를\n"
                                           "확인하고 다시 실행하세요.\n";
// The lines forms, where standard input cannot be read before line `line`.
inline std::string lines_unreadable(const std::string& program, int line)
{
    return program + ": 입력을 읽을 수 없어 " + std::to_string(line) +
           "번째 줄에서 멈춥니다. 입력으로 준 파일이나\n파이프를 확인하고 다시 실행하세요.\n";
}
// compconv's formulas: a refusal's first line, after where ("compconv: ", and the line).
inline std::string formula_unreadable(const std::string& where, const std::string& shown)
{
    return where + "화학식을 읽을 수 없습니다: " + shown + "\n";
}
inline std::string formula_bad_count(int at)
{
    return std::to_string(at) + "번째 글자: 개수가 숫자가 아닙니다. 2나 0.5처럼 적으세요.\n";
}
inline std::string formula_ambiguous_stop(int at)
{
    return std::to_string(at) + "번째 글자: 마침표가 수화물의 점인지 소수점인지 알 수 없습니다.\n";
}
inline std::string formula_leading_zero(int at)
{
    return std::to_string(at) + "번째 글자: 개수는 0으로 시작하지 않습니다.\n";
}
// What to type where a full stop stood for a hydrate's dot, or a zero for the letter O.
inline std::string hydrate_meant(const std::string& meant)
{
    return "수화물이면 마침표 대신 · 또는 *를 적으세요: " + meant + "\n";
}
inline const std::string HYDRATE_DOTS = "수화물이면 마침표 대신 · 또는 *를 적으세요(예: CuSO4·5H2O).\n";
inline std::string letter_o_meant(const std::string& meant)
{
    return "글자 O를 숫자 0으로 적었다면 이렇게 적으세요: " + meant + "\n";
}
inline const std::string NO_LEADING_ZERO = "개수 앞의 0을 빼고 적으세요(소수는 0.8처럼).\n";
// A formula that reads as written, with its notes.
inline std::string read_as_written(const std::string& where, const std::string& shown)
{
    return where + "적힌 대로 읽었습니다: " + shown + "\n";
}
inline std::string two_elements(int at, char first, char second, const std::string& meant)
{
    char small = static_cast<char>(second - 'A' + 'a');
    return std::to_string(at) + "번째 글자부터 " + first + ", " + second + " 두 원소로 읽었습니다.\n원소 하나(" +
           first + small + ")를 뜻했다면 이렇게 적으세요: " + meant + "\n";
}
inline std::string large_count(int at)
{
    return std::to_string(at) + "번째 글자: 개수가 100 이상입니다.\n";
}
inline const std::string COUNT_AS_MEANT = "개수가 틀렸다면 고쳐 적으세요.\n";
// A zero typed for the letter O in a formula of one element (K20), at its character.
inline std::string formula_zero_for_o(int at)
{
    return std::to_string(at) + "번째 글자의 0은 숫자가 아니라 글자 O로 보입니다.\n";
}
inline const std::string ZERO_OR_COUNT = "글자 O를 뜻했다면 0을 O로, 개수라면 맞는 개수로 고쳐 적으세요.\n";
// Co3 after a carbonate's metal, at its character.
inline std::string cobalt_read(int at, const std::string& meant)
{
    return std::to_string(at) +
           "번째 글자부터 Co3을 코발트(Co) 3개로 읽었습니다.\n탄산염(CO3)을 뜻했다면 이렇게 적으세요: " + meant + "\n";
}
inline const std::string CONVERSION_ENDED = "입력이 끝나 변환을 마치지 못했습니다. 다시 실행해 원소의 개수만큼 원소를\n"
                                            "모두 입력하세요.\n";

// ---------------------------------------------------------------- boilcalc's metal table

// An element's pressure (or temperature) outside its range: the range in the answer's scale
// and the pressures it covers in the unit p was given in.
inline std::string element_pressure_outside(const std::string& prefix, const std::string& symbol,
                                            const std::string& range, const std::string& pressures)
{
    return prefix + "이 압력은 원소 " + symbol + " 표의 범위 밖입니다.\n  표의 온도 범위: " + range +
           "\n  그 범위의 증기압: " + pressures + "\n표는 이 범위 안에서만 맞습니다. 범위 안의 압력을 적으세요.\n";
}

inline std::string element_temperature_outside(const std::string& prefix, const std::string& symbol,
                                               const std::string& range)
{
    return prefix + "이 온도는 원소 " + symbol + " 표의 범위 밖입니다.\n  표의 온도 범위: " + range +
           "\n표는 이 범위 안에서만 맞습니다. 범위 안의 온도를 적으세요.\n";
}

// The note on a pressure between the solid and the liquid lines' values at the melting point.
inline std::string melting_gap_note(const std::string& melting_point)
{
    return "boilcalc: 참고: 녹는점 " + melting_point +
           "에서 고체 선과 액체 선의 증기압 사이에 든\n"
           "압력은 녹는점을 답으로 씁니다. 두 선은 표의 정확도(약 5 %) 안에서 만납니다.\n";
}

inline std::string unknown_element(const std::string& symbol)
{
    return "boilcalc: 증기압 표에 없는 원소 기호입니다: " + symbol + "\n";
}

inline const std::string ELEMENT_REPLACES_EQUATION =
    "boilcalc: --element를 쓰면 식과 계수, 온도 범위는 표에서 가져옵니다.\n"
    "--form, --range와 계수는 빼고 다시 실행하세요.\n";

// --header without a table to head.
inline const std::string HEADER_WITHOUT_CURVE =
    "boilcalc: --header는 --curve, --at-curve, --list-elements와 함께 적으세요.\n"
    "첫 줄에 열의 이름(곡선은 단위도)을 씁니다(예: --header --curve 1e-4 1 20).\n";

inline const std::string FACES_EXCLUDE_EACH_OTHER =
    "boilcalc: --at, --at-curve, --curve, '-'는 함께 쓸 수 없습니다. 하나만 적으세요.\n"
    "온도를 한 줄씩 읽으려면 '-' 대신 --at -를 적으세요.\n";

// ---------------------------------------------------------------- an analysis table's own columns

// Once a sheet, where it has a LOI column.
inline const std::string LOI_LEFT_OUT = "compconv: LOI(강열감량)에는 화학식이 없어 변환에서 뺐습니다.\n"
                                        "결과는 휘발분을 뺀 조성입니다.\n";
// A heading's unit of the other kind than the direction reads (mole: with --to-mole).
inline std::string unit_against_direction(int column, const std::string& component, bool mole)
{
    return "compconv: 1번째 줄: " + std::to_string(column) + "번째 칸(" + component + ")은 " +
           (mole ? "몰 단위입니다.\n몰 단위의 표는 --to-wt로 변환하세요.\n"
                 : "질량 단위입니다.\n질량 단위의 표는 --to-mole로 변환하세요.\n");
}
inline std::string unknown_unit(int column)
{
    return "compconv: 1번째 줄: " + std::to_string(column) +
           "번째 칸의 단위를 읽을 수 없습니다.\n단위는 이 가운데 하나로 적으세요:\n"
           "wt%, wt.%, mass%, m%, %, ppm, µg/g, ug/g, mg/kg, g/t, ppb, ng/g,\n"
           "mol%, at%, at.%, mol fraction, mole fraction, x, ppmv, mol ppm, µmol/mol,\n"
           "mol ppb, ppbv, nmol/mol\n";
}
// A row whose total cell is not the sum of the columns it covers.
inline std::string total_off(int n, const std::string& typed, const std::string& sum)
{
    return "compconv: " + std::to_string(n) +
           "번째 줄: 합계 칸의 값과 다른 칸을 더한 값이 다릅니다.\n  합계 칸: " + typed + ", 더한 값: " + sum +
           "\n합계 칸이나 값을 고치고 다시 실행하세요.\n";
}
inline std::string iron_twice(int n, const std::string& total, const std::string& oxide)
{
    return "compconv: " + std::to_string(n) + "번째 줄: 전체 철과 산화철 칸을 모두 채우면 철을 두 번 셉니다:\n  " +
           total + ", " + oxide + "\n둘 가운데 한 칸만 채우고 다시 실행하세요.\n";
}
// After the rows: a column's cells read as 0, below the detection limit or not determined.
inline std::string cells_read_as_zero(int column, const std::string& component, int below, int not_determined)
{
    std::string why;
    if (below > 0) why += " 검출 한계 미만(<, b.d.l.) " + std::to_string(below) + "칸";
    if (below > 0 && not_determined > 0) why += ",";
    if (not_determined > 0) why += " 분석하지 않은 값(n.d., -) " + std::to_string(not_determined) + "칸";
    return "compconv: " + std::to_string(column) + "번째 열(" + component + ")에서 " +
           std::to_string(below + not_determined) + "칸을 0으로 읽었습니다:\n " + why + "\n";
}
// After the rows, with --normalize: the rows taken by their proportions.
inline std::string normalized_rows(int rows, bool wt, const std::string& smallest, const std::string& largest)
{
    return "compconv: --normalize: " + std::to_string(rows) + "줄은 값의 비율을 그대로 두고 합을 " +
           (wt ? "100" : "1") + "에 맞췄습니다.\n  맞추기 전 " + (wt ? "wt%의 합" : "몰분율의 합") + ": 가장 작은 값 " +
           smallest + ", 가장 큰 값 " + largest + "\n";
}
// A name's quote that took the rows from first to last.
inline std::string stray_quote(int first, int last)
{
    return "compconv: " + std::to_string(first) + "번째 줄 첫 칸의 큰따옴표가 " + std::to_string(last) +
           "번째 줄에서야 닫혀 " + std::to_string(last - first + 1) +
           "줄이\n한 칸으로 읽혔습니다. 이 줄들은 변환하지 않았습니다.\n"
           "이름의 큰따옴표를 닫거나 지우고 다시 실행하세요.\n";
}

}  // namespace messages
