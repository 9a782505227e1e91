// The conversion menu.
#include "conversion_menu.h"

#include "composition.h"
#include "console.h"
#include "element_table.h"

namespace {

// Says why the table could not be loaded, or warns about what was left out of it.
// Returns false where the program cannot go on.
bool report_load(const LoadReport& report, const ElementTable& table)
{
    switch (report.status) {
    case LoadStatus::symbols_unopened:
        console_error("file1.txt (원소 기호 파일)을 열 수 없습니다. 이 파일은 작업 폴더"
                      "(프로그램을 시작한 폴더)에서 찾습니다.\n");
        return false;
    case LoadStatus::weights_unopened:
        console_error("file2.txt (원자량 파일)을 열 수 없습니다. 이 파일은 작업 폴더"
                      "(프로그램을 시작한 폴더)에서 찾습니다.\n");
        return false;
    case LoadStatus::weight_unreadable: {
        char shown[16];
        describe_symbol(table.symbols[report.failed_index], shown, sizeof shown);
        console_error("file2.txt 에서 %d번째 원소 %s 의 원자량을 읽을 수 없습니다 (숫자가 모자라거나 "
                      "숫자가 아닌 것이 있습니다).\n",
                      report.failed_index + 1, shown);
        return false;
    }
    case LoadStatus::loaded:
        break;
    }
    if (report.symbols_found > MAX_ELEMENTS) {
        console_error("경고: file1.txt 에 원소 기호가 %lld개 있습니다. 앞의 %d개만 씁니다.\n",
                      report.symbols_found, MAX_ELEMENTS);
    } else if (report.symbols_found == 0) {
        console_error("경고: file1.txt 에 원소 기호가 하나도 없습니다.\n");
    }
    return true;
}

}  // namespace

int conversion_menu()
{
    ElementTable table;
    if (!report_load(load_element_table(table), table)) return 1;

    print_banner("몰분율 - wt% 변환프로그램");
    InputReader& input = standard_input();
    for (;;) {
        console_printf("\n1. 몰분율을 wt%%로\n");
        console_printf("2. wt%%를 몰분율로\n");
        console_printf("3. 프로그램 종료\n");
        console_printf("\n선택하세요 : ");
        discard_pending_input(input);
        int choice = 0;
        ReadStatus status = read_int(input, choice);
        if (status == ReadStatus::end) {
            console_text("\n");
            return 0;
        }
        if (status != ReadStatus::ok) continue;
        bool went_on = true;
        if (choice == 1) {
            went_on = mole_to_wt_percent(table);
        } else if (choice == 2) {
            went_on = wt_percent_to_mole(table);
        } else if (choice == 3) {
            return 0;
        }
        if (!went_on) {
            console_text("\n");
            console_error("입력이 끝나 변환을 마치지 못했습니다.\n");
            return 1;
        }
    }
}
