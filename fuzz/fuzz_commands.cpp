// The lines forms of both commands on the input as their standard input: the first byte
// chooses boilcalc - (in the ln form, or log10, antoine in mmHg and °C, dippr101 in Pa),
// compconv --to-wt -, compconv --to-mole --elements -, or compconv's --sheet in either
// direction, on a small table with a zero weight and a duplicate symbol.
#include <unistd.h>

#include "boiling_command.h"
#include "console.h"
#include "conversion_command.h"
#include "fuzz_support.h"

namespace {

char boilcalc_name[] = "boilcalc";
char compconv_name[] = "compconv";
char lines[] = "-";
char to_wt[] = "--to-wt";
char to_mole[] = "--to-mole";
char form[] = "--form";
char unit[] = "--unit";
char celsius[] = "--celsius";
char log10_name[] = "log10";
char antoine[] = "antoine";
char dippr101[] = "dippr101";
char mmHg[] = "mmHg";
char pascal[] = "Pa";
char elements[] = "--elements";
char sheet[] = "--sheet";

// compconv on its arguments, as its main runs the command form.
void run_compconv(int argc, char** argv, InputReader& input)
{
    CommandLine line;
    if (read_command_line(argc, argv, line)) return;
    conversion_command(argv, line, input);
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
    switch (data[0] % 8) {
    case 0: {
        char* argv[] = {boilcalc_name, lines, nullptr};
        boiling_command(2, argv, input);
        break;
    }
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
        char* argv[] = {boilcalc_name, form, log10_name, lines, nullptr};
        boiling_command(4, argv, input);
        break;
    }
    case 6: {
        char* argv[] = {boilcalc_name, form, antoine, unit, mmHg, celsius, lines, nullptr};
        boiling_command(7, argv, input);
        break;
    }
    default: {
        char* argv[] = {boilcalc_name, form, dippr101, unit, pascal, lines, nullptr};
        boiling_command(6, argv, input);
        break;
    }
    }
    console_flush();
    close(fd);
    return 0;
}
