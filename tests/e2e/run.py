#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one end-to-end scenario against the real program: run.py SCENARIO PROGRAM OUTPUT_DIR.
Scenarios live in the e2e_*.py modules beside this file, each in its SCENARIOS table."""

import importlib
import os
import pathlib
import sys
import traceback

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))


def scenarios():
    table = {}
    for module_path in sorted(HERE.glob("e2e_*.py")):
        module = importlib.import_module(module_path.stem)
        table.update(module.SCENARIOS)
    return table


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--list":
        print("\n".join(sorted(scenarios())))
        return 0
    name, program, output = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    os.makedirs(output, exist_ok=True)
    try:
        scenarios()[name](program, output)
    except Exception:
        traceback.print_exc()
        print("FAILED: " + name)
        return 1
    print("passed: " + name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
