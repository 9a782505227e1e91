#!/usr/bin/env python3
"""The expected values of the lab sheets in tests/sessions/lab_sheet_session_test.cpp, worked
out apart from compconv: exact fractions over standard-atomic-weights.tsv, each cell scaled by
its unit (ppm is 1e-4 wt%, at% is 1e-2 of a mole fraction), LOI left out of the conversion, a
total as the sum of the values written in the columns it covers, rounded to six decimals as
the program prints them. Run it from anywhere: it prints each sheet's rows."""
import re
from fractions import Fraction
from pathlib import Path

WEIGHTS = {}
for line in (Path(__file__).parent / "standard-atomic-weights.tsv").read_text().splitlines():
    if line and not line.startswith("#"):
        _, symbol, weight = line.split("\t")
        WEIGHTS[symbol] = Fraction(weight)


def molar_mass(formula):
    return sum(WEIGHTS[s] * int(n or 1) for s, n in re.findall(r"([A-Z][a-z]?)(\d*)", formula))


def six(x):
    # To the sixth decimal, as "%.6f" prints it (no value here lies at a tie).
    r = round(x * 10**6)
    sign = "-" if r < 0 else ""
    return f"{sign}{abs(r) // 10**6}.{abs(r) % 10**6:06d}"


def to_mole(row, columns, loi=None, total=False):
    """row: wt% values, scaled; columns: (formula, scale of the written value)."""
    amounts = [w / molar_mass(f) for w, (f, _) in zip(row, columns)]
    s = sum(amounts)
    written = [six(a / s * scale) for a, (_, scale) in zip(amounts, columns)]
    covered = sum(Fraction(w) for w, (_, scale) in zip(written, columns) if scale == 1)
    return written, six(covered)


def to_wt(row, columns):
    masses = [x * molar_mass(f) for x, (f, _) in zip(row, columns)]
    s = sum(masses)
    written = [six(100 * m / s * scale) for m, (_, scale) in zip(masses, columns)]
    covered = sum(Fraction(w) for w, (_, scale) in zip(written, columns) if scale == 1)
    return written, six(covered)


F = Fraction
ROCK = [("SiO2", 1), ("TiO2", 1), ("Al2O3", 1), ("FeO", 1), ("MgO", 1), ("CaO", 1), ("Na2O", 1), ("K2O", 1),
        ("Rb", 10**6), ("Sr", 10**6), ("Zr", 10**6)]
print("whole rock, --to-mole (LOI out, Zr below the limit or not determined: 0)")
for wt in ([F("72.35"), F("0.26"), F("14.12"), F("1.85"), F("0.41"), F("1.38"), F("3.42"), F("4.65"),
            F(185, 10**4), F(250, 10**4), F(0)],
           [F("49.20"), F("1.85"), F("15.60"), F("10.42"), F("7.35"), F("10.90"), F("2.75"), F("0.52"),
            F(12, 10**4), F(410, 10**4), F(0)]):
    print(*to_mole(wt, ROCK))

STEEL = [("C", 1), ("Cr", 1), ("Ni", 1), ("Mn", 1), ("Fe", 1)]
print("steel, --to-wt (Fe the balance)")
for at in ([F("0.14"), F("19.9"), F("8.6"), F("1.8")], [F("0.12"), F("18.5"), F("11.2"), F("1.7")]):
    x = [a / 100 for a in at]
    x.append(1 - sum(x))
    print(*to_wt(x, STEEL))

print("a trace in ppm beside the balance, --to-mole")
print(*to_mole([F("99.988"), F(120, 10**4)], [("Fe", 1), ("Rb", 10**6)]))
print("point numbers under Pt, --to-mole")
for wt in ([F(60), F(40)], [F(50), F(50)], [F(70), F(30)]):
    print(*to_mole(wt, [("SiO2", 1), ("Al2O3", 1)]))
print("a first column of 0 carbon, --to-mole")
print(*to_mole([F(0), F(90), F(10)], [("C", 1), ("Fe", 1), ("Ni", 1)]))
print("nitrogen counting up, the only reading that adds up, --to-mole")
for wt in ([F(1), F(74), F(17), F(8)], [F(2), F(72), F(18), F(8)], [F(3), F(71), F(18), F(8)]):
    print(*to_mole(wt, [("N", 1), ("Fe", 1), ("Cr", 1), ("Ni", 1)]))
print("total iron alone beside SiO2, --to-mole")
print(*to_mole([F(50), F(0), F(50)], [("SiO2", 1), ("FeO", 1), ("FeO", 1)]))
print("the trace read back, --to-wt")
x = F("78.411554") / 10**6
print(*to_wt([1 - x, x], [("Fe", 1), ("Rb", 10**4)]))
print("German TSV, --to-mole (Fe2O3(T) below the limit in P2: 0)")
GERMAN = [("SiO2", 1), ("Al2O3", 1), ("Fe2O3", 1), ("K2O", 1)]
back = []
for wt in ([F("70.5"), F("15.25"), F("4.25"), F(10)], [F("68.0"), F("16.0"), F(0), F(16)]):
    written, _ = to_mole(wt, GERMAN)
    print(written)
    back.append([Fraction(w) for w in written])
print("and back, --to-wt")
for x in back:
    print(to_wt(x, GERMAN)[0])
print("Fe and Ni, 50 wt% each, --to-mole")
print(to_mole([F(50), F(50)], [("Fe", 1), ("Ni", 1)])[0])
print("LOI in the arguments, --to-mole: SiO2 60 LOI 2 Al2O3 (38)")
print(to_mole([F(60), F(38)], [("SiO2", 1), ("Al2O3", 1)])[0])
print("two waters and total iron, --to-mole: H2O+ 30 H2O- 30 FeOT (40)")
print(to_mole([F(30), F(30), F(40)], [("H2O", 1), ("H2O", 1), ("FeO", 1)])[0])
print("Fe 50.5 wt%, Ni the balance, --to-mole")
print(to_mole([F("50.5"), F("49.5")], [("Fe", 1), ("Ni", 1)])[0])
print("FeO* 10 SiO2 (90), --to-mole")
print(to_mole([F(10), F(90)], [("FeO", 1), ("SiO2", 1)])[0])
print("FeO (T) 10, H2O (+) 5, SiO2 (85), --to-mole")
print(to_mole([F(10), F(5), F(85)], [("FeO", 1), ("H2O", 1), ("SiO2", 1)])[0])
print("Fe 99.98, Rb 120 µg/g, Sr 80 PPM, --to-mole")
print(to_mole([F("99.98"), F(120, 10**4), F(80, 10**4)], [("Fe", 1), ("Rb", 10**6), ("Sr", 10**6)])[0])
print("UTF-16 tab export: SiO2 60,0, Al2O3 39,988, Rb 120 ppm, --to-mole")
print(to_mole([F(60), F("39.988"), F(120, 10**4)], [("SiO2", 1), ("Al2O3", 1), ("Rb", 10**6)])[0])
print("Rb 1,234 ppm told by its row's 99,8 as 1.234: Rb, Fe (the balance), --to-mole")
print(to_mole([F("1.234") / 10**4, 100 - F("1.234") / 10**4], [("Rb", 10**6), ("Fe", 1)])[0])
print("SiO2 60,5, Al2O3 39,5, --to-mole")
print(to_mole([F("60.5"), F("39.5")], [("SiO2", 1), ("Al2O3", 1)])[0])
print("SiO2 60, Al2O3 40 per element (atomic fractions Si, O, Al), --to-mole --elements")
n_si, n_al = F(60) / molar_mass("SiO2"), F(40) / molar_mass("Al2O3")
atoms = [n_si, 2 * n_si + 3 * n_al, 2 * n_al]
print([six(a / sum(atoms)) for a in atoms])
