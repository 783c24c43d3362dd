#!/usr/bin/env python3
"""test-verdict-report.py <report.xml> <filter>: reads the XML report gtest wrote
when its run ended (GTEST_OUTPUT, set by tools/test-verdict.sh) and prints,
one a line,
  failing: <why the program fails>
  skipped: <test>: <the reason it gave>
and, last, its judgement of the report:
  judged: passes    every test that was to run ran, none failed, one passed
  judged: fails     for the reasons of the failing lines
The verdict passes a program only on "judged: passes" from a reader that
ended with status 0: a report this reader cannot make sense of (no
gtest report, a test without a name, a count that is no number) fails, and
so does a reader that broke off. Only gtest's own record counts, never a
line a test printed: a test that prints "[  PASSED  ]" or "[  FAILED  ]"
changes nothing here."""
import sys
import xml.etree.ElementTree as ElementTree


class UnreadableReport(Exception):
    pass


def count(element, name):
    text = element.get(name, "0")
    try:
        return int(text)
    except ValueError:
        raise UnreadableReport("its %s count %r is no number" % (name, text))


def test_cases(root):
    for suite in root.iter("testsuite"):
        suite_name = suite.get("name")
        if not suite_name:
            raise UnreadableReport("a test suite has no name")
        for case in suite.iter("testcase"):
            yield suite_name, case


def judge(root, test_filter):
    if root.tag != "testsuites":
        raise UnreadableReport("its root is <%s>, where gtest's report has <testsuites>" % root.tag)
    counted = count(root, "tests")
    disabled = count(root, "disabled")
    ran, passed, failed, skipped = 0, 0, [], []
    for suite_name, case in test_cases(root):
        name = suite_name + "." + (case.get("name") or "")
        if not case.get("name"):
            if case.find("failure") is None:
                raise UnreadableReport("a test of %s has no name" % suite_name)
            # gtest's record of a failure outside every test (a suite's or
            # the environment's set-up or tear-down), under the suite's name.
            failed.append(suite_name + " (outside its tests)")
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


def read(path, test_filter):
    try:
        return judge(ElementTree.parse(path).getroot(), test_filter)
    except (OSError, ElementTree.ParseError, UnreadableReport) as error:
        return ["failing: gtest's report of the run cannot be read: %s" % error]


def main():
    lines = read(sys.argv[1], sys.argv[2])
    for line in lines:
        print(line)
    failing = any(line.startswith("failing:") for line in lines)
    print("judged: fails" if failing else "judged: passes")


if __name__ == "__main__":
    main()
