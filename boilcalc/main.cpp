// boilcalc: the boiling temperature of a substance at a given pressure.
#include "boiling_command.h"
#include "boiling_dialogue.h"
#include "console.h"

namespace {

constexpr char USAGE[] =
    "사용법: boilcalc [-h | --help | --version]\n"
    "        boilcalc [--full] P A B C\n"
    "        boilcalc [--full] -\n"
    "\n"
    "증기압 식 ln p = -A/T + B ln T + C (p: atm, T: K)에서 주어진 압력에서의\n"
    "비등온도(K)를 구합니다. 인자가 없으면 p, A, B, C 네 숫자를 묻고 답을 표준\n"
    "입력에서 읽습니다. 직접 입력해도 되고 파이프로 넣어도 됩니다\n"
    "(예: echo 1 4000 1.5 -8 | boilcalc). 결과가 화면에 나오면 키 하나를 누를 때까지\n"
    "기다립니다.\n"
    "\n"
    "스크립트에서는 네 숫자를 인자로 주면 비등온도만 한 줄로 씁니다. -를 주면 표준\n"
    "입력의 줄마다 p A B C를 읽어 한 줄씩 답하고, 답이 없는 줄은 nan으로 씁니다.\n"
    "  예: boilcalc 1 4000 1.5 -8\n"
    "      printf '%s 4000 1.5 -8\\n' 0.01 0.1 1 | boilcalc -\n"
    "\n"
    "  --full       소수 여섯째 자리 대신, 같은 double로 되읽히는 가장 짧은 십진수로\n"
    "               씁니다.\n"
    "  -h, --help   이 도움말을 보여 줍니다.\n"
    "  --version    버전을 보여 줍니다.\n"
    "\n"
    "종료 상태: 0 비등온도를 구함, 1 비등온도가 없는 경우가 있거나 입력이 끝남 또는\n"
    "출력할 수 없음, 2 잘못된 인자.\n"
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
        status = boiling_command(argc, argv, standard_input());
    }
    console_end();
    return status;
}
