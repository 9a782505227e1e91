// boilcalc: the boiling temperature of a substance at a given pressure.
#include "boiling_command.h"
#include "boiling_dialogue.h"
#include "console.h"

namespace {

constexpr char USAGE[] =
    "사용법: boilcalc [-h | --help | --version]\n"
    "\n"
    "증기압 식 ln p = -A/T + B ln T + C(p의 단위는 atm)에서 주어진 압력의\n"
    "비등온도(K)를 구합니다. p, A, B, C 네 숫자를 묻고 답을 표준 입력에서 읽습니다.\n"
    "직접 입력해도 되고 파이프로 넣어도 됩니다(예: echo 1 4000 1.5 -8 | boilcalc).\n"
    "결과가 화면에 나오면 키 하나를 누를 때까지 기다립니다.\n"
    "\n"
    "  -h, --help   이 도움말을 보여 줍니다.\n"
    "  --version    버전을 보여 줍니다.\n"
    "\n"
    "종료 상태: 0 비등온도를 구함, 1 비등온도가 없거나 입력이 끝남, 2 잘못된 인자.\n"
    "자세한 설명: " MANUAL_NOTE "\n";

}  // namespace

int main(int argc, char** argv)
{
    console_init();
    int status = 0;
    if (argc < 2) {
        status = boiling_dialogue(standard_input());
    } else if (std::optional<int> answered = answer_help_or_version(argc, argv, "boilcalc", USAGE)) {
        status = *answered;
    } else {
        status = boiling_command(argc, argv);
    }
    console_flush();
    return status;
}
