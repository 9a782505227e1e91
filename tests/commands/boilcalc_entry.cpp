// boilcalc's main for a command line that is no --help or --version: the dialogue without
// arguments, else the command form.
#include <gtest/gtest.h>

#include "boiling_command.h"
#include "boiling_dialogue.h"
#include "command_runner.h"

using namespace console;
using namespace boilcalc;

int command_entry(Program program, int argc, char** argv, InputReader& input)
{
    if (program != Program::boilcalc) {
        ADD_FAILURE() << "this binary links boilcalc's library alone; compconv's rows go to compconv_command_tests";
        return -1;
    }
    if (argc < 2) return boiling_dialogue(input);
    console_set_program("boilcalc");
    return boiling_command(argc, argv, input);
}

Program tested_program()
{
    return Program::boilcalc;
}
