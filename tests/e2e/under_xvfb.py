#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command on a display of its own: under_xvfb.py COMMAND [ARGUMENTS...].
Gives the command's exit status; the display goes with it."""

import os
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from desktop import Desktop  # noqa: E402


def main():
    with Desktop(window_manager=False) as desk:
        env = dict(os.environ, DISPLAY=desk.name)
        env.setdefault("QT_QPA_PLATFORM", "xcb")
        return subprocess.run(sys.argv[1:], env=env).returncode


if __name__ == "__main__":
    sys.exit(main())
