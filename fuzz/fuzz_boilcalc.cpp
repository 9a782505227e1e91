// A whole boilcalc dialogue with the input as its answers.
#include <unistd.h>

#include "boiling_dialogue.h"
#include "console.h"
#include "fuzz_support.h"

using namespace console;
using namespace boilcalc;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    detach_from_terminal();
    console_init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    InputReader answers;
    int fd = open_answers(answers, data, size);
    boiling_dialogue(answers);
    console_flush();
    close(fd);
    return 0;
}
