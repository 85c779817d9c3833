#!/usr/bin/env python3
"""One table of every paired row: ours / peer, each pair run one side after the other.

Each row runs its two sides alternately, each side a process of its own pinned to one core, for a
few pairs; a pair's ratio is ours' CPU time over the peer's (for the 查询 walk rows the walk's own
clock, from the click's release to the last large paint, beside the paints of each press), and the
row prints the median ratio with the least and the most of its pairs, and the load average before
and after the row. A row measured above load 20 is marked: the machine is shared, and the load
moves the two sides apart. A row whose executable or peer was not built (its peer's files are not
installed) says so and the table goes on.

Above the table: the date, the commit, the machine and the core the rows ran on. Without CORE the
quietest core of a one-second look at /proc/stat is taken (never core 0, which takes the
machine's interrupts).

Usage: bench/paired_rows.py BUILD_DIR OUT_DIR [PAIRS] [CORE] [MATCH]
(MATCH, a regular expression, keeps only the rows whose first column it finds; CORE may be
"quietest".)
"""

import datetime
import json
import os
import platform
import re
import statistics
import subprocess
import sys
import time

# Above this load average a row's figures are marked.
LOADED = 20.0

SIZES = ["100", "1000", "8000"]
SIZE_NAMES = {"100": "100 KB", "1000": "1 MB", "8000": "8 MB"}

# What an executable or a peer needs to be built, for the rows that find it missing.
NEEDS = {
    "bench_e2e": "libcurl's development files (libcurl4-openssl-dev)",
    "bench_http": "libcurl's development files (libcurl4-openssl-dev)",
    "bench_json_tree": "RapidJSON's and simdjson's headers (rapidjson-dev, libsimdjson-dev)",
    "BM_EndToEnd_CurlRapidJsonQt": "rapidjson-dev",
    "BM_EndToEndNested_CurlRapidJsonQt": "rapidjson-dev",
    **{f"{prefix}{peer}": package for prefix in ("BM_JsonRead_", "BM_JsonReadTracks_")
       for peer, package in (("RapidJson", "rapidjson-dev"), ("RapidJsonInsitu", "rapidjson-dev"),
                             ("Simdjson", "libsimdjson-dev"), ("SimdjsonOnDemand", "libsimdjson-dev"))},
}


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
    e2e_peer = "libcurl (kept connection) + RapidJSON DOM, copying + QTableView"
    for size in SIZES:
        table.append((f"reply into the grid, warm, {SIZE_NAMES[size]}, the user's list", "bench_e2e",
                      f"BM_EndToEnd_Tavo/{size}", f"BM_EndToEnd_CurlRapidJsonQt/{size}", e2e_peer, CPU))
    for size in SIZES:
        table.append((f"reply into the grid, warm, {SIZE_NAMES[size]}, nested records", "bench_e2e",
                      f"BM_EndToEndNested_Tavo/{size}", f"BM_EndToEndNested_CurlRapidJsonQt/{size}",
                      e2e_peer, CPU))
    http_peer = "libcurl easy handle, kept between requests, body appended to a string"
    for exchange, what in (("0", "a new connection each, small reply (the peer closes)"),
                           ("1", "kept connection, 1 KB reply"), ("4", "kept connection, POST, 1 KB reply"),
                           ("2", "kept connection, 1 MB reply"), ("3", "kept connection, 1 MB reply in 16 KB chunks")):
        table.append((f"HTTP request over loopback, {what}", "bench_http", f"BM_TavoClient/{exchange}",
                      f"BM_Curl/{exchange}", http_peer, CPU))
    grid_peer = "QTableView over a QAbstractTableModel, the same texts"
    for name, what in (("Fill/4000", "fill 4,000 rows × 30 columns, screen painted"),
                       ("Fill/100000", "fill 100,000 rows × 30 columns, screen painted"),
                       ("SortText/100000", "sort 100,000 rows by a Chinese text column"),
                       ("FilterText/100000", "filter 100,000 rows by text"),
                       ("PaintScreen", "paint one 1600×900 screen"),
                       ("Scroll1000", "scroll one row 1,000 times")):
        table.append((f"grid, {what}", "bench_grid", f"BM_Grid{name}", f"BM_Qt{name}", grid_peer, CPU))
    table.append(("list page, one reply of 100,000 rows × 30 columns, first screen painted", "bench_list_page",
                  "BM_ListPageReply/100000", "BM_QtTableReply/100000",
                  "QTableView over a plain model, the same JSON text read with QJsonDocument", CPU))
    table.append(("运单管理 page, one reply of 100,000 waybills, first screen painted", "bench_waybill_page",
                  "BM_WaybillPageReply", "BM_QtTableReply",
                  "QTableView over a plain model, the same JSON text read with QJsonDocument", CPU))
    table.append(("statement, replies of 10,000 lines read and painted", "bench_statement",
                  "BM_StatementFill/10000", "BM_QtStatementFill/10000",
                  "QTableView over a plain model, the same replies read with QJsonDocument", CPU))
    table.append(("window layer, a 1920×1080 window painted with 2,000 text cells", "bench_window",
                  "LayerPaintWindow", "QtPaintWindow", "a plain QWidget painting with QPainter", CPU))
    table.append(("CDC, a 1920×1080 surface painted with 2,000 text cells", "bench_gdi", "PaintWithCDC",
                  "PaintWithQPainter", "plain QPainter on the same surface", CPU))
    peers = [("RapidJson", "RapidJSON DOM, copying (default flags), its document kept"),
             ("RapidJsonInsitu", "RapidJSON DOM, in situ on a fresh copy of the reply, its document kept"),
             ("Simdjson", "simdjson DOM, parser kept"),
             ("SimdjsonOnDemand", "simdjson on-demand, parser kept, every value walked")]
    for prefix, shape in (("BM_JsonRead_", "the user's list"),
                          ("BM_JsonReadTracks_", "the tracking reply, five deep, mostly bare numbers")):
        for size in SIZES:
            for peer, setup in peers:
                table.append((f"JSON read, {SIZE_NAMES[size]}, {shape}", "bench_json_tree",
                              f"{prefix}Tavo/{size}", f"{prefix}{peer}/{size}", setup, CPU))
    return table


def load():
    with open("/proc/loadavg", encoding="ascii") as f:
        return float(f.read().split()[0])


def listed(exe):
    """The names of the benchmarks the executable holds, each without its arguments."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([exe, "--benchmark_list_tests"], capture_output=True, text=True, env=env, check=False)
    return {line.split("/")[0] for line in done.stdout.split()}


def quietest_core():
    """The core (other than 0) that was idle for the most of one second."""
    def idle():
        times = {}
        with open("/proc/stat", encoding="ascii") as f:
            for line in f:
                fields = line.split()
                if fields[0].startswith("cpu") and fields[0] != "cpu":
                    times[int(fields[0][3:])] = int(fields[4]) + int(fields[5])
        return times
    first = idle()
    time.sleep(1)
    second = idle()
    cores = [c for c in second if c != 0 and c in first] or list(second)
    return max(cores, key=lambda c: second[c] - first.get(c, 0))


def commit():
    here = os.path.dirname(os.path.abspath(__file__))
    done = subprocess.run(["git", "-C", here, "log", "-1", "--format=%h %cd", "--date=short"],
                          capture_output=True, text=True, check=False)
    dirty = subprocess.run(["git", "-C", here, "status", "--porcelain", "--untracked-files=no"],
                           capture_output=True, text=True, check=False)
    text = done.stdout.strip() or "unknown"
    return text + (" (with uncommitted changes)" if dirty.stdout.strip() else "")


def machine():
    model = ""
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    memory = os.sysconf("SC_PAGE_SIZE") * os.sysconf("SC_PHYS_PAGES") / 2**30
    return f"{model}, {os.cpu_count()} cores, {memory:.0f} GiB, Linux {platform.release()}"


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
    core = int(sys.argv[4]) if len(sys.argv) > 4 and sys.argv[4] != "quietest" else quietest_core()
    match = re.compile(sys.argv[5] if len(sys.argv) > 5 else "")
    os.makedirs(out, exist_ok=True)
    started = datetime.datetime.now(datetime.timezone.utc)
    print(f"Paired rows, {started:%Y-%m-%d %H:%M} UTC; commit {commit()}; {machine()}; "
          f"each side a process of its own pinned to core {core}, {pairs} pairs a row.")
    print()
    header = ("| row | peer set-up | ours / peer, ms (medians; CPU, or the walk's clock) | ratio, median "
              f"[min–max] of {pairs} pairs | paints per press, ours / peer | load before → after |")
    print(header)
    print("| --- | --- | --- | --- | --- | --- |")
    with open(os.path.join(out, "paired_rows.log"), "w", encoding="utf-8") as log:
        held = {}
        for what, exe_name, ours, peer, setup, figure in rows():
            if not match.search(what):
                continue
            exe = os.path.join(build, "bench", exe_name)
            if not os.access(exe, os.X_OK):
                need = f": it needs {NEEDS[exe_name]}" if exe_name in NEEDS else ""
                print(f"| {what} | {setup} | {exe_name} not built{need} | | | |", flush=True)
                continue
            if exe not in held:
                held[exe] = listed(exe)
            missing = [name.split("/")[0] for name in (ours, peer) if name.split("/")[0] not in held[exe]]
            if missing:
                need = "".join(f" (needs {NEEDS[m]})" if m in NEEDS else "" for m in missing)
                print(f"| {what} | {setup} | {', '.join(missing)} not built{need} | | | |", flush=True)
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
                print(f"| {what} | {setup} | failed (paired_rows.log) | | | {before:.1f} → {after:.1f}{mark} |",
                      flush=True)
                continue
            paints = (f"{statistics.median(ours_paints):g} / {statistics.median(peer_paints):g}"
                      if ours_paints else "")
            print(f"| {what} | {setup} | {statistics.median(ours_ms):.3f} / {statistics.median(peer_ms):.3f} "
                  f"| {statistics.median(ratios):.2f}x [{min(ratios):.2f}–{max(ratios):.2f}] "
                  f"| {paints} | {before:.1f} → {after:.1f}{mark} |", flush=True)
    finished = datetime.datetime.now(datetime.timezone.utc)
    print()
    print(f"{finished:%H:%M} UTC, {(finished - started).total_seconds() / 60:.0f} minutes.")


if __name__ == "__main__":
    main()
