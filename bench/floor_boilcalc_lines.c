/* The floor for boilcalc's lines form: the same lines read and the same bytes written,
   with stdio and nothing else (no checks beyond the count, no messages). */
#include <math.h>
#include <stdio.h>

int main(void)
{
    char line[4096];
    while (fgets(line, sizeof line, stdin)) {
        double p, A, B, C, T = 1000.0, f;
        if (sscanf(line, "%lf%lf%lf%lf", &p, &A, &B, &C) != 4) {
            fputs("nan\n", stdout);
            continue;
        }
        do {
            f = (B * log(T) + -A / T) + C - log(p);
            T = T - f / ((B / 2.302585092994046) / T + (A / T) / T);
        } while (!(-1e-10 < f && f < 1e-10));
        printf("%.6f\n", T);
    }
    return 0;
}
