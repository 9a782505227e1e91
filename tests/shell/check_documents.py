#!/usr/bin/env python3
"""The documents quote only texts that the programs print, document every option of --help and name
the version the programs print.

Usage: check_documents.py SOURCE_DIR BOILCALC COMPCONV

What counts as a quoted program text, by document:
  README.md (Korean), README.en.md (English), packaging/windows/README.txt
    - text between Korean quotation marks “ ” (other programs' texts and the names on their
      screens, such as a Windows dialog's, are written between ASCII quotes "" or in [ ] and are
      not checked); « » is a mismatch of its own, as the documents' one quotation mark is “ ”;
    - every code span in the first cell of a table whose header's first cell starts with 메시지
      (README.md) or message (README.en.md).
  README.en.md quotes the programs' Korean texts with an English gloss: each “ ” is followed by
  one in parentheses, such as “아무 키나 누르면 끝납니다.” (any key ends the program).
  man/*.1, man/ko/*.1
    - text between \\(lq and \\(rq, once the line's fonts and the arguments of its macro are joined;
    - every "..." argument of the tag line (the line after .TP) in the DIAGNOSTICS / 진단 메시지 section.
  In a quoted text, … or ... stands for left-out text (the rest of a message, or a value).

A quoted text is one that the programs print when it is part of one literal piece of their texts
(“원소의 이름” of a prompt), or when it can be one whole line of their texts, with each … taking any
text and each printf conversion (%s, %d, %.6lf) of the program taking one word or none, such as
the N or Fe that a document writes in its place.

The programs' texts are the string literals of their sources (boilcalc/, compconv/, console/),
adjacent literals joined, escapes decoded, split into lines, and the lines that --help and
--version of the built programs print. The literals, not runs of the programs, because every
message must be found, also those of faults that a run cannot bring about on this machine (a
full disk, a Windows console), and a new message is found without a fixture of its own; the
check reads files and is exact and never flaky. --help is also run, so that its options are
exactly those a user sees.

Every option of --help (each -x or --word of its usage lines, the lines that start with the
program's name, and of the tags of its list of options, the lines that start with blanks and -)
must be the tag of an entry under OPTIONS / 옵션 in both manual pages of that program.

The version that --version prints is the one that the package file names in both READMEs and
CONTRIBUTING.md name (the manual pages' headers and the changelog are the version_sources test's).

A manual page with no entry under DIAGNOSTICS / 진단 메시지 or no section OPTIONS / 옵션, or a README
without a message table, is a mismatch too: a renamed heading must not leave texts unchecked.

Each mismatch is reported as DOCUMENT:LINE: what is wrong; the exit status is then 1.
"""

import pathlib
import re
import subprocess
import sys

# ---------------------------------------------------------------- the programs' texts

HOLE = "\ufffe"  # a value the program puts into its text
CONVERSION = re.compile(r"%[-+ #0]*(\*|\d+)?(\.(\*|\d+))?(hh|h|ll|l|z|j|t|L)?[diouxXeEfFgGcsp]")
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0", "r": "\r", "a": "\a",
           "b": "\b", "f": "\f", "v": "\v", "?": "?"}


def decode_literal(body):
    """The bytes of a C string literal's body, as text."""
    out = bytearray()
    i = 0
    raw = body.encode("utf-8")
    while i < len(raw):
        c = raw[i:i + 1]
        if c != b"\\":
            out += c
            i += 1
            continue
        e = chr(raw[i + 1])
        if e == "x":
            m = re.match(rb"[0-9a-fA-F]+", raw[i + 2:])
            out.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
        elif e in "01234567":
            m = re.match(rb"[0-7]{1,3}", raw[i + 1:])
            out.append(int(m.group(0), 8) & 0xFF)
            i += 1 + len(m.group(0))
        else:
            out += ESCAPES[e].encode()
            i += 2
    return out.decode("utf-8", errors="replace")


def source_texts(path):
    """The string literals of a C++ file: adjacent ones joined, a macro between them a value."""
    text = path.read_text(encoding="utf-8")
    token = re.compile(r'//[^\n]*|/\*.*?\*/|"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)+\'|[A-Za-z_]\w*|\s+|.',
                       re.S)
    texts, current, pending_macro = [], None, False
    for m in token.finditer(text):
        piece = m.group(0)
        if m.group(1) is not None:
            body = decode_literal(m.group(1))
            if current is None:
                current = body
            else:
                current += (HOLE if pending_macro else "") + body
            pending_macro = False
        elif piece.isspace() or piece.startswith("//") or piece.startswith("/*"):
            continue
        elif current is not None and re.fullmatch(r"[A-Z][A-Z0-9_]+", piece) and not pending_macro:
            pending_macro = True  # "자세한 설명: " MANUAL_NOTE "\n"
        else:
            if current is not None:
                texts.append(current)
            current, pending_macro = None, False
    if current is not None:
        texts.append(current)
    return texts


def template(line, printf_like):
    """A line of the programs' texts with its values as holes."""
    if printf_like:
        line = CONVERSION.sub(HOLE, line).replace("%%", "%")
    return line.rstrip()


def program_lines(source_dir, binaries):
    lines = set()
    for folder in ("boilcalc", "compconv", "console"):
        for path in sorted((source_dir / folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                for text in source_texts(path):
                    for line in text.split("\n"):
                        lines.add(template(line, True))
    for binary in binaries:
        for option in ("--help", "--version"):
            run = subprocess.run([binary, option], capture_output=True, timeout=60)
            for line in run.stdout.decode("utf-8", errors="replace").split("\n"):
                lines.add(template(line, False))
    # A line of values alone ("%s\n") says nothing a document could quote.
    return {line for line in lines if line.replace(HOLE, "").strip()}


# ---------------------------------------------------------------- matching

def is_printed(quote, lines):
    """Whether the programs print the quote: see the header."""
    parts = re.split(r"\s*(?:…|\.\.\.)\s*", quote.strip())
    if len(parts) == 1 and any(quote in piece for line in lines for piece in line.split(HOLE)):
        return True
    q = []
    for k, part in enumerate(parts):
        if k:
            q.append(None)
        q.extend(part)
    return any(_match(q, [None if ch == HOLE else ch for ch in line]) for line in lines)


def _match(q, t):
    """Whether q (None: any text) and t (None: a value, one word or none) can be the same string."""
    reach = {(0, 0)}
    todo = [(0, 0)]
    while todo:
        i, j = todo.pop()
        steps = []
        if i < len(q) and q[i] is None:
            steps.append((i + 1, j))
            if j < len(t):
                steps.append((i, j + 1))
        if j < len(t) and t[j] is None:
            steps.append((i, j + 1))
            if i < len(q) and q[i] is not None and not q[i].isspace():
                steps.append((i + 1, j))  # a value is one word: N, Fe, file1.txt
        if i < len(q) and j < len(t) and q[i] is not None and t[j] is not None and q[i] == t[j]:
            steps.append((i + 1, j + 1))
        for s in steps:
            if s not in reach:
                reach.add(s)
                todo.append(s)
    return (len(q), len(t)) in reach


# ---------------------------------------------------------------- the documents' quotes

def markdown_quotes(text):
    """(line number, quoted text, kind) of a Markdown or plain-text document."""
    found = []
    in_message_table = False
    for number, line in enumerate(text.split("\n"), 1):
        for m in re.finditer(r"“([^”]*)”|«([^»]*)»", line):
            if m.group(1) is not None:
                found.append((number, m.group(1), "quote"))
            else:
                found.append((number, m.group(2), "guillemets"))
        if line.startswith("|"):
            cells = [c.strip() for c in re.split(r"(?<!\\)\|", line)[1:-1]]
            if cells and re.fullmatch(r"[-: ]+", cells[0]):
                continue
            if cells and not in_message_table and (cells[0].startswith("메시지")
                                                   or cells[0].lower().startswith("message")):
                in_message_table = True
                continue
            if in_message_table and cells:
                for m in re.finditer(r"`([^`]+)`", cells[0]):
                    found.append((number, m.group(1).replace("\\|", "|"), "table"))
        else:
            in_message_table = False
    return found


def unglossed_quotes(text):
    """(line number, quoted text) of the “ ” quotes that no parenthesised gloss follows."""
    found = []
    for m in re.finditer(r"“([^”]*)”", text):
        if not re.match(r"[.,;:]?\s*\(", text[m.end():]):
            found.append((text.count("\n", 0, m.start()) + 1, m.group(1)))
    return found


ROFF_ESCAPES = [(r"\(lq", "“"), (r"\(rq", "”"), (r"\(md", "·"), (r"\(*S", "Σ"), (r"\-", "-"),
                (r"\&", ""), (r"\%", ""), (r"\e", "\\"), (r"\c", ""), (r"\ ", " ")]


def roff_text(text):
    text = re.sub(r"\\f[BIRP]|\\f\(..|\\f\[[^]]*\]", "", text)
    for escape, plain in ROFF_ESCAPES:
        text = text.replace(escape, plain)
    return text


def macro_arguments(rest):
    return [a[1:-1] if a.startswith('"') else a for a in re.findall(r'"[^"]*"|\S+', rest)]


def roff_line(line):
    """The text a line of a manual page shows."""
    m = re.match(r"\.(B|I|SM|BR|RB|BI|IB|IR|RI)\s+(.*)", line)
    if not m:
        return "" if line.startswith(".") else roff_text(line)
    args = macro_arguments(m.group(2))
    joiner = " " if m.group(1) in ("B", "I", "SM") else ""
    return roff_text(joiner.join(args))


def man_quotes(text):
    found = []
    lines = text.split("\n")
    section = ""
    for index, line in enumerate(lines):
        number = index + 1
        if line.startswith(".SH"):
            section = " ".join(macro_arguments(line[3:]))
        shown = roff_line(line)
        for m in re.finditer(r"“([^”]*)”", shown):
            found.append((number, m.group(1), "quote"))
        if section in ("DIAGNOSTICS", "진단 메시지") and index > 0 and lines[index - 1].startswith(".TP"):
            for quoted in re.findall(r'"([^"]*)"', line):
                found.append((number, roff_text(quoted), "diagnostic"))
    return found


def man_option_tags(text):
    """The options that the entries under OPTIONS / 옵션 stand for, and the line of that heading."""
    tags, heading = set(), 0
    lines = text.split("\n")
    section = ""
    for index, line in enumerate(lines):
        if line.startswith(".SH"):
            section = " ".join(macro_arguments(line[3:]))
            if section in ("OPTIONS", "옵션"):
                heading = index + 1
        elif section in ("OPTIONS", "옵션") and index > 0 and lines[index - 1].startswith(".TP"):
            tags.update(OPTION.findall(roff_line(line)))
    return tags, heading


OPTION = re.compile(r"(?<![A-Za-z0-9-])--?[A-Za-z][A-Za-z0-9-]*")


def help_options(program, binary):
    """The options of --help: those of its usage lines and the tags of its list of options."""
    run = subprocess.run([binary, "--help"], capture_output=True, timeout=60)
    options = set()
    for line in run.stdout.decode("utf-8", errors="replace").split("\n"):
        if re.match(r"\s*(\S+:\s*)?" + program + r"(\s|$)", line):
            options.update(OPTION.findall(line))  # 사용법: boilcalc [--full] p A B C
        elif re.match(r"\s+-", line):
            options.update(OPTION.findall(re.split(r"(?<=\S)\s{2,}", line.strip())[0]))
    return sorted(options)


def version_faults(source_dir, binaries):
    """The version that --version prints is the one the documents name."""
    faults, versions = [], {}
    for program, binary in binaries.items():
        run = subprocess.run([binary, "--version"], capture_output=True, timeout=60)
        m = re.match(r"\S+ \(chemtools\) (\S+),", run.stdout.decode("utf-8", errors="replace"))
        versions[program] = m.group(1) if m else None
    version = versions["boilcalc"]
    if version is None or versions["compconv"] != version:
        return [f"--version: the programs print no common version: {versions}"]
    # The manual pages' headers and the changelog are the version_sources test's.
    pattern = r"chemtools[_-](\d+\.\d+\.\d+)"
    for name in ("README.md", "README.en.md", "CONTRIBUTING.md"):
        lines = (source_dir / name).read_text(encoding="utf-8").split("\n")
        for number, line in enumerate(lines, 1):
            for m in re.finditer(pattern, line):
                if m.group(1) != version:
                    faults.append(f"{name}:{number}: version {m.group(1)}, but --version prints {version}")
    return faults


# ---------------------------------------------------------------- the check

def main():
    source_dir = pathlib.Path(sys.argv[1])
    binaries = {"boilcalc": sys.argv[2], "compconv": sys.argv[3]}
    lines = program_lines(source_dir, binaries.values())
    faults = []

    documents = [("README.md", markdown_quotes), ("README.en.md", markdown_quotes),
                 ("packaging/windows/README.txt", markdown_quotes)]
    for language in ("man", "man/ko"):
        for program in binaries:
            documents.append((f"{language}/{program}.1", man_quotes))
    checked = 0
    for name, quotes in documents:
        text = (source_dir / name).read_text(encoding="utf-8")
        found = quotes(text)
        # A renamed section or table would leave its messages unchecked without a word.
        if quotes is man_quotes and not any(kind == "diagnostic" for _, _, kind in found):
            faults.append(f"{name}: no entry found under DIAGNOSTICS / 진단 메시지")
        if name.startswith("README.") and name.endswith(".md") and not any(kind == "table" for _, _, kind in found):
            faults.append(f"{name}: no message table found (a table whose first header cell is 메시지 or message)")
        if name == "README.en.md":
            faults += [f"{name}:{number}: “{quote}” has no English gloss in parentheses after it"
                       for number, quote in unglossed_quotes(text)]
        for number, quote, kind in found:
            checked += 1
            if kind == "guillemets":
                faults.append(f"{name}:{number}: quote a program's text between “ ”, not « »: «{quote}»")
            if not is_printed(quote, lines):
                faults.append(f"{name}:{number}: the programs print no text “{quote}”")

    for program, binary in binaries.items():
        options = help_options(program, binary)
        if not options:
            faults.append(f"{program} --help: no option found in its output")
        for language in ("man", "man/ko"):
            name = f"{language}/{program}.1"
            tags, heading = man_option_tags((source_dir / name).read_text(encoding="utf-8"))
            section = "OPTIONS" if language == "man" else "옵션"
            if not heading:
                faults.append(f"{name}: no section {section}")
            for option in options:
                if option not in tags:
                    faults.append(f"{name}:{heading}: {option} of {program} --help has no entry "
                                  f"(.TP) under {section}")

    faults += version_faults(source_dir, binaries)

    for fault in faults:
        print(fault)
    if faults:
        print("How a document quotes a program's text (as the sources write it, … for what it leaves "
              "out) and what else is checked: see the head of tests/shell/check_documents.py.")
    print(f"{checked} quoted texts checked against {len(lines)} lines of the programs' texts; "
          f"{len(faults)} mismatches")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
