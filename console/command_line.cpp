// The options that both programs answer, and the words for an argument they do not take.
#include "console.h"

#include <cstring>

namespace console {

namespace {

bool is_help(const char* argument)
{
    return std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0;
}

bool is_version(const char* argument)
{
    return std::strcmp(argument, "--version") == 0;
}

}  // namespace

std::optional<int> answer_help_or_version(int argc, char** argv, const char* program, const char* usage)
{
    // Arguments are scanned in order, and the first help or version option returns at once, so
    // "--version -h" prints only the version.
    for (int i = 1; i < argc; ++i) {
        if (is_help(argv[i])) {
            console_text(usage);
            return 0;
        }
        if (is_version(argv[i])) {
            console_printf("%s (chemtools) %s, MIT 라이선스\n", program, CHEMTOOLS_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

bool is_option(const char* argument)
{
    // Only a '-' with something after it can be an option. A digit or '.' after it marks a
    // negative number, so -8 and -.5 are values while -x and --table are options.
    if (argument[0] != '-' || argument[1] == '\0') return false;
    char next = argument[1];
    return !((next >= '0' && next <= '9') || next == '.');
}

Token argument_token(const char* argument)
{
    Token token;
    token.length = std::strlen(argument);
    // Only the first TOKEN_KEPT_BYTES bytes are copied, but length keeps the whole length, so
    // describe_token can tell that the argument was longer and mark it cut.
    std::memcpy(token.bytes, argument, token.length < TOKEN_KEPT_BYTES ? token.length : TOKEN_KEPT_BYTES);
    return token;
}

int refuse_argument(const char* program, const char* argument)
{
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(argument), shown);
    console_error("%s: 알 수 없는 옵션입니다: %s (도움말: %s --help)\n", program, shown, program);
    return 2;
}

std::optional<InlineOption> inline_option(const char* argument, const OptionName* options, int count)
{
    if (argument[0] != '-' || argument[1] != '-') return std::nullopt;
    const char* equals = std::strchr(argument, '=');
    if (equals == nullptr) return std::nullopt;
    // The name is everything before the first '=' and must match an option's name in full.
    // "--table=dir" gives 7 bytes, which matches "--table" but no shorter or longer name.
    auto length = static_cast<std::size_t>(equals - argument);
    for (int k = 0; k < count; ++k) {
        if (std::strlen(options[k].name) == length && std::strncmp(options[k].name, argument, length) == 0) {
            return InlineOption{&options[k], equals + 1};
        }
    }
    return std::nullopt;
}

int refuse_inline_option(const char* program, const InlineOption& given, const char* argument)
{
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(argument), shown);
    const char* name = given.option->name;
    // A count of zero means the option takes no value. Otherwise the message names how many values
    // the option needs.
    if (given.option->values == 0) {
        console_error("%s: %s에는 값이 없습니다: %s\n=와 값을 빼고 %s만 적으세요.\n", program, name, shown, name);
    } else {
        console_error("%s: %s의 값 %d개는 =로 붙여 적을 수 없습니다: %s\n%s 뒤에 값을 빈칸으로 띄어 적으세요.\n",
                      program, name, given.option->values, shown, name);
    }
    return 2;
}

std::optional<int> refuse_option_twice(const char* program, OptionsSeen& seen, const char* option)
{
    for (int i = 0; i < seen.count; ++i) {
        // Options are compared by their text, so the same option written twice anywhere on the
        // line is refused where it appears the second time.
        if (std::strcmp(seen.given[i], option) != 0) continue;
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(argument_token(option), shown);
        console_error("%s: 같은 옵션을 두 번 적었습니다: %s\n옵션마다 한 번만 적고 다시 실행하세요.\n", program, shown);
        return 2;
    }
    if (seen.count < MAX_OPTIONS_SEEN) seen.given[seen.count++] = option;
    return std::nullopt;
}

int report_unreadable_lines(const char* program, long line)
{
    // The reader has already said why it refused UTF-16, so only the status is returned, without a
    // second message.
    if (input_refused_utf16(standard_input())) return 1;  // said where it was refused
    console_error("%s: 입력을 읽을 수 없어 %ld번째 줄에서 멈춥니다. 입력으로 준 파일이나\n"
                  "파이프를 확인하고 다시 실행하세요.\n",
                  program, line);
    return 1;
}

}  // namespace console
