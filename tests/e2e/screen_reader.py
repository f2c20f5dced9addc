# SPDX-License-Identifier: GPL-3.0-or-later
"""The real screen reader on the test desktop: Orca, in Russian, speaking through
speech-dispatcher and espeak-ng, with a home, runtime and settings folders of its
own (parallel runs share no speech-dispatcher socket and no settings). What it
speaks is read from its debug output, which goes to a terminal so that Orca
writes it line by line instead of in blocks."""

import os
import pty
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import tty

LOCALE = "ru_RU.UTF-8"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\}|None)?\s*$")
READY = "Чтение с экрана включено."


def _has_locale(name):
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    wanted = name.lower().replace("utf-8", "utf8")
    return any(entry.lower().replace("utf-8", "utf8") == wanted for entry in listed)


class ScreenReader:
    def __init__(self, desk, log_path):
        self.desk = desk
        self.log_path = log_path
        self.home = tempfile.mkdtemp(prefix="area-tutor-orca-")
        folders = {name: os.path.join(self.home, name) for name in ("run", "config", "data", "cache")}
        for folder in folders.values():
            os.makedirs(folder, mode=0o700)
        self.env = dict(desk.env, HOME=self.home, XDG_RUNTIME_DIR=folders["run"],
                        XDG_CONFIG_HOME=folders["config"], XDG_DATA_HOME=folders["data"],
                        XDG_CACHE_HOME=folders["cache"], LANG=LOCALE, LANGUAGE="ru", LC_ALL=LOCALE)
        self.env.pop("SPEECHD_ADDRESS", None)
        self._quiet_speech_server(folders["config"])
        # Orca will not start while another Orca of the same user runs, which it
        # asks pgrep; each test has a desktop of its own, so that one answers none.
        stand_ins = os.path.join(self.home, "bin")
        os.makedirs(stand_ins)
        with open(os.path.join(stand_ins, "pgrep"), "w") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(stand_ins, "pgrep"), 0o755)
        self.env["PATH"] = stand_ins + os.pathsep + self.env.get("PATH", os.defpath)
        if not _has_locale(LOCALE):
            # A machine without the locale: one of our own (scripts/setup builds it system-wide).
            locales = os.path.join(self.home, "locale")
            os.makedirs(locales)
            subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(locales, LOCALE)],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.env["LOCPATH"] = locales
        self.lines = []
        self.lock = threading.Lock()
        self.master, slave = pty.openpty()
        tty.setraw(slave)
        self.slave_path = os.ttyname(slave)
        self.slave = slave
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.orca = subprocess.Popen(["orca", "--debug-file=" + self.slave_path], env=self.env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            self.desk.wait(lambda: READY in self.spoken(), "Orca to start speaking", 90)
            self.settle()
        except BaseException:
            self.close()
            raise

    def _quiet_speech_server(self, config):
        """The system's speech-dispatcher set-up, its sound sent nowhere: a test
        desktop has no sound card, and a speech server that cannot play blocks
        Orca at its second utterance."""
        system = "/etc/speech-dispatcher"
        own = os.path.join(config, "speech-dispatcher")
        os.makedirs(own)
        for folder in ("clients", "modules"):
            os.symlink(os.path.join(system, folder), os.path.join(own, folder))
        with open(os.path.join(system, "speechd.conf"), encoding="utf-8") as f:
            settings = f.read()
        with open(os.path.join(own, "speechd.conf"), "w", encoding="utf-8") as f:
            f.write(settings + '\nAudioOutputMethod "libao"\n')
        with open(os.path.join(self.home, ".libao"), "w") as f:
            f.write("default_driver=null\n")

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.lock:
                self.lines.extend(line.decode("utf-8", "replace").rstrip("\r") for line in complete)

    def spoken(self, since=0):
        """What Orca has spoken, one utterance an entry, from the mark on."""
        with self.lock:
            lines = self.lines[since:]
        return [m.group(1) for m in (SPEECH.search(line) for line in lines) if m]

    def mark(self):
        with self.lock:
            return len(self.lines)

    def settle(self, quiet=1.5, timeout=30):
        """Waits until Orca has written nothing for a while."""
        deadline = time.monotonic() + timeout
        count, since = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.mark()
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
        raise AssertionError("Orca did not settle")

    def press(self, *keys, hold=0.08):
        """Keys as a person presses them: each held some 80 ms, so that Orca,
        which listens to the keyboard too, does not miss a tap."""
        for key in keys:
            self.desk.xdotool("keydown", key)
            time.sleep(hold)
            self.desk.xdotool("keyup", key)
            time.sleep(0.15)

    def after(self, *keys):
        """Presses the keys and gives what Orca spoke once it has settled."""
        start = self.mark()
        self.press(*keys)
        self.settle()
        return self.spoken(start)

    def read_window(self):
        """Flat review's "read the window": the keypad's plus twice."""
        return self.after("KP_Add", "KP_Add")

    def _own_processes(self):
        """The processes whose command line names this reader's folder."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/cmdline" % entry, "rb") as f:
                    if self.home.encode() in f.read():
                        found.append(int(entry))
            except OSError:
                continue
        return found

    @staticmethod
    def _signal(pid, number):
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            pass

    def close(self):
        """Ends Orca and its speech server; leaves Orca's whole debug output in the log file."""
        if self.orca.poll() is None:
            os.killpg(self.orca.pid, signal.SIGTERM)
            try:
                self.orca.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.orca.pid, signal.SIGKILL)
                self.orca.wait()
        # The speech server Orca started for itself, known by its socket in our folder.
        servers = self._own_processes()
        for pid in servers:
            self._signal(pid, signal.SIGTERM)
        deadline = time.monotonic() + 3
        while servers and time.monotonic() < deadline:
            time.sleep(0.1)
            servers = self._own_processes()
        for pid in servers:
            self._signal(pid, signal.SIGKILL)
        with self.lock, open(self.log_path, "w", encoding="utf-8") as f:
            f.write("\n".join(self.lines) + "\n")
        os.close(self.slave)
        os.close(self.master)
        shutil.rmtree(self.home, ignore_errors=True)
