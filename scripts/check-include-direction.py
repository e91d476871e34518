#!/usr/bin/env python3
"""Checks that the libraries include one another only downward.

Every source folder with a CMakeLists.txt builds one library; a file belongs
to the library of the nearest folder above it that has one. The table below
is the order of the libraries from the ground up: each library with the
libraries it builds on, as its CMake link line names them. A library may
include its own headers and those of every library it builds on, directly or
through others; an include of any other library (one above it, or a sibling
it does not build on) is reported with its file and line, and the check
fails. The tests, benchmarks and fuzz targets sit above everything and may
include anything, so they are not scanned.

    scripts/check-include-direction.py [source folder]
"""

import os
import re
import sys

# From the ground up. A library may name only libraries of earlier rows.
LIBRARIES = [
    ("platform", []),
    # The files the program replaces are written through the platform's save
    # helper.
    ("core", ["platform"]),
    ("resources", []),
    ("target", []),
    ("tables/workbook", ["platform"]),
    ("tools/blobseal", []),
    ("tools/launcher/update", ["platform"]),
    ("tools/launcher", ["platform"]),
    # The PC simulator's runtime, C built with the controller's headers; it
    # takes the name of the shared memory from the platform's header.
    ("build/templates", ["platform", "target"]),
    ("ladder/scene", ["core"]),
    ("hardware", ["core"]),
    ("hardware/cpu", ["hardware", "core"]),
    ("hardware/io", ["hardware", "core"]),
    ("hardware/temperature", ["hardware/io", "hardware", "core"]),
    ("link", ["core"]),
    ("link/views", ["link", "core"]),
    ("link/watch", ["core"]),
    ("tables", ["core", "tables/workbook"]),
    ("hmi", ["tables", "core"]),
    ("hmi/propertygrid", ["tables", "core"]),
    ("messages", ["hmi/propertygrid", "core"]),
    # The build driver installs the compiler folder and starts the simulator,
    # whose exit codes it reads from the runtime's header.
    ("build", ["ladder/scene", "hardware", "tables", "link", "build/templates", "platform", "core"]),
    ("link/pid", ["build", "tables", "core"]),
    ("hmi/panel", ["build", "ladder/scene", "hardware", "core"]),
    ("web", ["ladder/scene", "platform", "core"]),
    ("app/widgets", ["core"]),
    ("app/panels", ["core"]),
    ("ladder/editor", ["build", "web", "ladder/scene", "tables", "hmi", "hmi/propertygrid", "hmi/panel",
                       "messages", "hardware", "link/pid", "link", "link/views", "link/watch", "app/widgets",
                       "platform", "core"]),
    # The program (app/main.cpp) links the module classes as well.
    ("app", ["app/panels", "app/widgets", "ladder/editor", "hardware", "link", "link/views", "core",
             "platform", "resources", "hmi/propertygrid", "tables",
             "hardware/cpu", "hardware/io", "hardware/temperature"]),
]

# Above every library; they may include anything.
NOT_SCANNED = {"tests", "bench", "fuzz"}

SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def allowed_below(problems):
    """Each library's set of libraries below it; a row naming a later or unknown library is a problem."""
    below = {}
    for name, uses in LIBRARIES:
        if name in below:
            problems.append(f"table: {name} has two rows")
        reach = set()
        for used in uses:
            if used not in below:
                problems.append(f"table: {name} builds on {used}, which is not in an earlier row")
                continue
            reach.add(used)
            reach |= below[used]
        below[name] = reach
    return below


def library_of(root, path):
    """The folder (relative to root) of the nearest CMakeLists.txt above path, or '' for the root's own."""
    folder = os.path.dirname(path)
    while folder and folder != root:
        if os.path.isfile(os.path.join(folder, "CMakeLists.txt")):
            return os.path.relpath(folder, root).replace(os.sep, "/")
        folder = os.path.dirname(folder)
    return ""


def resolve(root, including, quote, name):
    """The file an include names, as the compiler finds it: a quoted name first beside the including
    file, then from the repository root (the one include folder of every library). None when the
    name is not ours (Qt, the C library, generated form headers, anything outside the root)."""
    candidates = []
    if quote == '"':
        candidates.append(os.path.join(os.path.dirname(including), name))
    candidates.append(os.path.join(root, name))
    for candidate in candidates:
        candidate = os.path.normpath(candidate)
        if os.path.isfile(candidate):
            return candidate if candidate.startswith(root + os.sep) else None
    return None


def source_files(root):
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        subfolders[:] = sorted(
            s for s in subfolders
            if not s.startswith(".") and s != "node_modules"
            and not (relative == "." and s in NOT_SCANNED)
            and not os.path.isfile(os.path.join(folder, s, "CMakeCache.txt")))  # a build folder
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, ".."))
    problems = []
    below = allowed_below(problems)
    for name in below:
        if not os.path.isfile(os.path.join(root, name, "CMakeLists.txt")):
            problems.append(f"table: {name} is not a folder with a CMakeLists.txt")

    files = includes = 0
    unknown = set()
    for path in source_files(root):
        library = library_of(root, path)
        if not library:
            continue  # the root's own build files
        shown = os.path.relpath(path, root)
        if library not in below:
            if library not in unknown:
                unknown.add(library)
                problems.append(f"{shown}: the library {library} is not in the table")
            continue
        files += 1
        with open(path, encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, path, match.group(1), match.group(2))
                if target is None:
                    continue
                includes += 1
                used = library_of(root, target)
                if used in ("", library) or used in below[library]:
                    continue
                problems.append(f"{shown}:{number}: {line.strip()}: {library} may not include {used}"
                                f" (not below it)")

    if problems:
        print("\n".join(problems))
        print(f"include direction: {len(problems)} problem(s)")
        return 1
    print(f"include direction: {includes} includes of {files} files in {len(below)} libraries run downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
