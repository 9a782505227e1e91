// The boiling-point dialogue.
#include "boiling_dialogue.h"

#include "boiling_texts.h"
#include "console.h"

namespace boilcalc {
using namespace console;

namespace {

// Reads p, A, B and C from input, asking again while an answer is not four numbers.
// Returns false where the input ends or fails first.
bool read_boiling_coefficients(InputReader& input, BoilingCoefficients& c)
{
    for (;;) {
        console_text("p, A, B, C 를 입력하세요 : ");
        double* fields[] = {&c.p, &c.A, &c.B, &c.C};
        ReadStatus status = ReadStatus::ok;
        for (double* field : fields) {
            status = read_number(input, *field);
            if (status != ReadStatus::ok) break;
        }
        if (status == ReadStatus::ok) return true;
        if (input_over(status)) return false;
        console_text("숫자 네 개를 빈칸으로 띄어 입력하세요(소수점은 '.', 예: 1 4000 1.5 -8).\n");
        discard_pending_input(input);
    }
}

}  // namespace

int boiling_dialogue(InputReader& input)
{
    print_banner("비등온도 계산 프로그램");
    console_text("\nlnp(atm) = -A/T + BlnT + C\n\n");

    BoilingCoefficients c{};
    if (!read_boiling_coefficients(input, c)) {
        console_text("\n");
        if (input_refused_utf16(input)) {
            // UTF-16 has been refused where it was read, in its own words.
        } else if (input_failed(input)) {
            // Typing again would not help: the file or pipe given as input is at fault.
            console_error("입력을 읽을 수 없어 p, A, B, C를 모두 받지 못했습니다. 입력으로 준 파일이나\n"
                          "파이프를 확인하고 다시 실행하세요.\n");
        } else {
            console_error("입력이 끝나 p, A, B, C를 모두 받지 못했습니다. 다시 실행해 네 숫자를\n"
                          "모두 입력하세요.\n");
        }
        return 1;
    }

    VapourEquation equation = ln_equation(c);
    BoilingResult result = dialogue_boiling_temperature(equation, c.p);
    int status = 0;
    if (result.status == BoilingStatus::no_root) {
        report_no_boiling_temperature_in_dialogue(result, equation);
        status = 1;
    } else {
        console_printf("비등온도 : %.6lf\n", result.temperature);
    }
    wait_for_key("아무 키나 누르면 끝납니다.\n");
    return status;
}

}  // namespace boilcalc
