// A whole boilcalc dialogue with the input as standard input.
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
    use_as_standard_input(data, size);
    boiling_dialogue();
    console_flush();
    return 0;
}
