#!/usr/bin/env python3
"""Real consumers read the packages that ooxml-replay made of the examples.

LibreOffice converts each to text, which holds the words of its body and of
its tables; python-docx finds the header and footer texts where the package
has header and footer parts. The showcase script uses every call that the
public header declares. argv[1] is the folder of kept packages.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Words of the body text (paragraphs and table cells) of each example.
BODY = {
    "showcase": ["Showcase of every call", "Runs carry their own format", "the project page",
                 "Bullets take their character from the bullet record.", "First numbered item",
                 "AddTableRow", "A floating picture with a wrap outline"],
    "newsletter": ["The Riverside Courier", "Mill Lane bridge reopens", "Towpath etiquette",
                   "Bells are welcome; speed is not.", "letters@riverside.example"],
    "letter": ["Quotation Q-2024-117", "Dear Ms Whitfield,", "Balustrade with square spindles",
               "\u00a39,900.00", "Yours sincerely,"],
    "form": ["Membership application", "Full name", "Telephone", "Household membership",
             "Send me the newsletter by email"],
    "contents": ["Contents", "1.1 Scope", "2.2 Costs & benefits", "Section 2.2 suggests keeping",
                 "Back to the contents"],
}
# Words of the first header and footer, where the package has them.
HEADER = {"showcase": "ooxmlwriter \u00b7 showcase", "letter": "Harbour Joinery Ltd"}
FOOTER = {"showcase": "Page", "newsletter": "Spring issue", "letter": "Registered in England",
          "contents": "Riverside path"}


def flat(text):
    return " ".join(text.split())


def libreoffice_texts(paths):
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if not soffice:
        return None
    with tempfile.TemporaryDirectory() as work:
        profile = "file://" + os.path.join(work, "profile")
        subprocess.run([soffice, "-env:UserInstallation=" + profile, "--headless", "--convert-to",
                        "txt:Text (encoded):UTF8", "--outdir", work, *paths],
                       check=True, capture_output=True, timeout=300)
        texts = {}
        for path in paths:
            name = os.path.splitext(os.path.basename(path))[0]
            with open(os.path.join(work, name + ".txt"), encoding="utf-8-sig") as text:
                texts[path] = flat(text.read())
        return texts


def header_footer_failures(name, path):
    try:
        import docx
    except ImportError:
        return []
    with zipfile.ZipFile(path) as package:
        parts = package.namelist()
    section = docx.Document(path).sections[0]
    failures = []
    for kind, words, part in [("header", HEADER.get(name), "word/header"), ("footer", FOOTER.get(name), "word/footer")]:
        if not words or not any(p.startswith(part) for p in parts):
            continue
        text = flat(" ".join(p.text for p in getattr(section, kind).paragraphs))
        if words not in text:
            failures.append("%s: %s %r lacks %r" % (name, kind, text, words))
    return failures


def calls_declared():
    with open(os.path.join(ROOT, "include", "ooxmlwriter", "ooxmlwriter.h")) as header:
        declared = set(re.findall(r"OOXMLWRITER_API\s+[\w\s\*]+?\b(\w+)\s*\(", header.read()))
    # A host service, the failure reason and the version, not layout calls.
    return declared - {"OOXMLSetHostServices", "OOXMLLastError", "OOXMLVersion"}


def main():
    folder = sys.argv[1]
    failures = []

    with open(os.path.join(ROOT, "examples", "showcase.jsonl"), encoding="utf-8") as script:
        used = set(re.findall(r'"call": "(\w+)"', script.read()))
    missing = sorted(calls_declared() - used)
    if missing:
        failures.append("showcase.jsonl does not use " + ", ".join(missing))

    paths = {name: os.path.join(folder, "replay-%s.docx" % name) for name in BODY}
    absent = [path for path in paths.values() if not os.path.exists(path)]
    if absent:
        # Built without the tools: tests/host/replay_test.cpp wrote nothing.
        print("no replayed packages: " + ", ".join(absent))
        return 77
    texts = libreoffice_texts(list(paths.values()))
    if texts is None:
        print("LibreOffice is not installed")
        return 77
    for name, path in paths.items():
        for words in BODY[name]:
            if flat(words) not in texts[path]:
                failures.append("%s: LibreOffice's text lacks %r" % (name, words))
        failures += header_footer_failures(name, path)

    for failure in failures:
        print(failure)
    print("%d examples read, %d failures" % (len(paths), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
