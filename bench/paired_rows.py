#!/usr/bin/env python3
"""One table of every paired row: ours / peer, each pair run one side after the other.

Each row runs its two sides alternately, each side a process of its own pinned to one core, for a
few pairs; a pair's ratio is ours' CPU time over the peer's, and the row prints the median ratio
with the least and the most of its pairs, and the load average before and after the row. A row
measured above load 20 is marked: the machine is shared, and the load moves the two sides apart.

Usage: bench/paired_rows.py BUILD_DIR OUT_DIR [PAIRS] [CORE]
"""

import json
import os
import statistics
import subprocess
import sys

# Above this load average a row's figures are marked.
LOADED = 20.0

SIZES = ["100", "1000", "8000"]
SIZE_NAMES = {"100": "100 KB", "1000": "1 MB", "8000": "8 MB"}


def rows():
    """(what, executable, ours, peer, peer set-up) of each row."""
    table = []
    for size in SIZES:
        table.append((f"reply into the grid, warm, {SIZE_NAMES[size]}", "bench_e2e",
                      f"BM_EndToEnd_Tavo/{size}", f"BM_EndToEnd_CurlRapidJsonQt/{size}",
                      "libcurl + RapidJSON (copying) + QTableView"))
    peers = [("BM_JsonRead_RapidJson", "RapidJSON DOM, copying (default flags)"),
             ("BM_JsonRead_RapidJsonInsitu", "RapidJSON DOM, in situ"),
             ("BM_JsonRead_Simdjson", "simdjson DOM, parser kept"),
             ("BM_JsonRead_SimdjsonOnDemand", "simdjson on-demand, every value walked")]
    for size in SIZES:
        for peer, setup in peers:
            table.append((f"JSON read, {SIZE_NAMES[size]}", "bench_json_tree",
                          f"BM_JsonRead_Tavo/{size}", f"{peer}/{size}", setup))
    return table


def load():
    with open("/proc/loadavg", encoding="ascii") as f:
        return float(f.read().split()[0])


def cpu_ms(exe, name, core, out, log):
    """The CPU time of one run of the benchmark, in milliseconds, in a process of its own."""
    # The figures come from the file: some executables print their own report on the console.
    figures = os.path.join(out, "paired_run.json")
    command = ["taskset", "-c", str(core), exe, f"--benchmark_filter=^{name}$", "--benchmark_min_time=0.3",
               f"--benchmark_out={figures}", "--benchmark_out_format=json"]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run(command, capture_output=True, text=True, env=env, check=False)
    log.write(done.stdout + done.stderr)
    if done.returncode != 0:
        return None
    try:
        with open(figures, encoding="utf-8") as f:
            runs = json.load(f)["benchmarks"]
    except (OSError, ValueError, KeyError):
        return None
    for run in runs:
        if run.get("run_type") == "iteration" and not run.get("error_occurred"):
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
            return run["cpu_time"] * scale
    return None


def main():
    build, out = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    core = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    os.makedirs(out, exist_ok=True)
    header = ("| row | peer set-up | ours / peer, CPU ms (medians) | ratio, median [min–max] of "
              f"{pairs} pairs | load before → after |")
    print(header)
    print("| --- | --- | --- | --- | --- |")
    with open(os.path.join(out, "paired_rows.log"), "w", encoding="utf-8") as log:
        for what, exe_name, ours, peer, setup in rows():
            exe = os.path.join(build, "bench", exe_name)
            if not os.access(exe, os.X_OK):
                print(f"| {what} | {setup} | {exe_name} not built | | |")
                continue
            before = load()
            ratios, ours_ms, peer_ms = [], [], []
            for _ in range(pairs):
                a = cpu_ms(exe, ours, core, out, log)
                b = cpu_ms(exe, peer, core, out, log)
                if a is None or b is None or b <= 0:
                    continue
                ours_ms.append(a)
                peer_ms.append(b)
                ratios.append(a / b)
            after = load()
            mark = " **loaded**" if max(before, after) > LOADED else ""
            if not ratios:
                print(f"| {what} | {setup} | failed | | {before:.1f} → {after:.1f}{mark} |")
                continue
            print(f"| {what} | {setup} | {statistics.median(ours_ms):.3f} / {statistics.median(peer_ms):.3f} "
                  f"| {statistics.median(ratios):.2f}x [{min(ratios):.2f}–{max(ratios):.2f}] "
                  f"| {before:.1f} → {after:.1f}{mark} |", flush=True)


if __name__ == "__main__":
    main()
