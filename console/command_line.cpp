// The options that both programs answer before their dialogue starts.
#include "console.h"

#include <cstring>

std::optional<int> answer_command_line(int argc, char** argv, const char* program, const char* usage)
{
    if (argc < 2) return std::nullopt;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        bool known = std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0 ||
                     std::strcmp(argument, "--version") == 0;
        if (known) continue;
        Token token;
        token.length = std::strlen(argument);
        std::memcpy(token.bytes, argument, token.length < TOKEN_KEPT_BYTES ? token.length : TOKEN_KEPT_BYTES);
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(token, shown);
        console_error("%s: 알 수 없는 인자입니다: %s (사용법: %s --help)\n", program, shown, program);
        return 2;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        console_printf("%s (chemtools) %s, MIT 라이선스\n", program, CHEMTOOLS_VERSION);
    } else {
        console_text(usage);
    }
    return 0;
}
