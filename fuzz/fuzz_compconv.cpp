// A whole compconv dialogue with the input as its answers, on a small table with a zero
// weight and a duplicate symbol.
#include <cstring>

#include <unistd.h>

#include "console.h"
#include "conversion_menu.h"
#include "fuzz_support.h"

namespace {

void write_text_file(const char* name, const char* text)
{
    write_whole_file(name, reinterpret_cast<const std::uint8_t*>(text), std::strlen(text));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    detach_from_terminal();
    console_init();
    enter_temporary_directory();
    write_text_file("file1.txt", "Fe\nNi\nC\nAl\nCu\nZz\nFe\n");
    write_text_file("file2.txt", "55.845\n58.6934\n12.011\n26.98\n63.55\n0\n55.85\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    InputReader answers;
    int fd = open_answers(answers, data, size);
    conversion_menu(answers);
    console_flush();
    close(fd);
    return 0;
}
