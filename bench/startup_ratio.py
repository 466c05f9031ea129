#!/usr/bin/env python3
"""Times the real start-up against the empty window, alternating the two
programs run by run so that both see the same machine, and prints the
medians and their ratio.

    startup_ratio.py STARTUP_BENCH [RUNS] [--first-map FIRST_MAP]

The platform is whatever QT_QPA_PLATFORM says (offscreen when unset). Each
run is timed from its start to its end, which startup_bench makes right after
the first frame. With --first-map (X11 only) each run is started by that
watcher, which also gives the time to the window's appearing on the display
(the server's MapNotify). On a shared machine the mean of a series drifts
with the load; medians of interleaved runs are what the start-up goal is
judged by.
"""
import argparse
import os
import statistics
import subprocess
import time

GOAL = 1.05


def run(program, what, env, first_map):
    if first_map:
        out = subprocess.run([first_map, program, what], env=env, check=True,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
        mapped, ended = (int(v) / 1e6 for v in out.split())
        return {"mapped": mapped, "ended": ended}
    start = time.perf_counter()
    subprocess.run([program, what], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return {"ended": time.perf_counter() - start}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("runs", nargs="?", type=int, default=150)
    parser.add_argument("--first-map", help="the first_map watcher (X11 only)")
    args = parser.parse_args()
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    platform = env["QT_QPA_PLATFORM"].split(":")[0]
    times = {"real": [], "empty": []}
    for _ in range(5):  # warm the caches
        run(args.program, "real", env, args.first_map)
        run(args.program, "empty", env, args.first_map)
    for i in range(args.runs):
        order = ("real", "empty") if i % 2 == 0 else ("empty", "real")
        for what in order:
            times[what].append(run(args.program, what, env, args.first_map))
    figures = (("mapped", "to the window mapped"),) if args.first_map else ()
    figures += (("ended", "to the first frame and exit"),)
    for key, label in figures:
        print(f"{platform}, {label}:")
        medians = {}
        for what, series in times.items():
            t = [r[key] for r in series]
            q = statistics.quantiles(t, n=4)
            medians[what] = statistics.median(t)
            print(f"  {what:5}  median {medians[what] * 1000:6.1f} ms"
                  f"  (quartiles {q[0] * 1000:.1f} .. {q[2] * 1000:.1f} ms, {args.runs} runs)")
        ratio = medians["real"] / medians["empty"]
        print(f"  real / empty: {ratio:.3f}  (goal: at most {GOAL:.2f}; {'met' if ratio <= GOAL else 'not met'})")


if __name__ == "__main__":
    main()
