#!/usr/bin/env python3
"""Runs the conformance checker once over every package the tests kept.

An empty output folder is a failure: it means the writers wrote nothing and the
check would pass vacuously.
"""
import glob
import os
import subprocess
import sys

checker, folder = sys.argv[1], sys.argv[2]
files = sorted(glob.glob(os.path.join(folder, "**", "*.docx"), recursive=True))
if not files:
    print(f"no packages in {folder}")
    sys.exit(1)
print(f"checking {len(files)} packages")
result = subprocess.run([sys.executable, checker, "--quiet", *files])
sys.exit(result.returncode)
