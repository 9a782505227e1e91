// A whole boilcalc dialogue with the input as standard input.
#include <unistd.h>

#include "boiling_dialogue.h"
#include "console.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    detach_from_terminal();
    console_init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int fd = descriptor_holding(data, size);
    dup2(fd, STDIN_FILENO);
    close(fd);
    reader_open(standard_input(), STDIN_FILENO);
    boiling_dialogue();
    console_flush();
    return 0;
}
