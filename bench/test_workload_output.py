#!/usr/bin/python3
"""Writes W(200) with ooxml-workload in file mode and in memory mode into the
test output folder (where every kept package is validated), and checks that

  - both modes write the same parts, byte for byte;
  - every part is the one pinned in workload_parts.sha256 (the two
    timestamps of docProps/core.xml left out), so that no change made for
    speed changes what is written;
  - when LibreOffice is installed, W(200)'s content is in the package, as
    the workload's check-docx.py (bench/assets) finds it with its readers
    (docx_check.py).

A deliberate change of the output updates the pins:
    test_workload_output.py OOXML_WORKLOAD OUTPUT_DIR PINS ASSETS_DIR --update

Usage: test_workload_output.py OOXML_WORKLOAD OUTPUT_DIR PINS ASSETS_DIR [--update]
"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import docx_check  # noqa: E402

N = 200
TIMESTAMPS = re.compile(rb"(<dcterms:(?:created|modified)\b[^>]*>)[^<]*(</dcterms:)")


def run(program, out, *options):
    subprocess.run([program, str(N), out, "--no-floor"] + list(options), check=True, capture_output=True)


def parts(path):
    with zipfile.ZipFile(path) as package:
        entries = [(info.filename, package.read(info)) for info in package.infolist()]
    return [(name, TIMESTAMPS.sub(rb"\1\2", data) if name == "docProps/core.xml" else data)
            for name, data in entries]


def main():
    args = [a for a in sys.argv[1:] if a != "--update"]
    update = "--update" in sys.argv
    program, output, pins = args[0], args[1], args[2]
    assets = args[3]
    failures = []

    file_path = os.path.join(output, "workload-%d.docx" % N)
    memory_path = os.path.join(output, "workload-%d-memory.docx" % N)
    run(program, file_path)
    run(program, memory_path, "--memory")
    written = parts(file_path)
    if parts(memory_path) != written:
        failures.append("memory mode wrote other parts than file mode")

    lines = ["%s  %s" % (hashlib.sha256(data).hexdigest(), name) for name, data in written]
    if update:
        with open(pins, "w") as f:
            f.write("\n".join(lines) + "\n")
        print("pins written to %s" % pins)
    else:
        with open(pins) as f:
            pinned = f.read().split("\n")[:-1]
        if lines != pinned:
            failures.append("parts differ from %s:\n  now:    %s\n  pinned: %s" % (
                pins, "\n          ".join(sorted(set(lines) - set(pinned))) or "-",
                "\n          ".join(sorted(set(pinned) - set(lines))) or "-"))

    if not os.path.isfile(os.path.join(assets, "check-docx.py")):
        failures.append("no check-docx.py in %s" % assets)
    elif not shutil.which("soffice"):
        print("LibreOffice missing: content not checked")
    else:
        profile = tempfile.mkdtemp(prefix="workload-check-")
        try:
            result = docx_check.check(assets, N, file_path, profile)
        finally:
            shutil.rmtree(profile, ignore_errors=True)
        print(result)
        if not result.startswith("ok"):
            failures.append(result)

    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
