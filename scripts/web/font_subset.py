#!/usr/bin/env python3
"""Cuts the UI's text fonts down to the characters the game can show, for the web build's download.

The native game reads Noto Sans CJK whole (about 20 MB a weight). The page only ever draws the
characters of its content: every text in the translation table and in the scenes and prefabs, plus
printable ASCII and Latin-1 for what the game writes itself (numbers, names, counters). The cut
fonts keep face 0 of the collection, the face the engine reads, under the same file names, so the
engine finds them where the Debian package puts them.

Usage: font_subset.py CONTENT_DIR OUT_DIR
"""
import json
import pathlib
import subprocess
import sys

FONTS = {
    "NotoSansCJK-Regular.ttc": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "NotoSansCJK-Bold.ttc": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
}
EXTRA = "…–—‘’“”•×·°€£¥←→↑↓✓"


def strings_in(value, out):
    if isinstance(value, str):
        out.update(value)
    elif isinstance(value, dict):
        for key, item in value.items():
            strings_in(key, out)
            strings_in(item, out)
    elif isinstance(value, list):
        for item in value:
            strings_in(item, out)


def strip_comments(text):
    # Content files allow // and /* */ comments outside strings.
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < len(text):
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = len(text) if end < 0 else end + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def characters(content):
    chars = set(chr(c) for c in range(0x20, 0x7F)) | set(chr(c) for c in range(0xA0, 0x100)) | set(EXTRA)
    chars.update((content / "localization.csv").read_text(encoding="utf-8"))
    for path in sorted(content.rglob("*.json")):
        try:
            strings_in(json.loads(strip_comments(path.read_text(encoding="utf-8"))), chars)
        except (ValueError, UnicodeDecodeError) as error:
            sys.exit(f"font_subset: {path}: {error}")
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    content, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    text_file = out / "characters.txt"
    text_file.write_text(characters(content), encoding="utf-8")
    for name, source in FONTS.items():
        # Debian's fonttools (python3-fonttools) belongs to the system's Python.
        subprocess.run(["/usr/bin/python3", "-m", "fontTools.subset", source, "--font-number=0", f"--text-file={text_file}",
                        f"--output-file={out / name}", "--layout-features=*", "--no-hinting"], check=True)


if __name__ == "__main__":
    main()
