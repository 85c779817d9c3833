#!/usr/bin/python3
"""The Python peers of bench_xlsx_read: openpyxl in read-only mode reads every cell's value of the
active sheet. Prints the CPU time and the peak resident size of this process.
Usage: bench/xlsx_peers.py FILE.xlsx   (the file from `bench_xlsx_read --write=FILE --rows=N`)"""
import resource
import sys
import time

import openpyxl

start = time.process_time()
book = openpyxl.load_workbook(sys.argv[1], read_only=True)
cells = 0
for row in book.active.iter_rows(values_only=True):
    cells += sum(1 for value in row if value is not None)
book.close()
cpu = time.process_time() - start
peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0
print(f"openpyxl read-only: {cells} cells, cpu {cpu * 1000:.0f} ms, peak {peak:.1f} MB")
