#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A web browser for the end-to-end tests: the desktop's opener starts it, through
its desktop entry, on what it is to show; it shows that in a real headless
Chromium and writes into $HEADLESS_BROWSER_OUT what it was given (url.txt), the
page as Chromium built it (dom.html), what it laid out (facts.json) and two
screenshots: the top of the page (top.png) and one figure's section (figure.png);
Chromium's own messages go to chromium.log.

headless_browser.py URL-OR-PATH"""

import base64
import json
import os
import pathlib
import select
import shutil
import subprocess
import sys
import tempfile
import time

FIGURE = "figure-parallelogram"
WIDTH, HEIGHT = 1000, 1300

# What the page holds and how Chromium laid it out.
FACTS = r"""
(() => {
  const text = e => e.textContent.replace(/\s+/g, ' ').trim();
  const box = e => { const r = e.getBoundingClientRect(); return [r.left, r.top + scrollY, r.width, r.height]; };
  const raised = (() => {
    const sup = document.querySelector('#figure-circle math msup');
    if (!sup) return null;
    const base = sup.children[0].getBoundingClientRect(), exponent = sup.children[1].getBoundingClientRect();
    return { base: [base.left, base.top, base.right, base.bottom],
             exponent: [exponent.left, exponent.top, exponent.right, exponent.bottom] };
  })();
  return JSON.stringify({
    contentType: document.contentType,
    title: document.title,
    bodyChildren: [...document.body.children].map(e => e.localName),
    pre: document.querySelectorAll('pre').length,
    h1: [...document.querySelectorAll('h1')].map(text),
    h2: [...document.querySelectorAll('h2')].map(text),
    h3: [...document.querySelectorAll('h3')].map(text),
    rows: [...document.querySelectorAll('#formula-table tbody tr')].map(tr => [...tr.cells].map(text)),
    maths: [...document.querySelectorAll('math')].map(m => ({
      label: m.getAttribute('aria-label'), display: getComputedStyle(m).display, box: box(m),
      namespace: m.namespaceURI })),
    raised: raised,
    images: [...document.images].map(i => ({ complete: i.complete, width: i.naturalWidth,
      height: i.naturalHeight, shown: box(i), alt: i.alt })),
    figure: document.getElementById('%s') ? box(document.getElementById('%s')) : null,
    height: document.documentElement.scrollHeight,
  });
})()
""" % (FIGURE, FIGURE)


class Chromium:
    """Chromium spoken to over its debugging pipe (file descriptors 3 and 4)."""

    def __init__(self, profile, log):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        command = [shutil.which("chromium") or "chromium",
                   "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--hide-scrollbars",
                   "--user-data-dir=" + profile, "--remote-debugging-pipe",
                   "--window-size=%d,%d" % (WIDTH, HEIGHT)]
        if os.geteuid() == 0:
            command.append("--no-sandbox")  # Chromium's sandbox refuses to run as root

        def pipes_as_3_and_4():
            # Copies first, so that neither end is overwritten by the other; dup2's
            # copies are inherited, unlike the pipes' own descriptors.
            copies = [os.dup(to_browser_read), os.dup(from_browser_write)]
            os.dup2(copies[0], 3)
            os.dup2(copies[1], 4)
            for fd in {*copies, to_browser_read, from_browser_write, self.to_browser, self.from_browser}:
                if fd > 4:
                    os.close(fd)

        self.process = subprocess.Popen(command + ["about:blank"], close_fds=False,
                                        preexec_fn=pipes_as_3_and_4, stdin=subprocess.DEVNULL,
                                        stdout=log, stderr=log)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b""
        self.number = 0
        self.events = []

    def _message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise TimeoutError("Chromium did not answer")
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, session=None, timeout=60, **params):
        self.number += 1
        message = {"id": self.number, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self._message(deadline)
            if answer.get("id") == self.number:
                if "error" in answer:
                    raise RuntimeError("%s: %s" % (method, answer["error"]))
                return answer.get("result", {})
            self.events.append(answer)

    def wait_event(self, method, session, timeout=60):
        deadline = time.monotonic() + timeout
        while True:
            for event in self.events:
                if event.get("method") == method and event.get("sessionId") == session:
                    self.events.remove(event)
                    return event
            self.events.append(self._message(deadline))

    def close(self):
        try:
            self.send("Browser.close", timeout=10)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def url_of(argument):
    if "://" in argument:
        return argument
    return pathlib.Path(os.path.abspath(argument)).as_uri()


def main():
    out = pathlib.Path(os.environ["HEADLESS_BROWSER_OUT"])
    out.mkdir(parents=True, exist_ok=True)
    (out / "url.txt").write_text(sys.argv[1] + "\n", encoding="utf-8")
    profile = tempfile.mkdtemp(prefix="headless-browser-")
    log = open(out / "chromium.log", "wb")
    browser = Chromium(profile, log)
    try:
        target = browser.send("Target.createTarget", url="about:blank")["targetId"]
        session = browser.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        browser.send("Page.enable", session)
        browser.send("Emulation.setDeviceMetricsOverride", session, width=WIDTH, height=HEIGHT,
                     deviceScaleFactor=1, mobile=False)
        browser.send("Page.navigate", session, url=url_of(sys.argv[1]))
        browser.wait_event("Page.loadEventFired", session)

        def evaluate(expression):
            return browser.send("Runtime.evaluate", session, expression=expression,
                                returnByValue=True)["result"].get("value")

        (out / "dom.html").write_text(evaluate("document.documentElement.outerHTML"), encoding="utf-8")
        facts = json.loads(evaluate(FACTS))
        shot = browser.send("Page.captureScreenshot", session, format="png")
        (out / "top.png").write_bytes(base64.b64decode(shot["data"]))
        if facts.get("figure"):
            _, top, _, height = facts["figure"]
            clip = {"x": 0, "y": max(0, top - 12), "width": WIDTH, "height": min(height + 24, 2 * HEIGHT),
                    "scale": 1}
            shot = browser.send("Page.captureScreenshot", session, format="png", clip=clip,
                                captureBeyondViewport=True)
            (out / "figure.png").write_bytes(base64.b64decode(shot["data"]))
        (out / "facts.json").write_text(json.dumps(facts, ensure_ascii=False, indent=1), encoding="utf-8")
    finally:
        browser.close()
        log.close()
        shutil.rmtree(profile, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
