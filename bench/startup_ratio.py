#!/usr/bin/env python3
"""Times the real start-up against the empty window, alternating the two
programs run by run so that both see the same machine, and prints the
medians and their ratio.

    startup_ratio.py STARTUP_BENCH [RUNS]

The platform is whatever QT_QPA_PLATFORM says (offscreen when unset). On a
shared machine the mean of a series drifts with the load; medians of
interleaved runs are what the start-up goal is judged by.
"""
import os
import statistics
import subprocess
import sys
import time


def run(program, what, env):
    start = time.perf_counter()
    subprocess.run([program, what], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 150
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    times = {"real": [], "empty": []}
    for _ in range(5):  # warm the caches
        run(program, "real", env)
        run(program, "empty", env)
    for i in range(runs):
        order = ("real", "empty") if i % 2 == 0 else ("empty", "real")
        for what in order:
            times[what].append(run(program, what, env))
    for what, t in times.items():
        q = statistics.quantiles(t, n=4)
        print(f"{what:5}  median {statistics.median(t) * 1000:6.1f} ms"
              f"  (quartiles {q[0] * 1000:.1f} .. {q[2] * 1000:.1f} ms, {runs} runs)")
    ratio = statistics.median(times["real"]) / statistics.median(times["empty"])
    print(f"real / empty: {ratio:.3f}  (goal: at most 1.10)")


if __name__ == "__main__":
    main()
