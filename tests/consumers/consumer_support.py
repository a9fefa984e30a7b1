"""Shared by the consumer checks: LibreOffice's text of a package, and the
run of several consumers over one kept package with one exit code.

A check returns None when its consumer is not installed, else a list of
failures (empty when the consumer read what was expected).
"""
import os
import re
import subprocess
import sys
import tempfile

import libreoffice


def libreoffice_converted(path, target):
    """LibreOffice's conversion of `path` to `target` (as --convert-to takes
    it), read as UTF-8 text: (text, None), or (None, what went wrong); None
    when LibreOffice is not installed."""
    if not libreoffice.find():
        return None
    with tempfile.TemporaryDirectory() as work:
        try:
            out = libreoffice.convert(path, target, work)
        except (subprocess.SubprocessError, OSError, RuntimeError) as error:
            return None, "LibreOffice failed: %s" % error
        with open(out, encoding="utf-8-sig", errors="replace") as f:
            return f.read(), None


def libreoffice_text(path):
    """LibreOffice's plain-text conversion of `path` as a list of lines; None
    when LibreOffice is not installed; a string saying what went wrong
    otherwise."""
    converted = libreoffice_converted(path, "txt:Text (encoded):UTF8")
    if converted is None:
        return None
    text, error = converted
    return error if error else text.splitlines()


def libreoffice_words(path):
    """The words of LibreOffice's plain-text conversion of `path`, or what
    libreoffice_text gives when there is no text."""
    lines = libreoffice_text(path)
    if lines is None or isinstance(lines, str):
        return lines
    return " ".join(lines).split()


def check_libreoffice_words(path, expected):
    words = libreoffice_words(path)
    if words is None:
        return None
    if isinstance(words, str):
        return [words]
    return [] if words == expected else ["LibreOffice text %r, expected %r" % (words, expected)]


def read_ppm(path):
    """Width, height and the RGB bytes of a binary PPM (P6) file."""
    with open(path, "rb") as f:
        data = f.read()
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not fields or fields.group(3) != b"255":
        raise RuntimeError("not an 8-bit PPM file")
    return int(fields.group(1)), int(fields.group(2)), data[fields.end():]


def near(pixel, color, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, color))


def run_checks(filename, checks):
    """Runs each check(path) of the {consumer name: check} map on the kept
    package `filename` in the folder argv[1]; returns the exit code: 0 all
    passed, 1 a failure or a missing package, 77 no consumer installed."""
    path = os.path.join(sys.argv[1], filename)
    if not os.path.exists(path):
        print("missing " + path)
        return 1
    results = {name: check(path) for name, check in checks.items()}
    if all(result is None for result in results.values()):
        print("no consumer installed")
        return 77
    failed = False
    for name, failures in results.items():
        if failures is None:
            print("%s: not installed, skipped" % name)
            continue
        for failure in failures:
            print("%s: %s" % (name, failure))
        failed = failed or bool(failures)
        print("%s: %s" % (name, "FAILED" if failures else "ok"))
    return 1 if failed else 0
