// A whole compconv dialogue with the input as its answers, on a small table with a zero
// weight and a duplicate symbol.
#include <unistd.h>

#include "console.h"
#include "conversion_menu.h"
#include "fuzz_support.h"

using namespace console;
using namespace compconv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    start_with_small_table();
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
