/* The floor for boilcalc's lines form: the same lines read and the same bytes written,
   with stdio and nothing else (no checks beyond the count, no messages). */
#include <math.h>
#include <stdio.h>

int main(void)
{
    char line[4096];
    while (fgets(line, sizeof line, stdin)) {
        double p, A, B, C, T = 1000.0, f = 0;
        if (sscanf(line, "%lf%lf%lf%lf", &p, &A, &B, &C) != 4) {
            fputs("nan\n", stdout);
            continue;
        }
        /* Newton with the derivative until the step no longer moves T by more than a few
           doubles: the root to within the rounding of the terms, as boilcalc gives it. */
        for (int i = 0; i < 200; ++i) {
            f = (B * log(T) + -A / T) + C - log(p);
            double next = T - f / (B / T + (A / T) / T);
            double step = fabs(next - T);
            T = next;
            if (step <= 4e-16 * T) break;
        }
        printf("%.6f\n", T);
    }
    return 0;
}
