#!/usr/bin/env python3
"""One table of every paired row: ours / peer, each pair run one side after the other.

Each row runs its two sides alternately, each side a process of its own pinned to one core, for a
few pairs; a pair's ratio is ours' CPU time over the peer's (for the 查询 walk rows the walk's own
clock, from the click's release to the last large paint, beside the paints of each press), and the
row prints the median ratio with the least and the most of its pairs, and the load average before
and after the row. A row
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


# The figure a row compares: the process's CPU time, or the time the benchmark set by hand (the
# walk's clock).
CPU = "cpu_time"
CLOCK = "real_time"


def rows():
    """(what, executable, ours, peer, peer set-up, figure) of each row."""
    table = []
    walk_peer = ("plain Qt program: QTableView + QNetworkAccessManager + QJsonDocument, "
                 "the same stand-in and reply")
    table.append(("查询 → painted, 运单管理, 1 MB list, 1600×900, first press after the page opens",
                  "bench_query_walk", "BM_QueryWalkFirst_Tavo", "BM_QueryWalkFirst_QtPlain", walk_peer, CLOCK))
    table.append(("查询 → painted, 运单管理, 1 MB list, 1600×900, 10 presses after the first",
                  "bench_query_walk", "BM_QueryWalk_Tavo", "BM_QueryWalk_QtPlain", walk_peer, CLOCK))
    for size in SIZES:
        table.append((f"reply into the grid, warm, {SIZE_NAMES[size]}", "bench_e2e",
                      f"BM_EndToEnd_Tavo/{size}", f"BM_EndToEnd_CurlRapidJsonQt/{size}",
                      "libcurl + RapidJSON (copying) + QTableView", CPU))
    peers = [("BM_JsonRead_RapidJson", "RapidJSON DOM, copying (default flags)"),
             ("BM_JsonRead_RapidJsonInsitu", "RapidJSON DOM, in situ"),
             ("BM_JsonRead_Simdjson", "simdjson DOM, parser kept"),
             ("BM_JsonRead_SimdjsonOnDemand", "simdjson on-demand, every value walked")]
    for size in SIZES:
        for peer, setup in peers:
            table.append((f"JSON read, {SIZE_NAMES[size]}", "bench_json_tree",
                          f"BM_JsonRead_Tavo/{size}", f"{peer}/{size}", setup, CPU))
    return table


def load():
    with open("/proc/loadavg", encoding="ascii") as f:
        return float(f.read().split()[0])


def measure(exe, name, core, out, log, figure):
    """The figure of one run of the benchmark, in milliseconds, in a process of its own, and its
    paints per press (None where it counts none)."""
    # The figures come from the file: some executables print their own report on the console.
    figures = os.path.join(out, "paired_run.json")
    command = ["taskset", "-c", str(core), exe, f"--benchmark_filter=^{name}(/|$)", "--benchmark_min_time=0.3",
               f"--benchmark_out={figures}", "--benchmark_out_format=json"]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run(command, capture_output=True, text=True, env=env, check=False)
    log.write(done.stdout + done.stderr)
    if done.returncode != 0:
        return None, None
    try:
        with open(figures, encoding="utf-8") as f:
            runs = json.load(f)["benchmarks"]
    except (OSError, ValueError, KeyError):
        return None, None
    for run in runs:
        if run.get("run_type") == "iteration" and not run.get("error_occurred"):
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
            return run[figure] * scale, run.get("paints")
    return None, None


def main():
    build, out = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    core = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    os.makedirs(out, exist_ok=True)
    header = ("| row | peer set-up | ours / peer, ms (medians; CPU, or the walk's clock) | ratio, median "
              f"[min–max] of {pairs} pairs | paints per press, ours / peer | load before → after |")
    print(header)
    print("| --- | --- | --- | --- | --- | --- |")
    with open(os.path.join(out, "paired_rows.log"), "w", encoding="utf-8") as log:
        for what, exe_name, ours, peer, setup, figure in rows():
            exe = os.path.join(build, "bench", exe_name)
            if not os.access(exe, os.X_OK):
                print(f"| {what} | {setup} | {exe_name} not built | | | |")
                continue
            before = load()
            ratios, ours_ms, peer_ms, ours_paints, peer_paints = [], [], [], [], []
            for _ in range(pairs):
                a, a_paints = measure(exe, ours, core, out, log, figure)
                b, b_paints = measure(exe, peer, core, out, log, figure)
                if a is None or b is None or b <= 0:
                    continue
                ours_ms.append(a)
                peer_ms.append(b)
                ratios.append(a / b)
                if a_paints is not None and b_paints is not None:
                    ours_paints.append(a_paints)
                    peer_paints.append(b_paints)
            after = load()
            mark = " **loaded**" if max(before, after) > LOADED else ""
            if not ratios:
                print(f"| {what} | {setup} | failed | | | {before:.1f} → {after:.1f}{mark} |")
                continue
            paints = (f"{statistics.median(ours_paints):g} / {statistics.median(peer_paints):g}"
                      if ours_paints else "")
            print(f"| {what} | {setup} | {statistics.median(ours_ms):.3f} / {statistics.median(peer_ms):.3f} "
                  f"| {statistics.median(ratios):.2f}x [{min(ratios):.2f}–{max(ratios):.2f}] "
                  f"| {paints} | {before:.1f} → {after:.1f}{mark} |", flush=True)


if __name__ == "__main__":
    main()
