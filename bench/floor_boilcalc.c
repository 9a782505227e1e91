/* The floor for one boilcalc run: the same input read and the same bytes written, with
   stdio and nothing else (no locale, no key wait, no checks). */
#include <math.h>
#include <stdio.h>

int main(void)
{
    double p, A, B, C, T = 1000.0, f;
    fputs("////////////////////////////////////////////////////////////////\n"
          "///////////////////  \xeb\xb9\x84\xeb\x93\xb1\xec\x98\xa8\xeb\x8f\x84 \xea\xb3\x84\xec\x82\xb0 "
          "\xed\x94\x84\xeb\xa1\x9c\xea\xb7\xb8\xeb\x9e\xa8  ///////////////////\n"
          "/////////////////////////////////////////////////  Zavrel Omdask\n"
          "////////////////////////////////////////////////////////////////\n"
          "\nlnp(atm) = -A/T + BlnT + C\n\n"
          "p, A, B, C \xeb\xa5\xbc \xec\x9e\x85\xeb\xa0\xa5\xed\x95\x98\xec\x84\xb8\xec\x9a\x94 : ",
          stdout);
    if (scanf("%lf%lf%lf%lf", &p, &A, &B, &C) != 4) return 1;
    do {
        f = (B * log(T) + -A / T) + C - log(p);
        T = T - f / ((B / 2.302585092994046) / T + (A / T) / T);
    } while (!(-1e-10 < f && f < 1e-10));
    printf("\xeb\xb9\x84\xeb\x93\xb1\xec\x98\xa8\xeb\x8f\x84 : %.6f\n", T);
    return 0;
}
