// compconv: a mixture's composition between mole fractions and weight percent.
#include "console.h"
#include "conversion_command.h"
#include "conversion_menu.h"

using namespace console;
using namespace compconv;

namespace {

// Help text that answer_help_or_version prints for -h, --help and --version. MANUAL_NOTE is joined
// to it by string-literal concatenation, so it must be a string literal too. Its exit statuses are
// 0 for success, 1 for table, input or output failures or unconverted compositions, and 2 for bad
// arguments; the returns of run and the functions it calls should match them.
constexpr char USAGE[] = "사용법: compconv [-h | --help | --version]\n"
                         "        compconv [--table 폴더 | --standard]\n"
                         "        compconv [--table 폴더 | --standard] [--full] [--elements] [--normalize]\n"
                         "                 (--to-wt | --to-mole) (조성 | - | --sheet)\n"
                         "        compconv [--table 폴더 | --standard] [--full] --mass (화학식 ... | -)\n"
                         "        compconv [...] (--to-wt | --to-mole) --sheet [--names | --no-names]\n"
                         "\n"
                         "혼합물 조성을 몰분율과 wt% 사이에서 변환합니다. 원소 표는 작업 폴더(--table을\n"
                         "주면 그 폴더)의 file1.txt(원소 기호)와 file2.txt(원자량)에서 읽고, --standard를\n"
                         "주면 내장된 표준 원자량 표를 사용합니다. 명령 형식은 성분을 화학식으로 받고,\n"
                         "CSV나 TSV 표(--sheet)도 변환합니다. 변환 방향을 주지 않으면 메뉴의 선택과\n"
                         "변환할 원소를 표준 입력에서 읽습니다. 직접 입력해도 되고 파이프나 파일로\n"
                         "넣어도 됩니다. 예:\n"
                         "  printf '1\\n2\\nFe 0.5\\nNi\\n3\\n' | compconv\n"
                         "\n"
                         "스크립트에서는 --to-wt(몰분율을 wt%로)나 --to-mole(wt%를 몰분율로) 뒤에 조성을\n"
                         "대화에서 입력하듯 적습니다: 성분과 값을 번갈아 적고, 마지막 성분은 값 없이\n"
                         "적습니다(그 값은 나머지). 마지막 성분에도 값을 적으면 값의 합이 합계(1 또는\n"
                         "100)와 같아야 하고, 같지 않으면 --normalize를 줄 때만 비율대로 변환합니다.\n"
                         "같은 성분은 한 번만 적습니다. 성분은 화학식입니다(SiO2, Ca3(PO4)2, K4[Fe(CN)6],\n"
                         "CuSO4·5H2O, CuSO4*5H2O, Ni0.8Cr0.2). 수화물의 점은 마침표가 아니라 · 또는 *로\n"
                         "적습니다(앞뒤 빈칸과 ×도 됨). 개수에는 ½ ¼ ¾와 아래 첨자(H₂O)도 적을 수\n"
                         "있습니다. 원소가 하나인 화학식에서 둘째 자리가 0인 개수(K20, Fe203)는 글자 O를\n"
                         "숫자 0으로 잘못 적은 것으로 보고 거절합니다. 값 자리에 bal(balance, rest, rem)을\n"
                         "적으면 그 성분이 나머지가 됩니다.\n"
                         "몰질량은 원소가 처음 나오는 순서로 개수 × 원자량을 더한 값입니다.\n"
                         "답은 성분과 그 값을 탭으로 띄어 한 줄로 출력합니다. 적은 값은 0에서 합계\n"
                         "(1 또는 100) 사이여야 합니다. -를 주면 표준 입력의 줄마다 조성 하나를 읽어\n"
                         "한 줄씩 답하고(빈 줄에는 빈 줄), 변환하지 못한 줄에는 nan을 출력합니다. -와\n"
                         "--sheet는 입력과 같은 줄 끝(LF, CRLF, CR)과 인코딩(UTF-8, BOM이 있는 UTF-16)으로\n"
                         "답합니다.\n"
                         "  예: compconv --to-wt Fe 0.7 Cr 0.2 Ni\n"
                         "      compconv --standard --elements --to-mole SiO2 72 Na2O 14 CaO\n"
                         "      compconv --to-mole - < 조성.txt\n"
                         "      compconv --standard --to-mole --sheet < 합금.csv > 몰분율.csv\n"
                         "      compconv --standard --mass CuSO4·5H2O\n"
                         "\n"
                         "  --to-wt      몰분율을 wt%로 변환합니다.\n"
                         "  --to-mole    wt%를 몰분율로 변환합니다.\n"
                         "  --table 폴더 file1.txt와 file2.txt를 이 폴더에서 읽습니다(대화에서도).\n"
                         "  --standard   내장된 표준 원자량 표를 사용합니다(대화에서도): 84개 원소, IUPAC\n"
                         "               CIAAW 2021(Zr은 2024년 개정), 유효 숫자 다섯 자리 이하로 줄인 값,\n"
                         "               그리고 중수소 D와 삼중수소 T(원자 질량, D2O는 중수).\n"
                         "  --elements   결과를 성분 대신 원소마다 출력합니다(--to-mole은 원자 분율).\n"
                         "  --normalize  값을 모두 적은 조성(표에서는 bal이 없는 줄)의 합이 합계와 달라도\n"
                         "               값의 비율대로 변환합니다.\n"
                         "  --mass       변환 대신 화학식마다 몰질량(g/mol)을 \"화학식<탭>값\"으로 한 줄씩\n"
                         "               출력합니다. -를 주면 표준 입력의 줄마다 화학식 하나를 읽습니다.\n"
                         "  --sheet      표준 입력의 CSV나 TSV, 세미콜론 표(소수점은 쉼표)를 같은 모양의\n"
                         "               표로 변환합니다. 머리글은 성분이고 단위를 붙일 수 있으며\n"
                         "               (Cr (wt%), Rb [ppm], Fe at%, Ni_ppm) 값은 그 단위로 읽고 열마다\n"
                         "               반대쪽 단위로 출력합니다(ppm은 mol ppm으로). 첫 열은 시료 이름일\n"
                         "               수 있고, 비어 있는 칸과 <0.01, n.d.는 0, bal은 나머지입니다.\n"
                         "               Total 열은 합을 검사한 뒤 새 합계로 출력하고, LOI는 합에만\n"
                         "               넣으며, FeOT와 Fe2O3(T)는 전체 철입니다. 줄의 합은 적은 자릿수의\n"
                         "               반올림 안에서 합계와 같아야 합니다.\n"
                         "  --names      --sheet의 첫 열을 시료 이름으로 읽습니다.\n"
                         "  --no-names   --sheet의 첫 열을 성분으로 읽습니다.\n"
                         "  --full       값을 소수점 아래 여섯 자리 대신, 다시 읽어도 같은 값이 되는 가장\n"
                         "               짧은 십진수로 출력합니다.\n"
                         "  -h, --help   이 도움말을 보여 줍니다.\n"
                         "  --version    버전을 보여 줍니다.\n"
                         "옵션은 한 번씩만 적습니다. --table은 --table=폴더처럼 =로 붙여도 됩니다.\n"
                         "\n"
                         "종료 상태:\n"
                         "  0  3번을 선택함, 메뉴에서 입력이 끝남(명령 형식: 모든 조성을 변환함)\n"
                         "  1  원소 표를 읽지 못함, 변환 도중 입력이 끝남, 입력을 읽을 수 없음,\n"
                         "     출력할 수 없음(명령 형식: 변환하지 못한 조성이나 몰질량을 구하지 못한\n"
                         "     화학식이 있음)\n"
                         "  2  잘못된 인자\n"
                         "자세한 설명: " MANUAL_NOTE "\n";

// The face is chosen here alone: the dialogue with no direction, else the command form.
int run(int argc, char** argv)
{
    // With no arguments at all, the menu starts at once with the default table. No program name is
    // set and no arguments are parsed.
    if (argc < 2) return conversion_menu(standard_input());
    // The program name is set before any argument is judged, so help, version and argument faults
    // are reported under it.
    console_set_program("compconv");
    // Help and version end the run here with the status that answer_help_or_version returns,
    // before the remaining arguments are parsed.
    if (std::optional<int> answered = answer_help_or_version(argc, argv, "compconv", USAGE)) return *answered;
    CommandLine line;
    // A status from read_command_line means the arguments were refused; it is returned as is, and
    // line is not used.
    if (std::optional<int> wrong = read_command_line(argc, argv, line)) return *wrong;
    // With no direction and no --mass, options such as --table still reach the menu through
    // line.table. The menu is entered with the command line already read, not bare as in the argc
    // < 2 case.
    if (line.direction == nullptr && !line.mass) {
        // The name set above is cleared again, so the dialogue runs as the argc < 2 path does.
        console_set_program(nullptr);  // the dialogue, with its table chosen
        return conversion_menu(standard_input(), line.table);
    }
    // A direction or --mass leads here. argv goes along because line refers to its arguments by
    // index, as line.composition[t] is used in molar_mass_command.cpp.
    return conversion_command(argv, line, standard_input());
}

}  // namespace

// Every path through run returns instead of exiting, so console_end is reached after each one.
int main(int argc, char** argv)
{
    // console_init gets the raw arguments before run looks at them.
    console_init(argc, argv);
    // The status is held so that console_end runs before main returns it.
    int status = run(argc, argv);
    console_end();
    return status;
}
