#!/usr/bin/python3
"""The texts of W(N) as ooxml-workload generates them, against the test
vectors of the workload's definition and against its reference
implementation (bench/assets/peers/common/workload.py) block by block.

Usage: test_workload_texts.py OOXML_WORKLOAD ASSETS_DIR
"""
import hashlib
import os
import subprocess
import sys

# SHA-256 of the body paragraphs' texts (three runs joined, each paragraph
# followed by a line feed, UTF-8) for p = 1 ... N.
BODY_SHA256 = {
    2000: "2cb1099c483bea249f3759385e122e901df76fc49db535d3c8dd16fbcb3e03f9",
    20000: "3543d7e3a2dcede9f4d1cbb19cba67706b8af28e153d12bda55cea48569d44ec",
    100000: "352f6d92fd80a368b1bfa7d4f1b4622a5cbb921a12b1dd1151ed4d34676d1a45",
}
BODY_RUNS = {
    1: ["P000001 by export twelve year remain ", "year demand ", "markets na\u00efve prior export."],
    2: ["P000002 missed demand by remain report ", "annual forecasts ", "while year the rose across."],
    100000: ["P100000 demand rose control percent under ", "report R&D markets ", "while control rose missed."],
}
HEADINGS = {1: "Chapter 1: na\u00efve rose markets remain", 2: "Chapter 2: report R&D export export"}
LIST_1 = {1: "Item 1 of list 1: prior shows caf\u00e9 spending", 5: "Item 5 of list 1: from from export from"}


def blocks(program, n):
    out = subprocess.run([program, "--texts", str(n)], check=True, capture_output=True).stdout
    return [line.split("\t") for line in out.decode("utf-8").split("\n") if line]


def main():
    program = sys.argv[1]
    failures = []

    def expect(what, got, wanted):
        if got != wanted:
            failures.append("%s: %r, expected %r" % (what, got, wanted))

    for n, digest in BODY_SHA256.items():
        lines = blocks(program, n)
        paragraphs = [line[1:] for line in lines if line[0] == "para"]
        expect("N=%d body paragraphs" % n, len(paragraphs), n)
        text = "".join("".join(runs) + "\n" for runs in paragraphs)
        expect("N=%d body SHA-256" % n, hashlib.sha256(text.encode("utf-8")).hexdigest(), digest)
        if n == 100000:
            for p, runs in BODY_RUNS.items():
                expect("body paragraph %d" % p, paragraphs[p - 1], runs)
            headings = [line[1] for line in lines if line[0] == "heading"]
            for h, text in HEADINGS.items():
                expect("heading %d" % h, headings[h - 1], text)
            items = [line[1] for line in lines if line[0] == "item"]
            for i, text in LIST_1.items():
                expect("list 1 item %d" % i, items[i - 1], text)
            kinds = [line[0] for line in lines]
            expect("N=%d block counts" % n,
                   [kinds.count(k) for k in ("heading", "cell", "item", "picture")],
                   [4000, 40000, 5000, 500])

    # Every block of W(2000), in order, as the reference implementation has it.
    reference = os.path.join(sys.argv[2], "peers", "common")
    if os.path.isfile(os.path.join(reference, "workload.py")):
        sys.path.insert(0, reference)
        import workload
        wanted = []
        for block in workload.blocks(2000):
            kind = block[0]
            if kind == "heading":
                wanted.append(["heading", block[2]])
            elif kind == "para":
                wanted.append(["para"] + list(block[2]))
            elif kind == "table":
                wanted += [["cell", text] for row in block[2] for text in row]
            elif kind == "list":
                wanted += [["item", text] for text in block[2]]
            else:
                wanted.append(["picture"])
        got = blocks(program, 2000)
        expect("W(2000) block count", len(got), len(wanted))
        first = next((i for i, (a, b) in enumerate(zip(got, wanted)) if a != b), None)
        if first is not None:
            expect("W(2000) block %d" % first, got[first], wanted[first])
    else:
        failures.append("no reference workload.py under %s" % reference)

    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
