// boilcalc: the boiling temperature of a substance at a given pressure.
#include "boiling_command.h"
#include "boiling_dialogue.h"
#include "console.h"

using namespace console;
using namespace boilcalc;

namespace {

// Usage text handed to answer_help_or_version together with the program name. It covers the
// synopsis of every command form, the equation forms with their coefficient lists, the pressure
// units, the options, the element table and the exit statuses 0, 1 and 2. Those statuses are what
// main passes on from the dialogue or the command form. MANUAL_NOTE is joined to the end by
// literal concatenation, so that macro must expand to a string literal. An option or form added to
// or changed in the command form is described to the user only through this text, so it has to be
// kept in step by hand.
constexpr char USAGE[] = "사용법: boilcalc [-h | --help | --version]\n"
                         "        boilcalc [식 옵션] [--full] p 계수...\n"
                         "        boilcalc [식 옵션] [--full] -\n"
                         "        boilcalc [식 옵션] [--full] --curve FROM TO N 계수...\n"
                         "        boilcalc [식 옵션] [--full] --at T 계수...\n"
                         "        boilcalc [식 옵션] [--full] --at -\n"
                         "        boilcalc [식 옵션] [--full] --at-curve FROM TO N 계수...\n"
                         "        boilcalc --element 원소 [원소 옵션] P\n"
                         "        boilcalc --element 원소 [원소 옵션] - | --curve FROM TO N\n"
                         "        boilcalc --element 원소 [원소 옵션] --at T | --at - | --at-curve F T N\n"
                         "        boilcalc --list-elements [--full] [--header]\n"
                         "\n"
                         "증기압 식을 T에 대해 풀어, 주어진 압력 p에서의 비등온도를 구합니다. 명령\n"
                         "형식은 자료집의 식을 실린 꼴(ln, log10, Antoine, DIPPR 101, Wagner), 압력 단위,\n"
                         "온도 단위(K, °C) 그대로 받고, --curve로 비등온도 곡선을, --at으로 온도 T에서의\n"
                         "증기압을 출력합니다. 인자가 없으면 대화의 식 ln p = -A/T + B ln T + C (p: atm,\n"
                         "T: K)의 p, A, B, C 네 숫자를 묻고 답을 표준 입력에서 읽습니다. 직접 입력해도\n"
                         "되고 파이프로 넣어도 됩니다. 예:\n"
                         "  echo 1 4000 1.5 -8 | boilcalc\n"
                         "결과가 화면에 나오면 키 하나를 누를 때까지 기다립니다.\n"
                         "\n"
                         "스크립트에서는 압력과 계수를 인자로 주면 비등온도만 한 줄로 씁니다. -를 주면\n"
                         "표준 입력의 줄마다 압력과 계수를 읽어 한 줄씩 답하고, 답이 없는 줄은 nan으로,\n"
                         "빈 줄은 빈 줄로 씁니다. 줄 끝(LF, CRLF, CR)과 인코딩(UTF-8, BOM이 있는 UTF-16)은\n"
                         "입력대로 씁니다.\n"
                         "  예: boilcalc 1 4000 1.5 -8\n"
                         "      printf '%s 4000 1.5 -8\\n' 0.01 0.1 1 | boilcalc -\n"
                         "      boilcalc --form log10 1atm 4.911 -9701\n"
                         "      boilcalc --form log10 --curve 1e-4 1 20 4.911 -9701\n"
                         "      boilcalc --form log10 --at 1500 4.911 -9701\n"
                         "\n"
                         "금속 원소 65개의 증기압 표가 들어 있습니다. 원소 기호를 적으면 녹는점까지는\n"
                         "고체 선, 그 위는 액체 선으로 답합니다. 표는 298 K부터 원소마다 정한 온도까지\n"
                         "맞고 압력의 오차는 약 5 %입니다. 출처: C. B. Alcock, V. P. Itkin,\n"
                         "M. K. Horrigan, Canadian Metallurgical Quarterly 23, 309-313 (1984).\n"
                         "  예: boilcalc --element Fe 1Pa                 증기압이 1 Pa인 온도\n"
                         "      boilcalc --element Zn --at 700 --answer Pa  700 K의 증기압(Pa)\n"
                         "      boilcalc --list-elements                    표의 원소와 선\n"
                         "\n"
                         "식 옵션: 자료집에 실린 식과 계수를 그대로 적습니다.\n"
                         "  --form ln        ln p = -A/T + B ln T + C, 계수 A B C (기본)\n"
                         "  --form log10     log10 p = A + B/T + C log10 T + D T/1000, 계수 A B [C [D]]\n"
                         "  --form antoine   log10 p = A - B/(T + C), 계수 A B C\n"
                         "  --form dippr101  ln p = A + B/T + C ln T + D T^E, 계수 A B [C [D E]]\n"
                         "  --form wagner    ln(p/pc) = (Tc/T)(a τ + b τ^1.5 + c τ^2.5 + d τ^5),\n"
                         "                   τ = 1 - T/Tc, 계수 Tc pc a b c d (pc에 단위를 붙여도 됨)\n"
                         "  --form wagner36  wagner와 같되 끝의 두 항이 c τ^3 + d τ^6\n"
                         "  --form antoine-ln  ln p = A - B/(T + C), 계수 A B C\n"
                         "  --unit U         식의 압력 단위: atm(기본), Pa, hPa, kPa, MPa, bar, mbar,\n"
                         "                   Torr, mmHg, psi. 압력에는 단위를 빈칸 없이 붙여도 됩니다\n"
                         "                   (1atm, 760Torr). 단위는 대소문자를 가립니다.\n"
                         "  --celsius        식의 온도가 °C입니다(T = t + 273.15). 답도 °C로 씁니다.\n"
                         "  --answer UNIT    답의 단위만 바꿉니다: 온도는 K 또는 C, 압력은 --unit의\n"
                         "                   단위. 식의 온도가 °C이면 --celsius, 답만 °C이면 --answer C.\n"
                         "  --curve FROM TO N  압력 대신: FROM에서 TO까지 로그 눈금에서 간격이 같은 N개\n"
                         "                   압력(2 ≤ N ≤ 1000000)에서 한 줄에 \"p<탭>T\"씩 씁니다. p는\n"
                         "                   FROM의 단위로, 처음과 끝은 적은 그대로, 사이는 유효 숫자\n"
                         "                   여섯 자리로 씁니다.\n"
                         "  --range TMIN TMAX  식이 맞는 온도 범위(식의 온도 단위). 찾은 비등온도가 그\n"
                         "                   밖이면 답하지 않고 상태 1로 끝납니다(-와 --curve에서는 nan).\n"
                         "  --at T           압력 대신: 온도 T에서의 증기압을 유효 숫자 여섯 자리로\n"
                         "                   씁니다. --at -는 표준 입력의 줄마다 \"T 계수...\"를 읽습니다.\n"
                         "  --at-curve FROM TO N  온도 FROM에서 TO까지 간격이 같은 N개 온도에서 한 줄에\n"
                         "                   \"T<탭>p\"씩 씁니다.\n"
                         "  --element 원소   식과 계수 대신 표의 원소(대소문자를 가림). --form, --range,\n"
                         "                   계수와 함께 쓰지 않습니다. 표의 범위 밖은 답하지 않습니다.\n"
                         "  --list-elements  표를 씁니다: 원소 기호, solid/liquid, 범위(K), 녹는점,\n"
                         "                   1 Pa와 1 kPa의 온도(범위 밖이면 빈 칸), 탭으로 나눔.\n"
                         "  --header         --curve, --at-curve의 첫 줄에 열의 이름과 단위를 씁니다\n"
                         "                   (p/atm<탭>T/K). --list-elements에는 열의 이름을 씁니다.\n"
                         "원소 옵션: --unit U(적은 압력의 단위), --celsius(온도를 °C로 적고 씀),\n"
                         "--answer UNIT, --full.\n"
                         "\n"
                         "  --full       값을 소수점 아래 여섯 자리(압력은 유효 숫자 여섯 자리) 대신,\n"
                         "               다시 읽어도 같은 값이 되는 가장 짧은 십진수로 씁니다.\n"
                         "  -h, --help   이 도움말을 보여 줍니다.\n"
                         "  --version    버전을 보여 줍니다.\n"
                         "옵션은 한 번씩만 적습니다. 값이 하나인 옵션은 --form=log10처럼 =로 붙여도\n"
                         "됩니다. 식의 꼴은 대소문자를 가리지 않습니다. 입력 맨 앞의 UTF-8 BOM은\n"
                         "건너뜁니다.\n"
                         "\n"
                         "종료 상태:\n"
                         "  0  비등온도를 구함(명령 형식: 모든 줄과 점에 답함)\n"
                         "  1  비등온도(--at이면 증기압)가 없거나 --range 또는 표의 범위 밖인 경우가\n"
                         "     있음, 네 숫자를 받기 전에 입력이 끝남, 입력을 읽을 수 없음, 출력할 수 없음\n"
                         "  2  잘못된 인자\n"
                         "자세한 설명: " MANUAL_NOTE "\n";

}  // namespace

// The exit status comes from whichever face runs. With no arguments that is the dialogue.
// Otherwise it is the help or version answer, or failing that the command form. Both branches fall
// through to console_end, and main returns the status only after that call, so the console is
// initialised before and ended after either face.
int main(int argc, char** argv)
{
    // console_init receives argc and argv before either face or any other console call runs.
    console_init(argc, argv);
    int status = 0;
    // argc counts the program name, so argc < 2 means no arguments at all. The dialogue then reads
    // p, A, B and C from standard input, typed or piped, and its status becomes the exit status.
    if (argc < 2) {
        status = boiling_dialogue(standard_input());
    } else {
        // The program name is set only on the command path; the dialogue branch never calls
        // console_set_program.
        console_set_program("boilcalc");
        // An engaged optional means the arguments asked for help or the version and were answered,
        // and its value is the exit status. Only an empty one lets the arguments reach
        // boiling_command, which is also given standard input for the forms that read lines from
        // it.
        std::optional<int> answered = answer_help_or_version(argc, argv, "boilcalc", USAGE);
        status = answered ? *answered : boiling_command(argc, argv, standard_input());
    }
    // Reached on both paths, so an early return from main between the branch and here would skip
    // it.
    console_end();
    return status;
}
