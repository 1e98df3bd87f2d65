#!/usr/bin/env python3
"""Names every test that did not run in full, with its reason, so that a skip is never read as
a pass. Reads the JUnit files that `ctest --output-junit` wrote, one per build:

    skipped_tests.py <build name>=<junit file>...

A test skips as a whole when it ends with the status CTest takes for a skip; it then says why
on a line of its own starting with "SKIPPED:". A Qt test function that skips prints
"SKIP   : <function> <reason>" and the test still passes: those are named too. Always exits 0.
"""

import sys
import xml.etree.ElementTree as ElementTree


def reasons(output, prefix):
    found = []
    for line in output.splitlines():
        if line.startswith(prefix):
            found.append(line[len(prefix):].strip())
    return found


def main():
    skips = []
    counts = []
    for argument in sys.argv[1:]:
        build, _, path = argument.partition("=")
        try:
            suite = ElementTree.parse(path).getroot()
        except (OSError, ElementTree.ParseError) as error:
            skips.append("%s: no test results (%s)" % (build, error))
            continue
        cases = list(suite.iter("testcase"))
        counts.append("%s %d" % (build, len(cases)))
        for case in cases:
            name = case.get("name")
            output = case.findtext("system-out") or ""
            if case.get("status") == "notrun" or case.find("skipped") is not None:
                why = reasons(output, "SKIPPED:") or ["(it gave no reason)"]
                skips.append("%s: %s: %s" % (build, name, "; ".join(why)))
            for function in reasons(output, "SKIP   :"):
                skips.append("%s: %s: part skipped: %s" % (build, name, function))
    print("Tests run: %s." % ", ".join(counts))
    if not skips:
        print("Skipped: none.")
    else:
        print("Skipped (%d), not passed:" % len(skips))
        for skip in skips:
            print("  " + skip)
    return 0


if __name__ == "__main__":
    sys.exit(main())
