#!/usr/bin/env python3
"""pack-dist.py WIN_BUILD_DIR VERSION_FILE README LAUNCHER WEB_DIR OUT_ZIP: packs
the players' programs, the read-me, the Linux launcher script and the planner
page (WEB_DIR, as make web builds it, into planner/) into one zip whose entries
sit in a folder orvask-VERSION/, so unpacking gives a folder of their own. The
players' batch files (SNAPSHOT_BATCH) sit beside the launcher and go in as they
are: UTF-8 without a byte-order mark, CRLF line ends."""
import stat
import sys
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
PLANNER = ["index.html", "planner.css", "planner.js", "orvask-core.js"]
# Saves a snapshot of what the overlay reads, by a double click.
SNAPSHOT_BATCH = "スナップショット保存.bat"


def readme_for_windows(text, version):
    # Notepad of older Windows guesses the code page unless the file starts
    # with a byte-order mark, and wants CRLF line ends.
    text = text.replace("@VERSION@", version).replace("\r\n", "\n").replace("\n", "\r\n")
    return "\ufeff".encode("utf-8") + text.encode("utf-8")


def launcher_entry(folder, launcher):
    # Stored executable (unzip restores the mode), with its LF line ends as is.
    info = zipfile.ZipInfo.from_file(launcher, f"{folder}/{launcher.name}")
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = (stat.S_IFREG | 0o755) << 16
    return info


def main(argv):
    if len(argv) != 7:
        sys.exit("usage: pack-dist.py WIN_BUILD_DIR VERSION_FILE README LAUNCHER WEB_DIR OUT_ZIP")
    build, version_file, readme, launcher, web, out = (Path(a) for a in argv[1:7])
    version = version_file.read_text(encoding="utf-8").strip()
    missing = [build / p for p in PROGRAMS if not (build / p).is_file()]
    missing += [web / p for p in PLANNER if not (web / p).is_file()]
    batch = launcher.parent / SNAPSHOT_BATCH
    missing += [] if batch.is_file() else [batch]
    if missing:
        sys.exit("pack-dist.py: missing: " + ", ".join(str(p) for p in missing))

    folder = f"orvask-{version}"
    out.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as zf:
        for p in PROGRAMS:
            zf.write(build / p, f"{folder}/{Path(p).name}")
        zf.writestr(f"{folder}/README.txt", readme_for_windows(readme.read_text(encoding="utf-8"), version))
        zf.writestr(launcher_entry(folder, launcher), launcher.read_bytes())
        zf.write(batch, f"{folder}/{SNAPSHOT_BATCH}")
        for p in PLANNER:
            zf.write(web / p, f"{folder}/planner/{p}")
    print(f"wrote {out}")


if __name__ == "__main__":
    main(sys.argv)
