#!/usr/bin/env python3
"""Figures of the HTML export under failure, from a build folder's exportchild:

    scripts/export-figures.py [build folder] [kills]

First an export is made whole. Then the export runs again under a file-size
limit (4 KB, 6 KB, 20 KB: a disk that fills up during the export) and the
error list and what is left in html/ are printed; then a child that exports
again and again is killed (SIGKILL) at moments spread over 2 s, and after each
kill the pages are compared with the whole export. Everything runs in a
loopback-only network namespace, as the tests do.
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

if os.environ.get("LUMERA_FIGURES_NS") != "1":
    os.environ["LUMERA_FIGURES_NS"] = "1"
    os.execvp("unshare", ["unshare", "-n", "sh", "-c", 'ip link set lo up; exec "$@"', "sh",
                          sys.executable, os.path.abspath(__file__)] + sys.argv[1:])

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "out")
kills = int(sys.argv[2]) if len(sys.argv) > 2 else 20
child = os.path.join(build, "bin", "exportchild")
scratch = tempfile.mkdtemp()
env = dict(os.environ, TMPDIR=scratch, QT_QPA_PLATFORM="offscreen")
data = os.path.join(scratch, "data")


def project(name):
    folder = os.path.join(scratch, name)
    os.makedirs(folder)
    return folder


def run(folder, *arguments):
    return subprocess.run([child, folder, data] + [str(a) for a in arguments], env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout.decode()


def pages(folder):
    found = {}
    for root, _, files in os.walk(os.path.join(folder, "html")):
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, os.path.join(folder, "html"))] = f.read()
    return found


def sizes(found):
    return " ".join("%s=%s" % (p, len(found[p]) if p in found else "missing")
                    for p in ("Ana.html", "Trend.html", "Ayarlar.html")) + " files=%d" % len(found)


try:
    for limit in (4096, 6000, 20000):
        folder = project("full%d" % limit)
        run(folder, 1)
        whole = pages(folder)
        print("full disk, %d bytes a file: before %s" % (limit, sizes(whole)))
        for line in run(folder, 1, limit).splitlines():
            if line.startswith("entry "):
                print("  " + line[6:])
        after = pages(folder)
        print("  after %s; %s" % (sizes(after), "the earlier export whole" if after == whole else "CHANGED"))

    folder = project("kills")
    run(folder, 1)
    whole = pages(folder)
    moments = random.Random(6302)
    kept = 0
    for n in range(1, kills + 1):
        process = subprocess.Popen([child, folder, data], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL)
        while process.stdout.readline().strip() != b"ready":
            pass
        time.sleep(moments.uniform(0.001, 2.0))
        process.send_signal(signal.SIGKILL)
        output = process.communicate()[0].decode()
        # The shared memory the killed child could not remove.
        for name in os.listdir("/dev/shm"):
            if name.startswith("lumera.") and ".t%d-" % process.pid in name:
                os.remove(os.path.join("/dev/shm", name))
        after = pages(folder)
        kept += after == whole
        print("kill %2d after %d exports: %s %s" % (n, output.count("exported "), sizes(after),
                                                   "whole" if after == whole else "BROKEN"))
    print("pages whole after %d of %d kills" % (kept, kills))
finally:
    shutil.rmtree(scratch, ignore_errors=True)
