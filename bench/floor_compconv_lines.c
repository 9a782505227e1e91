/* The floor for compconv's lines form (--to-wt -): the same table and lines read and the
   same bytes written, with stdio and nothing else (no checks, no messages). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_ELEMENTS 100

static char symbols[MAX_ELEMENTS][2];
static double weights[MAX_ELEMENTS];
static int count;

/* Same lookup as the interactive form: two characters, the last match wins, and 0 when the symbol
   is absent. */
static double weight_of(const char* s)
{
    double w = 0;
    for (int i = 0; i < count; ++i)
        if (symbols[i][0] == s[0] && symbols[i][1] == s[1]) w = weights[i];
    return w;
}

int main(void)
{
    char token[256], line[4096];
    FILE* f = fopen("file1.txt", "r");
    while (count < MAX_ELEMENTS && fscanf(f, "%255s", token) == 1) {
        symbols[count][0] = token[0];
        symbols[count][1] = token[1];
        ++count;
    }
    fclose(f);
    f = fopen("file2.txt", "r");
    for (int i = 0; i < count; ++i) fscanf(f, "%lf", &weights[i]);
    fclose(f);

    /* Each line alternates symbol and share. The last symbol stands alone and gets 1 minus the
       shares before it; for example, "Fe 0.25 Ni" gives Ni 0.75. */
    while (fgets(line, sizeof line, stdin)) {
        char* sym[MAX_ELEMENTS];
        double share[MAX_ELEMENTS], w[MAX_ELEMENTS], sum = 0, rest = 1.0;
        int n = 0;
        for (char* t = strtok(line, " \t\r\n"); t != NULL && n < MAX_ELEMENTS; ++n) {
            sym[n] = t;
            w[n] = weight_of(t);
            t = strtok(NULL, " \t\r\n");
            if (t == NULL) break;
            share[n] = strtod(t, NULL);
            t = strtok(NULL, " \t\r\n");
        }
        /* The loop breaks on the last symbol before counting it, so n is raised here to include
           it. */
        ++n;
        for (int k = 0; k < n - 1; ++k) rest -= share[k];
        share[n - 1] = rest;
        for (int k = 0; k < n; ++k) sum += share[k] * w[k];
        for (int k = 0; k < n; ++k) {
            /* Answers go out as tab-separated symbol and wt% pairs, one output line per input
               line. */
            printf(k == 0 ? "%s\t%.6f" : "\t%s\t%.6f", sym[k], ((100.0 * share[k]) * w[k]) / sum);
        }
        fputs("\n", stdout);
    }
    return 0;
}
