#!/usr/bin/env python3
"""pack-dist.py WIN_BUILD_DIR VERSION_FILE README LAUNCHER WEB_DIR OUT_ZIP: packs
the players' programs, the read-me, the Linux launcher script and the planner
page (WEB_DIR, as make web builds it, into planner/) into one zip whose entries
sit in a folder orvask-VERSION/, so unpacking gives a folder of their own. The
programs go in stripped of their symbols and debugging sections. The
players' batch files (SNAPSHOT_BATCH) sit beside the launcher and go in as they
are: UTF-8 without a byte-order mark, CRLF line ends.

The zip is the same byte for byte from the same files: its entries in name
order, each compressed the same way, with the same date (SOURCE_DATE_EPOCH
when set, otherwise 1980-01-01 00:00, so that a clone, a source archive and a
plain copy of the tree agree), Unix modes 644 (755 for the launcher) and no
extra fields. SHA256SUMS beside it, in sha256sum's format, lists the zip and
then every file in it under its path in the zip."""
import hashlib
import os
import stat
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

# What a player needs, by place in the Windows build folder.
PROGRAMS = [
    "programs/ORVASK_U.exe",
    "programs/ORVASK_UM.exe",
    "programs/GlobalMouseHook.dll",
    "calc/orvask-calc.exe",
]
# The planner page: it runs from these files alone, opened from disk.
PAGE_FILES = Path(__file__).resolve().parent.parent / "web/page/files.txt"
STRIP = "x86_64-w64-mingw32-strip"
# Saves a snapshot of what the overlay reads, by a double click.
SNAPSHOT_BATCH = "スナップショット保存.bat"


def readme_for_windows(text, version):
    # Notepad of older Windows guesses the code page unless the file starts
    # with a byte-order mark, and wants CRLF line ends.
    text = text.replace("@VERSION@", version).replace("\r\n", "\n").replace("\n", "\r\n")
    return "\ufeff".encode("utf-8") + text.encode("utf-8")


def stripped(path):
    # Players need neither the symbols nor the debugging sections (most of
    # them the static runtime's). strip writes the time of its run into the PE
    # header unless SOURCE_DATE_EPOCH gives one: 0, as the linker writes it.
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / path.name
        try:
            subprocess.run([STRIP, "--strip-all", "-o", str(out), str(path)], check=True,
                           env=dict(os.environ, SOURCE_DATE_EPOCH="0"))
        except (OSError, subprocess.CalledProcessError) as error:
            sys.exit(f"pack-dist.py: {STRIP} failed on {path}: {error}")
        return out.read_bytes()


def entry_date():
    # A zip's dates are local times without a zone: written from UTC, the
    # build's own zone never shows. The format starts at 1980.
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if epoch is None:
        return (1980, 1, 1, 0, 0, 0)
    if not epoch.isdigit():
        sys.exit(f"pack-dist.py: SOURCE_DATE_EPOCH must be seconds since 1970, found '{epoch}'")
    return max((1980, 1, 1, 0, 0, 0), time.gmtime(int(epoch))[:6])


def entry(name, date, mode=0o644):
    # Made by Unix, so that unzip restores the mode (the launcher is stored
    # executable).
    info = zipfile.ZipInfo(name, date)
    info.create_system = 3
    info.external_attr = (stat.S_IFREG | mode) << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def write_sums(out, files):
    # sha256sum's text format: hash, two spaces, name.
    lines = [f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in files]
    (out.parent / "SHA256SUMS").write_text("".join(lines), encoding="utf-8")


def page_files(listing):
    # One name a line; "#" starts a comment line.
    lines = listing.read_text(encoding="utf-8").splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def main(argv):
    if len(argv) != 7:
        sys.exit("usage: pack-dist.py WIN_BUILD_DIR VERSION_FILE README LAUNCHER WEB_DIR OUT_ZIP")
    build, version_file, readme, launcher, web, out = (Path(a) for a in argv[1:7])
    version = version_file.read_text(encoding="utf-8").strip()
    planner = page_files(PAGE_FILES)
    missing = [build / p for p in PROGRAMS if not (build / p).is_file()]
    missing += [web / p for p in planner if not (web / p).is_file()]
    batch = launcher.parent / SNAPSHOT_BATCH
    missing += [] if batch.is_file() else [batch]
    if missing:
        sys.exit("pack-dist.py: missing: " + ", ".join(str(p) for p in missing))

    folder = f"orvask-{version}"
    # Name in the zip: (contents, mode).
    files = {f"{folder}/{Path(p).name}": (stripped(build / p), 0o644) for p in PROGRAMS}
    files[f"{folder}/README.txt"] = (readme_for_windows(readme.read_text(encoding="utf-8"), version), 0o644)
    # The launcher keeps its LF line ends.
    files[f"{folder}/{launcher.name}"] = (launcher.read_bytes(), 0o755)
    files[f"{folder}/{SNAPSHOT_BATCH}"] = (batch.read_bytes(), 0o644)
    files.update({f"{folder}/planner/{p}": ((web / p).read_bytes(), 0o644) for p in planner})

    date = entry_date()
    out.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(out, "w") as zf:
        for name in sorted(files):
            data, mode = files[name]
            zf.writestr(entry(name, date, mode), data, compresslevel=9)
    write_sums(out, [(out.name, out.read_bytes())] + [(name, files[name][0]) for name in sorted(files)])
    print(f"wrote {out} and {out.parent / 'SHA256SUMS'}")


if __name__ == "__main__":
    main(sys.argv)
