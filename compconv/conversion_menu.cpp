// The conversion menu.
#include "conversion_menu.h"

#include "conversion_dialogue.h"
#include "console.h"
#include "element_table.h"

namespace {

// Where both table files are looked for, and where the sample table is.
void explain_table_files()
{
    console_error("file1.txt와 file2.txt는 프로그램을 시작한 폴더에 있어야 합니다. 두 파일이\n"
                  "그 폴더에 있는지, 폴더가 아니라 읽을 수 있는 파일인지 확인하고 다시 실행하세요.\n"
                  "예시 원소 표를 쓰려면 이 폴더에서 실행하거나 두 파일을 복사하세요:\n  %s\n",
                  CHEMTOOLS_EXAMPLES_DIR);
}

// Says why the table could not be loaded, or warns about what was left out of it.
// Returns false where the program cannot go on.
bool report_load(const LoadReport& report)
{
    switch (report.status) {
    case LoadStatus::symbols_unreadable:
        console_error("원소 기호 파일 file1.txt를 열거나 읽을 수 없습니다.\n");
        explain_table_files();
        return false;
    case LoadStatus::weights_unreadable:
        console_error("원자량 파일 file2.txt를 열거나 읽을 수 없습니다.\n");
        explain_table_files();
        return false;
    case LoadStatus::weight_invalid: {
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(report.failed_symbol, shown);
        console_error("file2.txt의 %d번째 원자량이 없거나 숫자가 아닙니다(소수점은 '.').\n"
                      "file1.txt의 %d번째 원소 기호: %s\n"
                      "file2.txt에 원자량을 file1.txt의 원소 기호와 같은 순서로 하나씩, 빈칸이나\n"
                      "줄바꿈으로 띄어 적고 다시 실행하세요.\n",
                      report.failed_index + 1, report.failed_index + 1, shown);
        return false;
    }
    case LoadStatus::loaded:
        break;
    }
    if (report.symbols_found > MAX_ELEMENTS) {
        console_error("경고: file1.txt에 원소 기호가 %lld개 있어 앞의 %d개만 사용합니다.\n"
                      "변환할 원소 기호가 앞의 %d개 안에 있는지 확인하세요.\n",
                      report.symbols_found, MAX_ELEMENTS, MAX_ELEMENTS);
    } else if (report.symbols_found == 0) {
        console_error("경고: file1.txt에 원소 기호가 하나도 없어 어떤 원소도 변환할 수 없습니다.\n"
                      "file1.txt에 원소 기호를, file2.txt에 원자량을 같은 순서로 적으세요.\n");
    }
    return true;
}

}  // namespace

int conversion_menu(InputReader& input)
{
    ElementTable table;
    if (!report_load(load_element_table(table))) return 1;

    print_banner("몰분율 - wt% 변환프로그램");
    for (;;) {
        console_printf("\n1. 몰분율을 wt%%로\n");
        console_printf("2. wt%%를 몰분율로\n");
        console_printf("3. 프로그램 종료\n");
        console_printf("\n선택하세요 : ");
        discard_pending_input(input);
        int choice = 0;
        // An answer that begins with an integer selects it, whatever follows.
        ReadStatus status = read_leading_int(input, choice);
        if (input_over(status)) {
            console_text("\n");
            if (status == ReadStatus::end) return 0;
            console_error("입력을 읽을 수 없어 프로그램을 끝냅니다. 입력으로 준 파일이나 파이프를\n"
                          "확인하고 다시 실행하세요.\n");
            return 1;
        }
        if (status != ReadStatus::ok) continue;
        ConversionEnd end = ConversionEnd::reported;
        if (choice == 1) {
            end = mole_to_wt_percent(input, table);
        } else if (choice == 2) {
            end = wt_percent_to_mole(input, table);
        } else if (choice == 3) {
            return 0;
        }
        switch (end) {
        case ConversionEnd::reported:
        case ConversionEnd::refused:
            break;
        case ConversionEnd::input_over:
            console_text("\n");
            console_error("입력이 끝나 변환을 마치지 못했습니다. 다시 실행해 원소의 개수만큼 원소를\n"
                          "모두 입력하세요.\n");
            return 1;
        }
    }
}
