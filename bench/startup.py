#!/usr/bin/env python3
"""Start to first frame: starts the program under an X display with QUBERON_TRACE=1 and takes the
time from the start of the process to the first "present:" line it prints, over several runs.

    DISPLAY=:1 bench/startup.py [path/to/quberon] [runs]

Prints each run and the median in milliseconds. Needs a running X server (Xvfb will do)."""
import os
import statistics
import subprocess
import sys
import time

program = sys.argv[1] if len(sys.argv) > 1 else "build-rel/bin/quberon"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11


def one_run():
    env = dict(os.environ, QUBERON_TRACE="1")
    start = time.monotonic()
    child = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stdin=subprocess.DEVNULL)
    try:
        for line in child.stderr:
            if line.startswith(b"present:"):
                return (time.monotonic() - start) * 1000.0
        return float("nan")
    finally:
        child.kill()
        child.wait()


times = [one_run() for _ in range(runs)]
for t in times:
    print(f"{t:7.1f} ms")
print(f"median {statistics.median(times):.1f} ms over {runs} runs")
