#!/usr/bin/env python3
"""The build's laying of data beside the programs (cmake/LumeraShippedData.cmake).

Each case configures a small project that lays a folder and a single file
the way the program's build lays its shipped data, and runs ninja on it:
a second run lays nothing, a changed file is the only one written, a laid
file that went missing comes back, and a program reading the data while
the build lays it again finds every file whole, never missing or cut.

    tests/scripts/test_lay_data.py <source folder> <cmake> <ninja>
"""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else
                         os.path.join(os.path.dirname(__file__), "..", ".."))
CMAKE = sys.argv.pop(1) if len(sys.argv) > 1 else shutil.which("cmake")
NINJA = sys.argv.pop(1) if len(sys.argv) > 1 else shutil.which("ninja")

PROJECT = """cmake_minimum_required(VERSION 3.16)
project(laying NONE)
set(LUMERA_BIN_DIR ${{CMAKE_BINARY_DIR}}/bin)
include({source}/cmake/LumeraShippedData.cmake)
lumera_lay_files(laid FOLDERS ${{CMAKE_SOURCE_DIR}}/data ${{LUMERA_BIN_DIR}}/PLCData
    FILES ${{CMAKE_SOURCE_DIR}}/single.h ${{LUMERA_BIN_DIR}}/compiler/single.h)
"""

FILES = {
    "data/clib_genel.xml": "<kutuphane/>\n",
    "data/en/commandicons/wgauge.svg": "<svg/>\n",
    "data/.gitkeep": "",
    "single.h": "#pragma once\n",
}


class LayData(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.source = os.path.join(self.root, "source")
        self.out = os.path.join(self.root, "out")
        self.write("CMakeLists.txt", PROJECT.format(source=SOURCE))
        for path, text in FILES.items():
            self.write(path, text)
        done = subprocess.run([CMAKE, "-S", self.source, "-B", self.out, "-G", "Ninja"],
                              capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text):
        full = os.path.join(self.source, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)

    def ninja(self):
        done = subprocess.run([NINJA, "-C", self.out], capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        return done.stdout

    def laid(self, path):
        return os.path.join(self.out, "bin", path)

    def inodes(self):
        found = {}
        for top in ("PLCData", "compiler"):
            for folder, _, names in os.walk(self.laid(top)):
                for name in names:
                    full = os.path.join(folder, name)
                    found[os.path.relpath(full, self.laid(""))] = os.stat(full).st_ino
        return found

    def test_a_second_build_lays_nothing(self):
        first = self.ninja()
        self.assertIn("Laying bin/PLCData", first)
        self.assertEqual(set(self.inodes()), {"PLCData/clib_genel.xml", "PLCData/en/commandicons/wgauge.svg",
                                              "PLCData/.gitkeep", "compiler/single.h"})
        with open(self.laid("PLCData/en/commandicons/wgauge.svg"), encoding="utf-8") as laid:
            self.assertEqual(laid.read(), "<svg/>\n")
        before = self.inodes()
        second = self.ninja()
        self.assertIn("no work to do", second)
        self.assertNotIn("Laying", second)
        self.assertEqual(self.inodes(), before)

    def test_only_the_changed_file_is_written(self):
        self.ninja()
        before = self.inodes()
        self.write("data/en/commandicons/wgauge.svg", "<svg width='2'/>\n")
        # A file touched with the same bytes is not written again.
        os.utime(os.path.join(self.source, "data/clib_genel.xml"))
        self.ninja()
        after = self.inodes()
        changed = {path for path in after if after[path] != before.get(path)}
        self.assertEqual(changed, {"PLCData/en/commandicons/wgauge.svg"})
        with open(self.laid("PLCData/en/commandicons/wgauge.svg"), encoding="utf-8") as laid:
            self.assertEqual(laid.read(), "<svg width='2'/>\n")
        self.assertIn("no work to do", self.ninja())
        # No temporary is left where the programs read.
        self.assertEqual(len(after), len(FILES))

    def test_a_missing_laid_file_comes_back(self):
        self.ninja()
        for path in ("PLCData/clib_genel.xml", "compiler/single.h"):
            os.remove(self.laid(path))
            self.ninja()
            self.assertTrue(os.path.isfile(self.laid(path)), path)
        self.assertIn("no work to do", self.ninja())

    def test_a_reader_never_finds_a_file_missing_or_cut(self):
        # Two versions of a big file laid in turn while another thread reads it.
        versions = [b"a" * (4 << 20), b"b" * (3 << 20) + b"\n"]
        target = self.laid("PLCData/clib_genel.xml")
        with open(os.path.join(self.source, "data/clib_genel.xml"), "wb") as out:
            out.write(versions[0])
        self.ninja()
        seen = []
        stop = threading.Event()

        def read():
            while not stop.is_set():
                try:
                    with open(target, "rb") as laid:
                        seen.append(laid.read())
                except OSError as error:
                    seen.append(error)

        reader = threading.Thread(target=read)
        reader.start()
        try:
            for turn in range(6):
                with open(os.path.join(self.source, "data/clib_genel.xml"), "wb") as out:
                    out.write(versions[(turn + 1) % 2])
                self.ninja()
        finally:
            stop.set()
            reader.join()
        self.assertTrue(seen)
        wrong = [what if isinstance(what, OSError) else len(what) for what in seen
                 if isinstance(what, OSError) or what not in versions]
        self.assertEqual(wrong, [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
