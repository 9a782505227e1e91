// compconv: a mixture's composition between mole fractions and weight percent.
#include "console.h"
#include "conversion_menu.h"

namespace {

constexpr char USAGE[] =
    "사용법: compconv [-h | --help | --version]\n"
    "\n"
    "혼합물 조성을 몰분율과 wt% 사이에서 변환합니다. 시작할 때 작업 폴더의\n"
    "file1.txt(원소 기호)와 file2.txt(원자량)에서 원소 표를 읽고, 메뉴의 선택과\n"
    "변환할 원소를 표준 입력에서 읽습니다. 직접 입력해도 되고 파이프나 파일로 넣어도\n"
    "됩니다(예: printf '1\\n2\\nFe 0.5\\nNi\\n3\\n' | compconv).\n"
    "\n"
    "  -h, --help   이 도움말을 보여 줍니다.\n"
    "  --version    버전을 보여 줍니다.\n"
    "\n"
    "종료 상태: 0 3번을 선택했거나 메뉴에서 입력이 끝남, 1 원소 표를 읽지 못했거나\n"
    "입력을 읽을 수 없거나 변환 도중 입력이 끝남, 2 잘못된 인자.\n"
    "자세한 설명: " MANUAL_NOTE "\n";

}  // namespace

int main(int argc, char** argv)
{
    console_init();
    int status = 0;
    if (std::optional<int> answered = answer_command_line(argc, argv, "compconv", USAGE)) {
        status = *answered;
    } else {
        status = conversion_menu(standard_input());
    }
    console_flush();
    return status;
}
