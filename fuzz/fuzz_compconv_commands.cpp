// compconv's command forms that read standard input, on the input as that: the first byte
// chooses the lines of compositions (--to-wt -, --to-mole --elements -), a spreadsheet's
// table (--sheet, either way, one with --normalize and --full), or the formulas of --mass -,
// on a small table with a zero weight and a duplicate symbol.
#include <unistd.h>

#include "command_line.h"
#include "console.h"
#include "conversion_command.h"
#include "fuzz_support.h"

using namespace console;
using namespace compconv;

namespace {

char compconv_name[] = "compconv";
char lines[] = "-";
char to_wt[] = "--to-wt";
char to_mole[] = "--to-mole";
char elements[] = "--elements";
char sheet[] = "--sheet";
char normalize[] = "--normalize";
char full[] = "--full";
char mass[] = "--mass";

// compconv on its arguments, as its main runs the command form.
void run_compconv(int argc, char** argv, InputReader& input)
{
    console_set_program("compconv");
    CommandLine line;
    if (!read_command_line(argc, argv, line)) conversion_command(argv, line, input);
    console_flush();
    console_set_program(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    start_with_small_table();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    InputReader input;
    int fd = open_answers(input, data + 1, size - 1);
    switch (data[0] % 6) {
    case 1: {
        char* argv[] = {compconv_name, to_wt, lines, nullptr};
        run_compconv(3, argv, input);
        break;
    }
    case 2: {
        char* argv[] = {compconv_name, to_mole, elements, lines, nullptr};
        run_compconv(4, argv, input);
        break;
    }
    case 3: {
        char* argv[] = {compconv_name, to_wt, sheet, nullptr};
        run_compconv(3, argv, input);
        break;
    }
    case 4: {
        char* argv[] = {compconv_name, to_mole, elements, sheet, nullptr};
        run_compconv(4, argv, input);
        break;
    }
    case 5: {
        char* argv[] = {compconv_name, mass, lines, nullptr};
        run_compconv(3, argv, input);
        break;
    }
    default: {
        char* argv[] = {compconv_name, full, normalize, to_mole, sheet, nullptr};
        run_compconv(5, argv, input);
        break;
    }
    }
    close(fd);
    return 0;
}
