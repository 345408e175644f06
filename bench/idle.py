#!/usr/bin/env python3
"""The program at rest with a dialog open: starts it under an X display (the start-up picture
waits for the player), lets the theme play out, then counts for a span of seconds the CPU time the
whole process uses and how often its threads are woken (context switches of every thread).

    DISPLAY=:1 bench/idle.py [path/to/quberon] [settle seconds] [span seconds]

Set SDL_AUDIODRIVER=dummy to have an audio device where the machine has no sound server."""
import glob
import os
import subprocess
import sys
import time

program = sys.argv[1] if len(sys.argv) > 1 else "build-rel/bin/quberon"
settle = float(sys.argv[2]) if len(sys.argv) > 2 else 15.0
span = float(sys.argv[3]) if len(sys.argv) > 3 else 10.0


def cpu_seconds(pid):
    # Nanoseconds on a processor of every thread alive (the count of threads is printed too).
    total = 0
    for stat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        total += int(open(stat).read().split()[0])
    return total / 1e9


def switches(pid):
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        for line in open(status):
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                total += int(line.split()[1])
    return total


child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         stdin=subprocess.DEVNULL)
try:
    time.sleep(settle)
    cpu0, sw0, t0 = cpu_seconds(child.pid), switches(child.pid), time.monotonic()
    threads0 = len(glob.glob(f"/proc/{child.pid}/task/*"))
    time.sleep(span)
    cpu1, sw1, t1 = cpu_seconds(child.pid), switches(child.pid), time.monotonic()
    threads1 = len(glob.glob(f"/proc/{child.pid}/task/*"))
    print(f"threads {threads0} -> {threads1}")
    print(f"cpu {100.0 * (cpu1 - cpu0) / (t1 - t0):.4f} % of a core")
    print(f"wake-ups {(sw1 - sw0) / (t1 - t0):.1f} a second")
finally:
    child.kill()
    child.wait()
