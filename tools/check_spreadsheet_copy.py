#!/usr/bin/env python3
# SPDX-FileCopyrightText: the zuvaluation authors
# SPDX-License-Identifier: BSD-3-Clause
"""Checks that a spreadsheet keeps every cell of the table's copy as the table has it.

Fills the standard table with a tricky data set (leading zeros, formulas, exponents, dates,
tabs, line breaks, quotes, markup, full-width text, empty cells), copies it as a user does
(Ctrl+C, through the build's table_copy_dump), and gives the copy's text/html to LibreOffice
Calc's HTML import (`soffice --headless --convert-to fods`, the filter Calc's paste uses). Every
cell of the result must be a text cell holding the cell's text, with no formula and no link.
The same HTML with its text formats taken out is run too, as a control: it shows what a
spreadsheet does to these cells without them.

A tab has no place in a Calc cell that comes from HTML (the import folds it, as it folds the
white space of a document); the table paints a tab as one space, and that space is what must
arrive. The copy's text/plain keeps the tab itself.

Needs LibreOffice Calc (Debian: apt-get install --no-install-recommends libreoffice-calc);
CI does not run this.

    tools/check_spreadsheet_copy.py [--build BUILD_DIR] [--keep DIR]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROWS = [
    ["000001", "000063", "007", "0", "-0", "00.50"],
    ["=1+1", "=SUM(A1:A2)", "+1", "-1+2", "@A1", '=HYPERLINK("http://example.com","x")'],
    ["=cmd|' /C calc'!A0", "1.5E3", "1e5", "5.00", "1,234", "12345678901234567890"],
    ["3.14159265358979323846", "1/2", "50%", "$5", "¥100", "(123)"],
    ["2024-01-02", "01/02/2024", "2024年1月2日", "12:30", "1-2", "Jan 2"],
    ["TRUE", "false", "#N/A", "NaN", "1 234", "0x1F"],
    ["a\tb", "\tlead", "line1\nline2", "two\n\nbreaks", '"quoted"', "it's"],
    ['say "hi"', '"', "１２３", "０００１", "＝１＋１", "－５"],
    ["ＡＢＣ", "中文名称", "清算编号　全角空格", "", "", "x"],
    ["<b>bold</b>", "<script>alert(1)</script>", "&amp;", "<a href='http://x'>link</a>",
     "http://example.com", "mailto:a@b.c"],
    ["a  b", " lead", "trail ", "   ", "<!-- c -->", "]]>"],
    ["", "", "", "", "", ""],
]

NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
}


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


def paragraph_text(element, links):
    """The text of a text:p, with its spaces, tabs and line breaks."""
    out = [element.text or ""]
    for child in element:
        if child.tag == q("text", "s"):
            out.append(" " * int(child.get(q("text", "c"), "1")))
        elif child.tag == q("text", "tab"):
            out.append("\t")
        elif child.tag == q("text", "line-break"):
            out.append("\n")
        else:
            if child.tag == q("text", "a"):
                links.append(True)
            out.append(paragraph_text(child, links))
        out.append(child.tail or "")
    return "".join(out)


def read_cells(fods):
    """Every cell of the first sheet: (value type, text, formula, has link), row by row."""
    root = ET.parse(fods).getroot()
    sheet = root.find(".//table:table", NS)
    rows = []
    for row in sheet.iter(q("table", "table-row")):
        cells = []
        for cell in row:
            if cell.tag not in (q("table", "table-cell"), q("table", "covered-table-cell")):
                continue
            links = []
            text = "\n".join(paragraph_text(p, links) for p in cell.findall("text:p", NS))
            entry = (cell.get(q("office", "value-type")), text, cell.get(q("table", "formula")),
                     bool(links))
            cells.extend([entry] * int(cell.get(q("table", "number-columns-repeated"), "1")))
        for _ in range(int(row.get(q("table", "number-rows-repeated"), "1"))):
            rows.append(cells)
    return rows


# The import's options: the defaults, and US English with special numbers (dates) detected,
# as the paste dialog offers.
IMPORTS = [("defaults", "HTML (StarCalc)"),
           ("special numbers detected", "HTML (StarCalc):1033 1")]


def convert(soffice, html, outdir, profile, infilter):
    os.makedirs(outdir, exist_ok=True)
    subprocess.run([soffice, "--headless", "--norestore",
                    "-env:UserInstallation=file://" + profile,
                    "--infilter=" + infilter, "--convert-to", "fods", "--outdir", outdir,
                    html], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=300)
    return os.path.join(outdir, os.path.splitext(os.path.basename(html))[0] + ".fods")


def expected_of(text):
    # The table paints a tab as one space; Calc's HTML import keeps no tab in a cell.
    return text.replace("\t", " ")


def compare(rows, cells):
    """The cells that did not arrive as text holding their text."""
    bad = []
    for r, row in enumerate(rows):
        for c, text in enumerate(row):
            got = cells[r][c] if r < len(cells) and c < len(cells[r]) else (None, "", None, False)
            kind, value, formula, link = got
            want = expected_of(text)
            ok = value == want and formula is None and not link
            ok = ok and (kind == "string" if want else kind in (None, "string"))
            if not ok:
                bad.append((r + 1, c + 1, text, got))
    return bad


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build", help="the build directory")
    parser.add_argument("--keep", help="keep the files made here")
    args = parser.parse_args()
    dump = os.path.join(args.build, "tests", "table", "table_copy_dump")
    soffice = shutil.which("soffice")
    if not os.path.exists(dump):
        sys.exit("no %s: build the project first (--build names the build directory)" % dump)
    if not soffice:
        sys.exit("no soffice: apt-get install --no-install-recommends libreoffice-calc")

    work = args.keep or tempfile.mkdtemp(prefix="zuv-sheet-")
    os.makedirs(work, exist_ok=True)
    data = os.path.join(work, "rows.json")
    with open(data, "w", encoding="utf-8") as f:
        json.dump(ROWS, f, ensure_ascii=False)
    html = os.path.join(work, "copy.html")
    plain = os.path.join(work, "copy.txt")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([dump, data, html, plain], check=True, env=env)
    with open(html, encoding="utf-8") as f:
        document = f.read()
    control = os.path.join(work, "control.html")
    with open(control, "w", encoding="utf-8") as f:
        f.write(document.replace(' sdnum="1033;0;@"', "").replace(" x:str", "")
                .replace("mso-number-format:\"\\@\";", ""))

    profile = os.path.join(work, "profile")
    version = subprocess.run([soffice, "--version"], capture_output=True, text=True).stdout
    print("LibreOffice:", version.strip())
    total = sum(len(r) for r in ROWS)
    print("%d cells in %d rows; the table's copy, as Calc's HTML import reads it (%s):\n"
          % (total, len(ROWS), IMPORTS[0][0]))
    failed = 0
    for n, (name, infilter) in enumerate(IMPORTS):
        out = os.path.join(work, "import%d" % n)
        cells = read_cells(convert(soffice, html, out, profile, infilter))
        control_cells = read_cells(convert(soffice, control, out, profile, infilter))
        if n == 0:
            print("| row | col | cell (as the table has it) | arrives as | type |")
            print("|---:|---:|---|---|---|")
            for r, row in enumerate(ROWS):
                for c, text in enumerate(row):
                    got = cells[r][c] if c < len(cells[r]) else (None, "", None, False)
                    print("| %d | %d | %s | %s | %s |"
                          % (r + 1, c + 1, json.dumps(text, ensure_ascii=False),
                             json.dumps(got[1], ensure_ascii=False), got[0] or "empty"))
        bad = compare(ROWS, cells)
        control_bad = compare(ROWS, control_cells)
        print("\nImport with %s:" % name)
        print("  control (the same HTML without its text formats): %d of %d cells changed, e.g.:"
              % (len(control_bad), total))
        for r, c, text, got in control_bad[:6]:
            print("    row %d col %d: %s -> %s %s" % (r, c, json.dumps(text, ensure_ascii=False),
                                                   json.dumps(got[1], ensure_ascii=False), got[0]))
        if bad:
            failed += 1
            print("  FAILED: %d of %d cells of the copy changed:" % (len(bad), total))
            for r, c, text, got in bad:
                print("    row %d col %d: %s -> %r"
                      % (r, c, json.dumps(text, ensure_ascii=False), got))
        else:
            print("  OK: all %d cells of the copy arrive as text, as the table has them "
                  "(no formula, no link)" % total)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
