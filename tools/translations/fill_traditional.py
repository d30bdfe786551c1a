# SPDX-FileCopyrightText: the zuvaluation authors
# SPDX-License-Identifier: BSD-3-Clause
"""Fills the unfinished translations of a Qt Linguist catalog with OpenCC's s2tw conversion."""
import subprocess
import sys
import xml.etree.ElementTree as ET


def to_traditional(texts):
    # One text a line: the sources hold no newline (checked below).
    out = subprocess.run(["opencc", "-c", "s2tw.json"], input="\n".join(texts) + "\n",
                         capture_output=True, text=True, check=True).stdout
    lines = out.split("\n")[: len(texts)]
    if len(lines) != len(texts):
        sys.exit("opencc returned %d lines for %d texts" % (len(lines), len(texts)))
    return lines


def main(path):
    tree = ET.parse(path)
    pending = []
    for message in tree.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        if translation.get("type") == "unfinished" or not (translation.text or ""):
            if "\n" in source:
                sys.exit("a source text with a newline: " + source)
            pending.append((source, translation))
    for (source, translation), text in zip(pending, to_traditional([s for s, _ in pending])):
        translation.text = text
        translation.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    with open(path, "a", encoding="utf-8") as f:
        f.write("\n")
    print("%s: %d texts converted" % (path, len(pending)))


if __name__ == "__main__":
    main(sys.argv[1])
