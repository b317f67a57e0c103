#!/usr/bin/env python3
"""compare-dists.py diff ZIP_A ZIP_B | paths ZIP... -- FOLDER...: the reproducibility checks' detail.
diff: exits 0 when the two files are the same byte for byte; otherwise prints what differs, entry by
entry (its name, its header fields, and for its data how many bytes differ and the first places).
paths: exits 0 when no file in any of the zips holds any of the folders' paths, as UTF-8 or as UTF-16LE
(Windows' wide strings); otherwise prints each entry that does."""
import sys
import zipfile

HEADER_FIELDS = ["date_time", "compress_type", "external_attr", "create_system", "create_version",
                 "extract_version", "flag_bits", "extra", "comment"]


def data_difference(a, b):
    if len(a) != len(b):
        return f"{len(a)} bytes against {len(b)}"
    places = [i for i in range(len(a)) if a[i] != b[i]]
    shown = ", ".join(f"0x{i:x}" for i in places[:8])
    return f"{len(places)} bytes differ, first at {shown}"


def diff(path_a, path_b):
    with open(path_a, "rb") as fa, open(path_b, "rb") as fb:
        if fa.read() == fb.read():
            return 0
    print(f"{path_a} and {path_b} differ")
    with zipfile.ZipFile(path_a) as za, zipfile.ZipFile(path_b) as zb:
        if za.namelist() != zb.namelist():
            print(f"entries: {za.namelist()}\n     against {zb.namelist()}")
        infos_b = {i.filename: i for i in zb.infolist()}
        for ia in za.infolist():
            ib = infos_b.get(ia.filename)
            if ib is None:
                continue
            for field in HEADER_FIELDS:
                if getattr(ia, field) != getattr(ib, field):
                    print(f"{ia.filename}: {field} {getattr(ia, field)!r} against {getattr(ib, field)!r}")
            da, db = za.read(ia), zb.read(ib)
            if da != db:
                print(f"{ia.filename}: {data_difference(da, db)}")
    return 1


def paths(zips, folders):
    needles = [(f, f.encode(enc)) for f in folders for enc in ("utf-8", "utf-16-le")]
    found = 0
    for path in zips:
        with zipfile.ZipFile(path) as zf:
            for name in zf.namelist():
                data = zf.read(name)
                for folder in sorted({f for f, needle in needles if needle in data}):
                    print(f"{path}: {name} holds {folder}")
                    found += 1
    return 1 if found else 0


def main(argv):
    if len(argv) == 4 and argv[1] == "diff":
        return diff(argv[2], argv[3])
    if len(argv) >= 5 and argv[1] == "paths" and "--" in argv[3:]:
        cut = argv.index("--")
        if cut > 2 and cut < len(argv) - 1:
            return paths(argv[2:cut], argv[cut + 1:])
    sys.exit("usage: compare-dists.py diff ZIP_A ZIP_B | paths ZIP... -- FOLDER...")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
