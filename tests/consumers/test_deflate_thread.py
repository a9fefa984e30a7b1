#!/usr/bin/env python3
"""Real consumers read a long body that the deflate thread compressed while it
was written (deflate_thread_on.docx of the reproducible-output test): the
first paragraph's picture caption, then the 3,000 paragraphs of seeded random
letters of tests/support/long_body.h, every one of them in order.
argv[1] is the folder of kept packages.
"""
import sys

from consumer_support import check_libreoffice_words, run_checks

FILE = "deflate_thread_on.docx"
MASK = (1 << 64) - 1


def long_body(paragraphs=3000, letters=80, seed=0x2545F4914F6CDD1D):
    """The texts WriteLongBody writes: an xorshift64 step per letter."""
    texts = []
    for _ in range(paragraphs):
        text = []
        for _ in range(letters):
            seed ^= (seed << 13) & MASK
            seed ^= seed >> 7
            seed ^= (seed << 17) & MASK
            text.append(" " if seed % 7 == 0 else chr(ord("a") + seed % 26))
        texts.append("".join(text))
    return texts


EXPECTED = long_body()


def check_python_docx(path):
    try:
        import docx
    except ImportError:
        return None
    # Text paragraphs only: the picture's and the section's last are empty.
    texts = [p.text for p in docx.Document(path).paragraphs if p.text]
    if texts[1:] != EXPECTED:
        wrong = [i for i, (a, b) in enumerate(zip(texts[1:], EXPECTED)) if a != b][:1]
        return ["%d text paragraphs, expected %d; first that differs: %s" % (len(texts) - 1, len(EXPECTED), wrong)]
    return []


def main():
    expected = ("The same calls, the same bytes. " + " ".join(EXPECTED)).split()
    return run_checks(FILE, {
        "python-docx": check_python_docx,
        "LibreOffice": lambda path: check_libreoffice_words(path, expected),
    })


if __name__ == "__main__":
    sys.exit(main())
