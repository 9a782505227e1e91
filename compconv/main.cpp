// compconv: a mixture's composition between mole fractions and weight percent.
#include "console.h"
#include "conversion_menu.h"

int main()
{
    console_init();
    int status = conversion_menu(standard_input());
    console_flush();
    return status;
}
