// boilcalc's lines form on the input as its standard input: the first byte chooses the
// form (ln, log10, antoine in mmHg and °C, dippr101 in Pa), with --full or without.
#include <unistd.h>

#include "boiling_command.h"
#include "console.h"
#include "fuzz_support.h"

using namespace console;
using namespace boilcalc;

namespace {

// These names are writable char arrays because the argv arrays below hold char*, as a main's argv
// does; each lives for the whole process, so the pointers stay good across runs.
char boilcalc_name[] = "boilcalc";
char lines[] = "-";
char full[] = "--full";
char form[] = "--form";
char unit[] = "--unit";
char celsius[] = "--celsius";
char log10_name[] = "log10";
char antoine[] = "antoine";
char dippr101[] = "dippr101";
char mmHg[] = "mmHg";
char pascal[] = "Pa";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    detach_from_terminal();
    console_init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no first byte to choose a form, so it is skipped.
    if (size == 0) return 0;
    InputReader input;
    // The bytes after the chooser are standard input; a first byte of 7, for example, gives 7 % 5
    // = 2, the antoine form in mmHg and °C.
    int fd = open_answers(input, data + 1, size - 1);
    switch (data[0] % 5) {
    case 0: {
        char* argv[] = {boilcalc_name, lines, nullptr};
        // Each argc counts the entries before the closing nullptr.
        boiling_command(2, argv, input);
        break;
    }
    case 1: {
        char* argv[] = {boilcalc_name, form, log10_name, lines, nullptr};
        boiling_command(4, argv, input);
        break;
    }
    case 2: {
        char* argv[] = {boilcalc_name, form, antoine, unit, mmHg, celsius, lines, nullptr};
        boiling_command(7, argv, input);
        break;
    }
    case 3: {
        char* argv[] = {boilcalc_name, form, dippr101, unit, pascal, lines, nullptr};
        boiling_command(6, argv, input);
        break;
    }
    default: {
        char* argv[] = {boilcalc_name, full, form, dippr101, lines, nullptr};
        boiling_command(5, argv, input);
        break;
    }
    }
    console_flush();
    // This runs after the flush, so the next input starts with no program set, as after
    // LLVMFuzzerInitialize.
    console_set_program(nullptr);
    // Each run opens a fresh descriptor through open_answers, so this one is closed here.
    close(fd);
    return 0;
}
