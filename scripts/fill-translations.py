#!/usr/bin/env python3
"""Brings the catalogues translations/gridpages_{de,fr,es}.ts up to the code
and fills them from word lists.

    scripts/fill-translations.py [WORDS.tsv ...]

First lupdate (qt6-l10n-tools) takes every text of src/ into the catalogues,
dropping the texts the code no longer has. Then each text gets its words
from the lists, tab separated, one text a line:

    context  source  de  fr  es

with \\n, \\t and \\\\ written for those characters; an empty context fits a
text in any context, the words of its own context come first, an empty
column leaves that language to the other rows, and a later list wins over
an earlier one. The lists
are translations/words.tsv and translations/words-more.tsv unless others
are named. A text no list has stays unfinished, and is named at the end:
the check of the catalogues (scripts/check-translations.sh) fails on it.
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGUAGES = ["de", "fr", "es"]


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(text[i + 1], "\\" + text[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_words(paths):
    words = {}  # (context, source) -> {lang: text}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                cols = line.split("\t")
                if n == 1 and cols[:2] == ["context", "source"]:
                    continue
                if len(cols) != 2 + len(LANGUAGES):
                    sys.exit(f"{path}:{n}: {len(cols)} columns, not {2 + len(LANGUAGES)}")
                key = (cols[0], unescape(cols[1]))
                words[key] = {lang: unescape(t) for lang, t in zip(LANGUAGES, cols[2:])}
    return words


def lupdate():
    tool = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")
    ts = [os.path.join(TOP, "translations", f"gridpages_{lang}.ts") for lang in LANGUAGES]
    subprocess.run([tool, "-silent", "-locations", "none", "-no-obsolete", os.path.join(TOP, "src"), "-ts", *ts],
                   check=True)
    return ts


def fill(path, lang, words):
    tree = ET.parse(path)
    root = tree.getroot()
    root.set("language", lang)
    missing = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            # The words for this context first, else those for any.
            said = [r[lang] for r in (words.get((name, source)), words.get(("", source))) if r and r[lang]]
            translation = message.find("translation")
            if said:
                translation.text = said[0]
                translation.attrib.pop("type", None)
            elif translation.get("type") == "unfinished" or not translation.text:
                translation.set("type", "unfinished")
                missing.append((name, source))
    ET.indent(tree, space="    ")
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    return missing


def main():
    lists = sys.argv[1:] or [p for p in (os.path.join(TOP, "translations", n) for n in ("words.tsv", "words-more.tsv"))
                             if os.path.exists(p)]
    words = read_words(lists)
    missing = {}
    for path, lang in zip(lupdate(), LANGUAGES):
        for m in fill(path, lang, words):
            missing.setdefault(m, []).append(lang)
    for (context, source), langs in sorted(missing.items()):
        print(f"no words ({', '.join(langs)}): {context}\t{source!r}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
