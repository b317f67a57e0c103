"""Counts test cases in GoogleTest XML reports: prints 'NAME: N passed, M failed'.
A failed ctest run with no failed case in the reports counts as one failure
(a crash or a program that never wrote its report)."""
import pathlib, sys
import xml.etree.ElementTree as ET

name, folder, ctest_rc = sys.argv[1], pathlib.Path(sys.argv[2]), int(sys.argv[3])
passed = failed = 0
for report in sorted(folder.glob("*.xml")):
    try:
        root = ET.parse(report).getroot()
    except ET.ParseError:
        failed += 1
        continue
    for case in root.iter("testcase"):
        if case.get("result", "completed") == "skipped" or case.find("skipped") is not None:
            continue
        if case.find("failure") is not None:
            failed += 1
        else:
            passed += 1
if ctest_rc != 0 and failed == 0:
    failed = 1
print(f"{name}: {passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
