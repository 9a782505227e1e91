// compconv's command line: the table, the direction, the forms and the composition's
// tokens, and what is wrong with it.
#include "command_line.h"

#include <cstring>

#include "console.h"
#include "conversion_texts.h"

namespace compconv {
using namespace console;

namespace {

// Says that an option goes with a direction; returns 2.
int refuse_without_direction(const char* option)
{
    if (std::strcmp(option, "--full") == 0) {
        console_error("compconv: --full은 --to-wt나 --to-mole과 함께 적으세요.\n");
    } else {
        console_error("compconv: 이 옵션은 --to-wt나 --to-mole과 함께 적으세요: %s\n", option);
    }
    return 2;
}

// The folder after --table at argv[i]: the one after '=' (--table=DIR), else the next
// argument, with no option in its place.
std::optional<int> read_table_folder(int argc, char** argv, int& i, const char* inline_value, CommandLine& line)
{
    if (inline_value == nullptr && (i + 1 >= argc || is_option(argv[i + 1]))) {
        console_error("compconv: --table 뒤에 file1.txt와 file2.txt가 있는 폴더를 적으세요.\n");
        return 2;
    }
    const char* folder = inline_value != nullptr ? inline_value : argv[i + 1];
    if (folder[0] == '\0') {
        console_error("compconv: --table 뒤의 폴더 이름이 비어 있습니다. file1.txt와 file2.txt가\n"
                      "있는 폴더를 적거나, 작업 폴더의 표를 사용하려면 --table을 빼세요.\n");
        return 2;
    }
    if (inline_value == nullptr) ++i;
    line.table.directory = folder;
    line.table_given = true;
    return std::nullopt;
}

// The long options and how many values follow each, for --name=value.
constexpr OptionName OPTIONS[] = {{"--table", 1},     {"--standard", 0}, {"--full", 0},    {"--elements", 0},
                                  {"--normalize", 0}, {"--sheet", 0},    {"--mass", 0},    {"--to-wt", 0},
                                  {"--to-mole", 0},   {"--names", 0},    {"--no-names", 0}};
constexpr int OPTION_COUNT = static_cast<int>(sizeof OPTIONS / sizeof OPTIONS[0]);

// --to-wt or --to-mole, the same one where both are given.
std::optional<int> read_direction(const char* argument, CommandLine& line)
{
    const Direction* chosen = std::strcmp(argument, "--to-wt") == 0 ? &MOLE_TO_WT : &WT_TO_MOLE;
    if (line.direction != nullptr && line.direction != chosen) {
        console_error("compconv: --to-wt와 --to-mole 가운데 하나만 적으세요.\n");
        return 2;
    }
    line.direction = chosen;
    return std::nullopt;
}

// ---------------------------------------------------------------- the sheet's first column

// --names or --no-names: the sheet's first column holds names, or is a component; one of
// the two.
std::optional<int> read_first_column(const char* argument, CommandLine& line)
{
    FirstColumn chosen = std::strcmp(argument, "--names") == 0 ? FirstColumn::names : FirstColumn::component;
    if (line.first_column != FirstColumn::judged && line.first_column != chosen) {
        console_error("compconv: --names와 --no-names 가운데 하나만 적으세요.\n");
        return 2;
    }
    line.first_column = chosen;
    line.first_column_option = argument;
    return std::nullopt;
}

// The first column's option goes with --sheet.
std::optional<int> check_first_column(const CommandLine& line)
{
    if (line.first_column == FirstColumn::judged || line.sheet) return std::nullopt;
    console_error("compconv: 이 옵션은 --sheet와 함께 적으세요: %s\n", line.first_column_option);
    return 2;
}

// ---------------------------------------------------------------- the rest

// A token of the composition, at argument i: its index is kept while there is room, and
// the count goes on to one past what is kept.
void keep_token(const char* argument, int i, CommandLine& line)
{
    if (line.tokens < KEPT_TOKENS) line.composition[line.tokens] = i;
    if (std::strcmp(argument, "-") == 0) line.lines = true;
    if (line.tokens < KEPT_TOKENS + 1) ++line.tokens;
}

// Argument i (and the folder after --table) taken into the line.
std::optional<int> read_argument(int argc, char** argv, int& i, CommandLine& line)
{
    const char* argument = argv[i];
    // --table=DIR is --table DIR; an option of no value takes no '='.
    const char* inline_value = nullptr;
    if (std::optional<InlineOption> given = inline_option(argument, OPTIONS, OPTION_COUNT)) {
        if (given->option->values != 1) return refuse_inline_option("compconv", *given, argument);
        argument = given->option->name;
        inline_value = given->value;
    }
    if (is_option(argument)) {
        if (std::optional<int> twice = refuse_option_twice("compconv", line.options, argument)) return twice;
    }
    if (std::strcmp(argument, "--table") == 0) return read_table_folder(argc, argv, i, inline_value, line);
    if (std::strcmp(argument, "--to-wt") == 0 || std::strcmp(argument, "--to-mole") == 0) {
        return read_direction(argument, line);
    }
    if (std::strcmp(argument, "--names") == 0 || std::strcmp(argument, "--no-names") == 0) {
        return read_first_column(argument, line);
    }
    if (std::strcmp(argument, "--standard") == 0) {
        line.table.standard = true;
    } else if (std::strcmp(argument, "--full") == 0) {
        line.full = true;
    } else if (std::strcmp(argument, "--elements") == 0) {
        line.elements = true;
    } else if (std::strcmp(argument, "--sheet") == 0) {
        line.sheet = true;
    } else if (std::strcmp(argument, "--normalize") == 0) {
        line.normalize = true;
    } else if (std::strcmp(argument, "--mass") == 0) {
        line.mass = true;
    } else if (is_option(argument)) {
        return refuse_argument("compconv", argument);
    } else {
        keep_token(argument, i, line);
    }
    return std::nullopt;
}

// Without a direction: the dialogue, where nothing asks for the command form.
std::optional<int> check_without_direction(const CommandLine& line)
{
    if (line.tokens > 0) {
        // A composition without --to-wt or --to-mole: the direction is what is missing.
        console_error("compconv: 변환 방향이 없습니다. 조성 앞에 --to-wt나 --to-mole을 적으세요\n"
                      "(예: compconv --to-wt %s).\n",
                      MOLE_TO_WT_TEXTS.example);
        return 2;
    }
    if (line.full) return refuse_without_direction("--full");
    if (line.elements) return refuse_without_direction("--elements");
    if (line.sheet) return refuse_without_direction("--sheet");
    if (line.normalize) return refuse_without_direction("--normalize");
    if (line.first_column != FirstColumn::judged) return refuse_without_direction(line.first_column_option);
    return std::nullopt;  // the dialogue
}

// ---------------------------------------------------------------- --mass

// --mass: formulas alone, as arguments or one a line with -; no direction and no option
// of a conversion.
std::optional<int> check_mass(const CommandLine& line)
{
    if (line.direction != nullptr) {
        console_error("compconv: --mass와 --to-wt, --to-mole 가운데 하나만 적으세요.\n");
        return 2;
    }
    const char* refused = line.elements                              ? "--elements"
                          : line.sheet                               ? "--sheet"
                          : line.normalize                           ? "--normalize"
                          : line.first_column != FirstColumn::judged ? line.first_column_option
                                                                     : nullptr;
    if (refused != nullptr) {
        console_error("compconv: 이 옵션은 --mass와 함께 쓸 수 없습니다: %s\n"
                      "이 옵션을 빼거나, 조성을 변환하려면 --mass 대신 --to-wt나 --to-mole을 적으세요.\n",
                      refused);
        return 2;
    }
    if (line.lines && line.tokens > 1) {
        console_error("compconv: '-'를 쓰면 화학식은 표준 입력에서 한 줄에 하나씩 읽습니다.\n"
                      "화학식 인자는 빼고 다시 실행하세요.\n");
        return 2;
    }
    if (line.tokens == 0) {
        console_error("compconv: 몰질량을 구할 화학식이 없습니다. --mass 뒤에 화학식을 적거나,\n"
                      "표준 입력에서 한 줄에 하나씩 읽으려면 -를 적으세요(예: compconv --mass SiO2).\n");
        return 2;
    }
    if (line.tokens > MAX_MASS_ARGUMENTS) {
        console_error("compconv: --mass 뒤의 화학식은 %d개까지 적을 수 있습니다. 더 많으면\n"
                      "한 줄에 하나씩 적어 표준 입력으로 주고 -를 적으세요.\n",
                      MAX_MASS_ARGUMENTS);
        return 2;
    }
    return std::nullopt;
}

// With a direction: one input, the arguments, the lines or the sheet.
std::optional<int> check_with_direction(const CommandLine& line)
{
    const ConversionTexts& texts = direction_texts(*line.direction);
    const char* direction_option = line.direction == &MOLE_TO_WT ? "--to-wt" : "--to-mole";
    if (line.sheet && line.tokens > 0) {
        console_error("compconv: --sheet를 쓰면 표는 표준 입력에서 읽습니다. 조성 인자는 빼고\n"
                      "다시 실행하세요.\n");
        return 2;
    }
    if (line.lines && line.tokens > 1) {
        console_error("compconv: '-'를 쓰면 조성은 표준 입력에서 한 줄에 하나씩 읽습니다.\n"
                      "조성 인자는 빼고 다시 실행하세요.\n");
        return 2;
    }
    if (std::optional<int> wrong = check_first_column(line)) return wrong;
    if (line.tokens == 0 && !line.sheet) {
        console_error("compconv: 변환할 조성이 없습니다. 성분과 값을 번갈아 적고 마지막\n"
                      "성분은 값 없이 적으세요(예: compconv %s %s).\n",
                      direction_option, texts.example);
        return 2;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> read_command_line(int argc, char** argv, CommandLine& line)
{
    for (int i = 1; i < argc; ++i) {
        if (std::optional<int> wrong = read_argument(argc, argv, i, line)) return wrong;
    }
    if (line.table_given && line.table.standard) {
        console_error("compconv: --table과 --standard 가운데 하나만 적으세요.\n");
        return 2;
    }
    if (line.mass) return check_mass(line);
    return line.direction == nullptr ? check_without_direction(line) : check_with_direction(line);
}

}  // namespace compconv
