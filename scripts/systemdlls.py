#!/usr/bin/env python3
"""systemdlls.py check FILE... | stand-ins FILE...: the DLLs the players' programs name.

For a DLL that is not one of the system's "known DLLs", Windows looks in the
program's own folder before the system folder, so a file of that name dropped
beside the programs would be loaded in its place. The programs import only
known DLLs and load every other one by hand, from the system folder.

check      fails (exit 1, naming each) when an import table of the files names
           any DLL that is not a known DLL (our own hook library included: the
           overlay loads it by its full path), or when a file has delay
           imports: their helper loads a DLL by its bare name, searched for
           like a static import. The C and C++ run times are linked in
           (-static), so no libstdc++/libgcc/winpthread DLL is named; msvcrt
           is a known DLL. (mingw's own delay-load libraries fill no delay
           import table: their DLL names are data, which stand-ins lists.)
stand-ins  prints, one a line, every DLL the files name that is not a known
           DLL and not one of the files: in their import tables, and as names
           in their data (ASCII or UTF-16), which is how a DLL loaded at run
           time is named. A test puts a stand-in of each name beside the
           programs."""
import re
import subprocess
import sys
from pathlib import Path

OBJDUMP = "x86_64-w64-mingw32-objdump"

# Known DLLs on every Windows the programs run on (the KnownDLLs list of the
# session manager, Windows 7 to 11), and ntdll, which is in every process
# before any search. Lower case. Only the loader's own list counts: a system
# DLL missing here (comctl32, wtsapi32, dwmapi, uxtheme, version, ...) is
# searched for in the program's folder first.
KNOWN_DLLS = {
    "ntdll.dll", "kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "shell32.dll", "ole32.dll",
    "oleaut32.dll", "msvcrt.dll", "comdlg32.dll", "imm32.dll", "shlwapi.dll", "ws2_32.dll", "psapi.dll",
    "setupapi.dll",
}

_ASCII_NAME = re.compile(rb"[A-Za-z0-9_\-]+\.dll", re.I)
_WIDE_NAME = re.compile(rb"(?:[A-Za-z0-9_\-]\x00)+\.\x00[dD]\x00[lL]\x00[lL]\x00")


def imported_dlls(path):
    """The DLL names of the file's import table, as written there."""
    dump = subprocess.run([OBJDUMP, "-p", str(path)], capture_output=True, text=True, check=True)
    return re.findall(r"DLL Name: (\S+)", dump.stdout)


def named_dlls(path):
    """Every DLL name written in the file, lower case."""
    data = Path(path).read_bytes()
    names = {m.decode("ascii") for m in _ASCII_NAME.findall(data)}
    names |= {m.decode("utf-16-le") for m in _WIDE_NAME.findall(data)}
    return {n.lower() for n in names}


def has_delay_imports(path):
    """Whether the file's delay import directory (data directory entry 13) is not empty."""
    dump = subprocess.run([OBJDUMP, "-p", str(path)], capture_output=True, text=True, check=True)
    entry = re.search(r"^Entry d ([0-9a-fA-F]+) ([0-9a-fA-F]+) Delay Import Directory", dump.stdout, re.M)
    return entry is not None and int(entry.group(2), 16) != 0


def unknown_imports(path):
    return [dll for dll in imported_dlls(path) if dll.lower() not in KNOWN_DLLS]


def import_problems(path):
    """What in path's import tables a file beside it could stand in for, one finding each."""
    problems = [f"imports {dll}, not a known DLL" for dll in unknown_imports(path)]
    if has_delay_imports(path):
        problems.append("has delay imports, loaded by name from the program's folder first")
    return problems


def stand_in_names(paths):
    own = {Path(p).name.lower() for p in paths}
    names = set()
    for path in paths:
        names |= {dll.lower() for dll in imported_dlls(path)} | named_dlls(path)
    return sorted(names - KNOWN_DLLS - own)


def main(argv):
    if len(argv) < 3 or argv[1] not in ("check", "stand-ins"):
        sys.exit("usage: systemdlls.py check|stand-ins FILE...")
    paths = argv[2:]
    if argv[1] == "stand-ins":
        print("\n".join(stand_in_names(paths)))
        return 0
    failed = False
    for path in paths:
        bad = import_problems(path)
        print(("FAIL " if bad else "ok   ") + str(path) + "".join(f"\n     {problem}" for problem in bad))
        failed |= bool(bad)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
