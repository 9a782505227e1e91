// boilcalc: the boiling temperature of a substance at a given pressure.
#include "boiling_dialogue.h"
#include "console.h"

int main()
{
    console_init();
    int status = boiling_dialogue(standard_input());
    console_flush();
    return status;
}
