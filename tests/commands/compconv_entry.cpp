// compconv's main for a command line that is no --help or --version: the command form, or
// the dialogue where no direction is given.
#include <gtest/gtest.h>

#include <optional>

#include "command_line.h"
#include "command_runner.h"
#include "conversion_command.h"
#include "conversion_menu.h"

using namespace console;
using namespace compconv;

int command_entry(Program program, int argc, char** argv, InputReader& input)
{
    if (program != Program::compconv) {
        ADD_FAILURE() << "this binary links compconv's library alone; boilcalc's rows go to boilcalc_command_tests";
        return -1;
    }
    if (argc < 2) return conversion_menu(input);
    console_set_program("compconv");
    CommandLine line;
    if (std::optional<int> wrong = read_command_line(argc, argv, line)) return *wrong;
    if (line.direction == nullptr && !line.mass) {
        console_set_program(nullptr);
        return conversion_menu(input, line.table);
    }
    return conversion_command(argv, line, input);
}

Program tested_program()
{
    return Program::compconv;
}
