// What compconv says about its element table.
#include "table_report.h"

#include <cstdio>

#include "console.h"

namespace compconv {
using namespace console;

namespace {

// True where the sample table was installed where the program says it is: a program run
// from its build tree names no folder that does not exist. On Windows the folder is the
// program's own, named in words.
bool examples_installed()
{
#ifdef _WIN32
    return true;
#else
    char path[4096];
    int n = std::snprintf(path, sizeof path, "%s/file1.txt", CHEMTOOLS_EXAMPLES_DIR);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof path) return false;
    InputReader reader;
    if (!reader_open_file(reader, path)) return false;
    reader_close_file(reader);
    return true;
#endif
}

// Where both table files are looked for, and where the sample table is.
void explain_table_files(const char* directory)
{
    if (directory != nullptr) {
        console_error("file1.txt와 file2.txt는 --table로 준 폴더에 있어야 합니다. 두 파일이\n"
                      "그 폴더에 있고 읽을 수 있는 일반 파일인지 확인한 뒤 다시 실행하세요.\n");
    } else {
        console_error("file1.txt와 file2.txt는 작업 폴더에 있어야 합니다. 두 파일이\n"
                      "그 폴더에 있고 읽을 수 있는 일반 파일인지 확인한 뒤 다시 실행하세요.\n");
    }
    console_error("다른 원소 표는 --table 폴더나 --standard(내장된 표준 원자량 표)로 고르세요.\n");
    if (directory == nullptr && examples_installed()) {
#ifdef _WIN32
        console_error("예시 원소 표는 %s에 있습니다. 그 폴더에서 실행하거나\n"
                      "두 파일을 작업 폴더로 복사하세요.\n",
                      CHEMTOOLS_EXAMPLES_DIR);
#else
        console_error("예시 원소 표는 아래 폴더에 있습니다. 그 폴더에서 실행하거나 두 파일을\n"
                      "작업 폴더로 복사하세요.\n  %s\n",
                      CHEMTOOLS_EXAMPLES_DIR);
#endif
    }
}

// Says why the table could not be loaded, or warns about what was left out of it, the
// first line of each message after prefix. Returns false where the program cannot go on.
bool report_load(const LoadReport& report, const char* directory, const char* prefix)
{
    switch (report.status) {
    case LoadStatus::symbols_unreadable:
        console_error("%s원소 기호 파일 file1.txt를 열거나 읽을 수 없습니다.\n", prefix);
        explain_table_files(directory);
        return false;
    case LoadStatus::symbols_utf16:
    case LoadStatus::weights_utf16: {
        const char* file = report.status == LoadStatus::symbols_utf16 ? "file1.txt" : "file2.txt";
        console_error("%s%s는 UTF-16으로 저장되어 있어 읽을 수 없습니다.\n"
                      "%s를 UTF-8로 저장한 뒤 다시 실행하세요.\n",
                      prefix, file, file);
        return false;
    }
    case LoadStatus::weights_unreadable:
        console_error("%s원자량 파일 file2.txt를 열거나 읽을 수 없습니다.\n", prefix);
        explain_table_files(directory);
        return false;
    case LoadStatus::weight_invalid: {
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(report.failed_symbol, shown);
        console_error("%sfile2.txt의 %d번째 원자량이 없거나 숫자가 아닙니다(소수점은 '.').\n"
                      "file1.txt의 %d번째 원소 기호: %s\n",
                      prefix, report.failed_index + 1, report.failed_index + 1, shown);
        if (report.failed_weight.length > 0) {
            describe_token(report.failed_weight, shown);
            console_error("file2.txt에서 읽은 값: %s\n", shown);
        }
        console_error("file2.txt에 원자량을 file1.txt의 원소 기호와 같은 순서로 하나씩, 빈칸이나\n"
                      "줄바꿈으로 띄어 적고 다시 실행하세요.\n");
        return false;
    }
    case LoadStatus::no_symbols:
        console_error("%sfile1.txt에 원소 기호가 하나도 없어 어떤 원소도 변환할 수 없습니다.\n"
                      "file1.txt에 원소 기호를, file2.txt에 원자량을 같은 순서로 적고 다시 실행하세요.\n",
                      prefix);
        return false;
    case LoadStatus::loaded: break;
    }
    for (int i = 0; i < report.cut_count; ++i) {
        char typed[TOKEN_SHOWN_SIZE];
        char read[TOKEN_SHOWN_SIZE];
        describe_token(report.cut_tokens[i], typed);
        describe_token(symbol_token(make_element_symbol(report.cut_tokens[i])), read);
        console_error("%s경고: file1.txt의 원소 기호가 너무 길어 앞부분만 읽습니다:\n  %s → %s\n", prefix, typed, read);
        // The dialogue refuses two bytes that end inside a character, so such an entry is
        // found nowhere.
        if (cuts_a_character(report.cut_tokens[i], 2)) {
            console_error("앞부분이 글자 중간에서 끊겨 이 항목은 대화에서도 명령 형식에서도\n"
                          "찾지 않습니다.\n");
        } else {
            console_error("명령 형식에서는 이 항목을 찾지 않습니다. 대화에서 찾는 원소 기호: %s\n", read);
        }
        console_error("file1.txt에는 원소 이름 대신 원소 기호만 적으세요.\n");
    }
    if (report.symbols_found > MAX_ELEMENTS) {
        // A count too long for one line of 80 columns goes on a line with the rest.
        char first[160];
        std::snprintf(first, sizeof first, "%s경고: file1.txt에 원소 기호가 %lld개 있어 앞의 %d개만 사용합니다.",
                      prefix, report.symbols_found, MAX_ELEMENTS);
        if (display_width(first) <= 80) {
            console_error("%s\n", first);
        } else {
            console_error("%s경고: file1.txt에 원소 기호가 %lld개 있어\n앞의 %d개만 사용합니다.\n", prefix,
                          report.symbols_found, MAX_ELEMENTS);
        }
        console_error("변환할 원소 기호가 앞의 %d개 안에 있는지 확인하세요.\n", MAX_ELEMENTS);
    }
    return true;
}

}  // namespace

bool load_and_report_table(ElementTable& table, const char* directory, const char* prefix)
{
    return report_load(load_element_table(table, directory), directory, prefix);
}

bool load_chosen_table(ElementTable& table, const TableChoice& choice, const char* prefix)
{
    if (!choice.standard) return load_and_report_table(table, choice.directory, prefix);
    load_standard_table(table);
    return true;
}

}  // namespace compconv
