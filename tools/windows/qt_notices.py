#!/usr/bin/env python3
"""The notices of the third-party code built into the Qt DLLs and plugins the downloads ship.

Qt's bill of materials (its SPDX file) says which bundled libraries and attributed sources each
Qt module and plugin is built with; each of those names the qt_attribution.json it comes from.
This follows the modules and plugins shipped through their dependencies, reads each attribution
from the notices tree (every qt_attribution.json of the Qt source, and its LICENSES folder), and
writes one text of all of them, with the licence texts they name in a folder beside it.

usage: qt_notices.py <qtbase .spdx> <notices folder> <out folder> <Qt package name>...
"""
import json
import pathlib
import re
import sys


def packages(spdx_text):
    """Each package of the SPDX file: its fields, its comment and what it depends on."""
    found = {}
    current = None
    for block in spdx_text.split("\n\n"):
        name = re.search(r"^PackageName: (.+)$", block, re.M)
        ident = re.search(r"^SPDXID: (.+)$", block, re.M)
        if name and ident:
            current = {"name": name.group(1), "id": ident.group(1), "block": block, "deps": []}
            found[current["id"]] = current
        for source, target in re.findall(r"^Relationship: (\S+) DEPENDS_ON (\S+)$", block, re.M):
            if source in found:
                found[source]["deps"].append(target)
    return found


def closure(found, names):
    """The packages named, and every package they depend on."""
    todo = [p["id"] for p in found.values() if p["name"] in names]
    missing = set(names) - {found[i]["name"] for i in todo}
    if missing:
        sys.exit("qt_notices.py: not in the bill of materials: " + ", ".join(sorted(missing)))
    seen = set()
    while todo:
        ident = todo.pop()
        if ident in seen or ident not in found:
            continue
        seen.add(ident)
        todo.extend(found[ident]["deps"])
    return [found[i] for i in sorted(seen)]


def attribution(package, notices):
    """The entry of qt_attribution.json a package was made from, or None."""
    source = re.search(r"Information extracted from:\s*\n\s*/src_dir/qtbase/(\S+)", package["block"])
    index = re.search(r"Entry index: (\d+)", package["block"])
    if not source:
        return None
    # (Qt's files hold tabs within strings, which a strict reader refuses.)
    entries = json.loads((notices / source.group(1)).read_text(encoding="utf-8"), strict=False)
    if isinstance(entries, dict):
        entries = [entries]
    entry = entries[int(index.group(1)) if index else 0]
    return source.group(1), entry


def main():
    spdx, notices, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    shipped = sys.argv[4:]
    found = packages(spdx.read_text(encoding="utf-8"))
    entries = {}
    for package in closure(found, shipped):
        made = attribution(package, notices)
        if made:
            entries[(made[0], made[1].get("Id", made[1].get("Name")))] = made[1]
    licences = set()
    text = [
        "Third-party code built into the Qt DLLs and plugins of Quarn Radio Channel",
        "",
        "Qt is built with the following code of others, each under its own licence. The licence",
        "texts named are in the folder third-party-licenses beside this file. Taken from Qt's own",
        "attributions (qt_attribution.json) of the modules and plugins shipped and of what they",
        "are built with, as Qt's bill of materials names them: " + ", ".join(shipped) + ".",
        "",
    ]
    for _, entry in sorted(entries.items(), key=lambda item: item[1].get("Name", "").lower()):
        copyright_ = entry.get("Copyright", "")
        if isinstance(copyright_, list):
            copyright_ = "\n".join(copyright_)
        licence_id = entry.get("LicenseId", "")
        named = [i for i in re.findall(r"[A-Za-z0-9.+-]+", licence_id)
                 if (notices / "LICENSES" / (i + ".txt")).is_file()]
        licences.update(named)
        text += [
            "-" * 78,
            entry.get("Name", entry.get("Id", "")) +
            (" " + entry["Version"] if entry.get("Version") else ""),
            "Used: " + entry.get("QtUsage", "").strip(),
            "Licence: " + entry.get("License", licence_id) + (" (" + licence_id + ")" if licence_id else ""),
            "Licence texts: " + ", ".join(i + ".txt" for i in named) if named else None,
            copyright_,
            "",
        ]
    folder = out / "third-party-licenses"
    folder.mkdir(parents=True, exist_ok=True)
    for licence in sorted(licences):
        (folder / (licence + ".txt")).write_bytes((notices / "LICENSES" / (licence + ".txt")).read_bytes())
    (out / "third-party.txt").write_text("\n".join(line for line in text if line is not None) + "\n",
                                         encoding="utf-8")


if __name__ == "__main__":
    main()
