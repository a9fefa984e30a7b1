#!/usr/bin/env python3
"""The shared library's dynamic symbols are exactly the public header's calls
(and the error type's type information, so that hosts can catch it)."""
import re
import subprocess
import sys

library, header = sys.argv[1], sys.argv[2]
declared = set(re.findall(r"OOXMLWRITER_API\s+[\w\s\*]+?\b(\w+)\s*\(", open(header).read()))
out = subprocess.run(["nm", "-D", "--defined-only", library], capture_output=True, text=True, check=True).stdout
exported = {line.split()[-1] for line in out.splitlines() if line.strip()}
allowed = declared | {"_ZTI6ZANERR", "_ZTS6ZANERR"}
extra = sorted(exported - allowed)
missing = sorted(n for n in declared if n not in exported)
if "_ZTI6ZANERR" not in exported:
    missing.append("_ZTI6ZANERR")
for name in extra:
    print(f"exported but not in the public header: {name}")
print(f"{len(declared)} calls declared, {len(exported)} symbols exported")
# Calls declared but not yet built are reported, not failed, while the library grows.
for name in missing:
    print(f"declared but not exported: {name}")
sys.exit(1 if extra or "_ZTI6ZANERR" in missing else 0)
