// compconv: a mixture's composition between mole fractions and weight percent.
#include "console.h"
#include "conversion_command.h"
#include "conversion_menu.h"

namespace {

constexpr char USAGE[] =
    "사용법: compconv [-h | --help | --version]\n"
    "        compconv [--table 폴더]\n"
    "        compconv [--table 폴더] [--full] (--to-wt | --to-mole) 조성\n"
    "        compconv [--table 폴더] [--full] (--to-wt | --to-mole) -\n"
    "\n"
    "혼합물 조성을 몰분율과 wt% 사이에서 변환합니다. 시작할 때 작업 폴더(--table을\n"
    "주면 그 폴더)의 file1.txt(원소 기호)와 file2.txt(원자량)에서 원소 표를 읽습니다.\n"
    "변환 방향을 주지 않으면 메뉴의 선택과 변환할 원소를 표준 입력에서 읽습니다.\n"
    "직접 입력해도 되고 파이프나 파일로 넣어도 됩니다(예: printf '1\\n2\\nFe 0.5\\nNi\\n3\\n'\n"
    "| compconv).\n"
    "\n"
    "스크립트에서는 --to-wt(몰분율을 wt%로)나 --to-mole(wt%를 몰분율로) 뒤에 조성을\n"
    "대화에서 입력하듯 적습니다: 원소 기호와 값을 번갈아 적고, 마지막 원소는 원소\n"
    "기호만 적습니다(값은 나머지).\n"
    "원소 기호와 결과를 탭으로 띄어 한 줄로 씁니다. -를 주면 표준 입력의 줄마다 조성\n"
    "하나를 읽어 한 줄씩 답하고, 변환하지 못한 줄은 nan으로 씁니다.\n"
    "  예: compconv --to-wt Fe 0.7 Cr 0.2 Ni\n"
    "      compconv --to-mole - < 조성.txt\n"
    "\n"
    "  --to-wt      몰분율을 wt%로 변환합니다.\n"
    "  --to-mole    wt%를 몰분율로 변환합니다.\n"
    "  --table 폴더 file1.txt와 file2.txt를 이 폴더에서 읽습니다(대화에서도).\n"
    "  --full       소수 여섯째 자리 대신, 같은 double로 되읽히는 가장 짧은 십진수로\n"
    "               씁니다.\n"
    "  -h, --help   이 도움말을 보여 줍니다.\n"
    "  --version    버전을 보여 줍니다.\n"
    "\n"
    "종료 상태: 0 3번을 선택했거나 메뉴에서 입력이 끝남, 또는 모든 조성을 변환함,\n"
    "1 원소 표를 읽지 못했거나 입력을 읽을 수 없거나 변환 도중 입력이 끝남, 또는\n"
    "변환하지 못한 조성이 있거나 출력할 수 없음, 2 잘못된 인자.\n"
    "자세한 설명: " MANUAL_NOTE "\n";

// The face is chosen here alone: the dialogue with no direction, else the command form.
int run(int argc, char** argv)
{
    if (argc < 2) return conversion_menu(standard_input());
    if (std::optional<int> answered = answer_help_or_version(argc, argv, "compconv", USAGE)) return *answered;
    CommandLine line;
    if (std::optional<int> wrong = read_command_line(argc, argv, line)) return *wrong;
    if (line.direction == nullptr) return conversion_menu(standard_input(), line.table);
    return conversion_command(argv, line, standard_input());
}

}  // namespace

int main(int argc, char** argv)
{
    console_init();
    int status = run(argc, argv);
    console_end();
    return status;
}
