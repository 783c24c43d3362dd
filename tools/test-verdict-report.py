#!/usr/bin/env python3
"""test-verdict-report.py <report.xml> <filter>: reads the XML report gtest wrote
when its run ended (GTEST_OUTPUT, set by tools/test-verdict.sh) and prints,
one a line,
  failing: <why the program fails>
  skipped: <test>: <the reason it gave>
Nothing printed: every test that was to run ran and none failed. Only
gtest's own record counts, never a line a test printed: a test that prints
"[  PASSED  ]" or "[  FAILED  ]" changes nothing here."""
import sys
import xml.etree.ElementTree as ElementTree


def test_cases(root):
    for suite in root.iter("testsuite"):
        for case in suite.iter("testcase"):
            yield suite.get("name") + "." + case.get("name"), case


def judge(root, test_filter):
    counted = int(root.get("tests", "0"))
    disabled = int(root.get("disabled", "0"))
    ran, passed, failed, skipped = 0, 0, [], []
    for name, case in test_cases(root):
        if not case.get("name"):
            # gtest's record of a failure outside every test (a suite's or
            # the environment's set-up or tear-down), under the suite's name.
            failed.append(name.rstrip(".") + " (outside its tests)")
            continue
        if case.get("status") != "run":
            continue
        ran += 1
        if case.find("failure") is not None:
            failed.append(name)
        elif case.get("result") == "skipped":
            why = case.find("skipped")
            message = why.get("message", "") if why is not None else ""
            skipped.append(name + ": " + (" ".join(message.split()) or "no reason given"))
        else:
            passed += 1
    lines = []
    if counted == 0:
        lines.append("failing: it ran no test: its filter matched none (%s)" % test_filter)
    elif ran == 0 and disabled == counted:
        lines.append("failing: it ran no test: each test it has is disabled (DISABLED_)")
    elif ran != counted - disabled:
        lines.append("failing: gtest's report counts %d tests to run, but %d ran" % (counted - disabled, ran))
    if failed:
        lines.append("failing: a test failed (%s)" % ", ".join(failed))
    if ran > 0 and passed == 0 and not failed:
        lines.append("failing: no test passed: each test it ran was skipped")
    lines.extend("skipped: " + entry for entry in skipped)
    return lines


def main():
    try:
        root = ElementTree.parse(sys.argv[1]).getroot()
    except (OSError, ElementTree.ParseError) as error:
        print("failing: gtest's report of the run cannot be read: %s" % error)
        return
    for line in judge(root, sys.argv[2]):
        print(line)


if __name__ == "__main__":
    main()
