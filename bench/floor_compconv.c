/* The floor for a scripted compconv session: the same files and input read and the
   same bytes written, with stdio and nothing else (no checks, no messages, no
   character-set conversion, one answer per line assumed). */
#include <stdio.h>

/* Capacity of the element table read from file1.txt, and of one conversion's list of elements. */
#define MAX_ELEMENTS 100

static const char MENU[] = "\n1. \xeb\xaa\xb0\xeb\xb6\x84\xec\x9c\xa8\xec\x9d\x84 wt%\xeb\xa1\x9c\n"
                           "2. wt%\xeb\xa5\xbc \xeb\xaa\xb0\xeb\xb6\x84\xec\x9c\xa8\xeb\xa1\x9c\n"
                           "3. \xed\x94\x84\xeb\xa1\x9c\xea\xb7\xb8\xeb\x9e\xa8 \xec\xa2\x85\xeb\xa3\x8c\n"
                           "\n\xec\x84\xa0\xed\x83\x9d\xed\x95\x98\xec\x84\xb8\xec\x9a\x94 : ";
static const char COUNT[] = "\n\xec\x9b\x90\xec\x86\x8c\xec\x9d\x98 \xea\xb0\x9c\xec\x88\x98 : ";
static const char NTH[] = "\xeb\xb2\x88\xec\xa7\xb8 \xec\x9b\x90\xec\x86\x8c\xec\x9d\x98 \xec\x9d\xb4\xeb\xa6\x84";
static const char MOLE[] = ", \xeb\xaa\xb0\xeb\xb6\x84\xec\x9c\xa8 : ";
static const char RULE[] = "-----------------------------------------\n";

/* The table holds two characters of each symbol from file1.txt, paired by index with the weight
   read from file2.txt. A one-letter symbol keeps its terminating zero as its second character. */
static char symbols[MAX_ELEMENTS][2];
static double weights[MAX_ELEMENTS];
static int count;

/* Matches on the first two characters only and scans the whole table, so where a symbol appears
   twice the later weight wins. A symbol not in the table gives 0. */
static double weight_of(const char* s)
{
    double w = 0;
    for (int i = 0; i < count; ++i)
        if (symbols[i][0] == s[0] && symbols[i][1] == s[1]) w = weights[i];
    return w;
}

/* A nonzero to_wt turns mole fractions into wt%; otherwise wt% becomes mole fractions. Only the
   first n-1 shares are read, and the last is what is left of 1 or 100. Example to wt%: x = 0.5 and
   0.5 with weights 1 and 3 give a sum of 2, so 25% and 75%. Back from 50 and 50 wt%, the sum is 50
   + 16.67, so the fractions are 0.75 and 0.25. */
static void convert(int to_wt)
{
    int n;
    char sym[MAX_ELEMENTS][2], token[256];
    double share[MAX_ELEMENTS], w[MAX_ELEMENTS], result, sum = 0, rest = to_wt ? 1.0 : 100.0;
    fputs(COUNT, stdout);
    if (scanf("%d", &n) != 1) return;
    for (int k = 0; k < n; ++k) {
        /* The last element gets a bare colon because its share is derived, not asked for. */
        printf("%d%s%s", k + 1, NTH, k < n - 1 ? (to_wt ? MOLE : ", wt% : ") : " : ");
        if (scanf("%255s", token) != 1) return;
        sym[k][0] = token[0];
        sym[k][1] = token[1];
        if (k < n - 1 && scanf("%lf", &share[k]) != 1) return;
        w[k] = weight_of(token);
    }
    for (int k = 0; k < n - 1; ++k) rest -= share[k];
    share[n - 1] = rest;
    for (int k = 0; k < n; ++k) sum += to_wt ? share[k] * w[k] : share[k] / w[k];
    printf("\n%s", RULE);
    for (int k = 0; k < n; ++k) {
        result = to_wt ? ((100.0 * share[k]) * w[k]) / sum : (share[k] / w[k]) / sum;
        printf(to_wt ? "%c%c: %f%%\n" : "%c%c: %f\n", sym[k][0], sym[k][1], result);
    }
    fputs(RULE, stdout);
}

int main(void)
{
    char token[256];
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
    fputs("////////////////////////////////////////////////////////////////\n"
          "/////////////////  \xeb\xaa\xb0\xeb\xb6\x84\xec\x9c\xa8 - wt% "
          "\xeb\xb3\x80\xed\x99\x98\xed\x94\x84\xeb\xa1\x9c\xea\xb7\xb8\xeb\x9e\xa8  //////////////////\n"
          "/////////////////////////////////////////////////  Zavrel Omdask\n"
          "////////////////////////////////////////////////////////////////\n",
          stdout);
    for (;;) {
        int choice;
        fputs(MENU, stdout);
        /* Choice 3, or input that is not a number, ends the session with status 0. Any other
           number just shows the menu again. */
        if (scanf("%d", &choice) != 1 || choice == 3) return 0;
        if (choice == 1 || choice == 2) convert(choice == 1);
    }
}
