#!/usr/bin/env python3
"""check-dist.py ZIP VERSION_FILE: checks a release zip. It must hold exactly
the players' files in one folder; every program must be a 64-bit PE (PE32+)
that imports only the system's known DLLs (systemdlls.py says why; the
overlay loads our hook library by its full path), carries the release
version in its version resource and no debugging section. The Linux launcher
script must be stored executable, with LF line ends. The snapshot batch file must read right in any console code page:
UTF-8 without a byte-order mark, CRLF line ends, nothing but ASCII before it
switches the console to UTF-8, and the console's code page restored before it
waits for a key. The planner page must load nothing but its own files. Prints each finding and exits 1 when any check failed."""
import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import systemdlls  # noqa: E402  (beside this script)

OBJDUMP = "x86_64-w64-mingw32-objdump"
LAUNCHER = "orvask-wine.sh"
SNAPSHOT_BATCH = "スナップショット保存.bat"
# The planner page's files, as web/page/files.txt lists them ("#" starts a comment line).
PAGE_FILES = Path(__file__).resolve().parent.parent / "web/page/files.txt"
PLANNER = {"planner/" + line.strip() for line in PAGE_FILES.read_text(encoding="utf-8").splitlines()
           if line.strip() and not line.startswith("#")}
EXPECTED = {"ORVASK_U.exe", "ORVASK_UM.exe", "GlobalMouseHook.dll", "orvask-calc.exe", "README.txt", LAUNCHER, SNAPSHOT_BATCH} | PLANNER


def version_strings_present(data, version):
    # VERSIONINFO stores its strings as UTF-16LE: key, padding, value.
    pattern = re.escape("ProductVersion".encode("utf-16-le")) + rb"(\x00\x00)+" + re.escape(
        version.encode("utf-16-le"))
    return re.search(pattern, data) is not None


def check_program(path, version):
    problems = []
    dump = subprocess.run([OBJDUMP, "-p", str(path)], capture_output=True, text=True)
    if dump.returncode != 0:
        return [f"objdump failed: {dump.stderr.strip()}"]
    if "file format pei-x86-64" not in dump.stdout or not re.search(r"^Magic\s+020b", dump.stdout, re.M):
        problems.append("not a PE32+ (x86-64) file")
    if not re.findall(r"DLL Name: (\S+)", dump.stdout):
        problems.append("no imports found")
    problems += systemdlls.import_problems(path)
    if not version_strings_present(path.read_bytes(), version):
        problems.append(f"no version resource with version {version}")
    headers = subprocess.run([OBJDUMP, "-h", str(path)], capture_output=True, text=True)
    debug = sorted(set(re.findall(r"^\s*\d+\s+(\.debug\S*)", headers.stdout, re.M)))
    if headers.returncode != 0 or debug:
        problems.append("carries debugging sections: " + (", ".join(debug) or headers.stderr.strip()))
    return problems


def check_launcher(info, data):
    problems = []
    if not (info.external_attr >> 16) & 0o111:
        problems.append("not stored executable")
    if not data.startswith(b"#!/bin/bash\n"):
        problems.append("does not start with #!/bin/bash")
    if b"\r" in data:
        problems.append("has CR line ends; bash refuses them")
    return problems


def check_snapshot_batch(data):
    # cmd reads each line of a batch file in the console's code page of that
    # moment; a byte-order mark would be read as part of the first command.
    problems = []
    if data.startswith(b"\xef\xbb\xbf"):
        problems.append("starts with a byte-order mark")
    if data.replace(b"\r\n", b"").count(b"\n") or data.replace(b"\r\n", b"").count(b"\r"):
        problems.append("has line ends other than CRLF")
    try:
        lines = data.decode("utf-8").split("\r\n")
    except UnicodeDecodeError:
        return problems + ["is not UTF-8"]
    switch = next((i for i, line in enumerate(lines) if line.strip().lower() == "chcp 65001 >nul"), None)
    if switch is None:
        return problems + ["never switches the console to UTF-8 (chcp 65001 >nul)"]
    if any(not line.isascii() for line in lines[:switch]):
        problems.append("has non-ASCII text before chcp 65001")
    pause = next((i for i, line in enumerate(lines) if line.strip().lower() == "pause"), None)
    restore = next((i for i, line in enumerate(lines) if "chcp %orvask_old_cp%" in line.lower()), None)
    if pause is None:
        problems.append("does not wait for a key (pause)")
    elif restore is None or restore > pause:
        problems.append("does not restore the console's code page before pause")
    if not any("orvask-calc.exe decode --live --save" in line for line in lines):
        problems.append("does not run orvask-calc.exe decode --live --save")
    return problems


def check_planner_page(html):
    # Every script, style sheet or other resource the page names is one of
    # its own files beside it, so it works from disk and asks no other host.
    problems = []
    for ref in re.findall(r'(?:src|href)="([^"]*)"', html):
        if ref.startswith(("#", "data:")):  # inside the page itself
            continue
        if "planner/" + ref not in PLANNER:
            problems.append(f"refers to {ref}, not one of its own files")
    return problems


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: check-dist.py ZIP VERSION_FILE")
    zip_path = Path(argv[1])
    version = Path(argv[2]).read_text(encoding="utf-8").strip()
    failed = False
    with zipfile.ZipFile(zip_path) as zf, tempfile.TemporaryDirectory() as tmp:
        names = zf.namelist()
        folder = f"orvask-{version}/"
        found = {n[len(folder):] for n in names if n.startswith(folder)}
        if found != EXPECTED or len(names) != len(EXPECTED):
            print(f"FAIL {zip_path}: holds {sorted(names)}, expected {sorted(folder + n for n in EXPECTED)}")
            failed = True
        for name in sorted(n for n in names if n.endswith((".exe", ".dll"))):
            path = Path(zf.extract(name, tmp))
            problems = check_program(path, version)
            print(("FAIL " if problems else "ok   ") + name + "".join("\n     " + p for p in problems))
            failed |= bool(problems)
        for name in (n for n in names if n.endswith("/" + LAUNCHER)):
            problems = check_launcher(zf.getinfo(name), zf.read(name))
            print(("FAIL " if problems else "ok   ") + name + "".join("\n     " + p for p in problems))
            failed |= bool(problems)
        for name in (n for n in names if n.endswith("/" + SNAPSHOT_BATCH)):
            problems = check_snapshot_batch(zf.read(name))
            print(("FAIL " if problems else "ok   ") + name + "".join("\n     " + p for p in problems))
            failed |= bool(problems)
        index = f"{folder}planner/index.html"
        if index in names:
            problems = check_planner_page(zf.read(index).decode("utf-8"))
            print(("FAIL " if problems else "ok   ") + index + "".join("\n     " + p for p in problems))
            failed |= bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
