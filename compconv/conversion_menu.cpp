// The conversion menu.
#include "conversion_menu.h"

#include "conversion_dialogue.h"
#include "console.h"
#include "element_table.h"
#include "table_report.h"

namespace compconv {
using namespace console;

// The table is loaded before anything is printed, and a failed load returns 1. The loop ends only
// on choice 3 or on input that is over.
int conversion_menu(InputReader& input, const TableChoice& table_choice)
{
    ElementTable table;
    if (!load_chosen_table(table, table_choice)) return 1;

    print_banner("몰분율 - wt% 변환프로그램");
    for (;;) {
        console_text("\n1. 몰분율을 wt%로\n"
                     "2. wt%를 몰분율로\n"
                     "3. 프로그램 종료\n"
                     "\n선택하세요 : ");
        // Whatever the input still holds is dropped before the answer is read.
        discard_pending_input(input);
        int choice = 0;
        // An answer that begins with an integer selects it, whatever follows.
        ReadStatus status = read_leading_int(input, choice);
        // End of input returns 0, as a normal finish. A read failure returns 1, and so does UTF-16
        // input, which was already reported where it was read.
        if (input_over(status)) {
            console_text("\n");
            if (status == ReadStatus::end) return 0;
            // UTF-16 has been refused where it was read, in its own words.
            if (input_refused_utf16(input)) return 1;
            console_error("입력을 읽을 수 없어 프로그램을 끝냅니다. 입력으로 준 파일이나 파이프를\n"
                          "확인하고 다시 실행하세요.\n");
            return 1;
        }
        // An answer with no leading integer redraws the menu. An integer other than 1, 2 or 3
        // leaves end as reported and redraws the menu too.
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
        case ConversionEnd::refused: break;
        // Input that ends inside a conversion stops the program with 1, after saying whether the
        // input failed or simply ended.
        case ConversionEnd::input_over:
            console_text("\n");
            if (input_refused_utf16(input)) {
                // said where it was refused
            } else if (input_failed(input)) {
                console_error("입력을 읽을 수 없어 변환을 마치지 못했습니다. 입력으로 준 파일이나\n"
                              "파이프를 확인하고 다시 실행하세요.\n");
            } else {
                console_error("입력이 끝나 변환을 마치지 못했습니다. 다시 실행해 원소의 개수만큼 원소를\n"
                              "모두 입력하세요.\n");
            }
            return 1;
        }
    }
}

int conversion_menu(InputReader& input, const char* table_directory)
{
    // A given directory is passed as a table choice with false as its second field.
    return conversion_menu(input, TableChoice{table_directory, false});
}

int conversion_menu(InputReader& input)
{
    // With no directory, the null choice is passed on.
    return conversion_menu(input, nullptr);
}

}  // namespace compconv
