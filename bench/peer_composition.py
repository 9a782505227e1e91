"""The benchmark's peer for compconv's lines and sheets: the same conversions with the
periodictable library, as a chemist would script them.

    python3 bench/peer_composition.py (--to-wt | --to-mole) (- | --sheet) [--full] < input

The atomic weights are those of file1.txt and file2.txt in the working folder, as compconv
reads them: periodictable's own (O 15.9994 where the table has 15.999) would move the
answers in the fifth decimal, so each element's weight in the library is set to the
table's. Every formula is parsed by periodictable for each line, as compconv parses each
line's; its molar mass is the library's (count times weight over its atoms).

  -        every line "component share ... component": the last share is the remainder up
           to 1 (--to-wt) or 100 (--to-mole); writes "component<tab>result" for each.
  --sheet  a CSV table: a header of components, a first column of sample names where its
           header is no formula, empty cells 0 and one "bal" cell per row for the
           remainder; writes the same table with the converted shares.
  --full   the results as repr() instead of six decimals.

The conversions: to wt%, 100 x M / sum(x M); to mole fractions, (w / M) / sum(w / M).
"""
import sys

import periodictable


def load_table():
    with open("file1.txt", encoding="utf-8-sig") as f:
        symbols = f.read().split()
    with open("file2.txt", encoding="utf-8-sig") as f:
        weights = [float(w) for w in f.read().split()]
    for symbol, weight in zip(symbols, weights):
        element = getattr(periodictable, symbol, None)
        if element is not None:
            element._mass = weight


def molar_mass(component):
    return periodictable.formula(component).mass


def convert(shares, masses, to_wt):
    if to_wt:
        sum_ = 0.0
        for x, m in zip(shares, masses):
            sum_ += x * m
        return [((100.0 * x) * m) / sum_ for x, m in zip(shares, masses)]
    sum_ = 0.0
    for w, m in zip(shares, masses):
        sum_ += w / m
    return [(w / m) / sum_ for w, m in zip(shares, masses)]


def main():
    arguments = sys.argv[1:]
    to_wt = "--to-wt" in arguments
    full = "--full" in arguments
    show = repr if full else (lambda v: f"{v:.6f}")
    total = 1.0 if to_wt else 100.0
    load_table()
    out = []
    if "--sheet" in arguments:
        rows = [line.rstrip("\n").split(",") for line in sys.stdin]
        header = rows[0]
        try:
            molar_mass(header[0])
            first = 0
        except Exception:
            first = 1
        masses = [molar_mass(c) for c in header[first:]]
        out.append(",".join(header))
        for row in rows[1:]:
            cells = row[first:]
            shares = [0.0 if c == "" or c == "bal" else float(c) for c in cells]
            if "bal" in cells:
                left = total
                for s in shares:
                    left -= s
                shares[cells.index("bal")] = left
            results = convert(shares, masses, to_wt)
            out.append(",".join(row[:first] + [show(r) for r in results]))
    else:
        for line in sys.stdin:
            tokens = line.split()
            if not tokens:
                out.append("")
                continue
            components = tokens[0::2]
            shares = [float(s) for s in tokens[1::2]]
            left = total
            for s in shares:
                left -= s
            shares.append(left)
            results = convert(shares, [molar_mass(c) for c in components], to_wt)
            out.append("\t".join(f"{c}\t{show(r)}" for c, r in zip(components, results)))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
