// boilcalc's main for a command line that is no --help or --version.
#include <gtest/gtest.h>

#include "boiling_command.h"
#include "command_runner.h"

int command_entry(Program program, int argc, char** argv, InputReader& input)
{
    if (program != Program::boilcalc) {
        ADD_FAILURE() << "this binary links boilcalc's library alone; compconv's rows go to compconv_command_tests";
        return -1;
    }
    console_set_program("boilcalc");
    return boiling_command(argc, argv, input);
}
