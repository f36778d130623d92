#!/usr/bin/python3
"""The program as a screen reader meets it: started on a virtual X server with its own D-Bus
session and the AT-SPI registry, its accessible tree is read through AT-SPI (the names and
roles a reader hears: the application, the data control and its arrows, the note bar, the
go-to page list, the query joins, the Feast wizard). Exits 77 when one of the tools is missing;
every wait has a deadline.

Usage: check-screen-reader-tree.py PROGRAM
"""
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT = 20.0  # seconds for anything to appear


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


class Failures:
    def __init__(self):
        self.items = []

    def check(self, ok, what):
        print(("PASS: " if ok else "FAIL: ") + what)
        if not ok:
            self.items.append(what)


def wait_for(condition, what, deadline=WAIT):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    raise TimeoutError(f"not within {deadline:.0f} s: {what}")


def write_book(path):
    # A few sections on pages 1 to 4 of two writings.
    os.makedirs(os.path.dirname(path), exist_ok=True)
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE tblMain(ID INTEGER NOT NULL UNIQUE, body TEXT, note TEXT, "
               "page INTEGER, roman TEXT)")
    for n in range(1, 9):
        db.execute("INSERT INTO tblMain VALUES (?, ?, '', ?, ?)",
                   (n, f"Section {n} of the book, a few words long.", (n + 1) // 2,
                    "First" if n <= 4 else "Second"))
    db.commit()
    db.close()


class Processes:
    """Processes started for the case, ended in reverse order."""

    def __init__(self):
        self.started = []

    def start(self, args, env, **kwargs):
        p = subprocess.Popen(args, env=env, **kwargs)
        self.started.append(p)
        return p

    def end(self):
        for p in reversed(self.started):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


def start_display(processes, env):
    read, write = os.pipe()
    processes.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp"], env, pass_fds=(write,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    end = time.monotonic() + WAIT
    number = b""
    while not number.endswith(b"\n"):
        if time.monotonic() > end:
            raise TimeoutError("the virtual X server gave no display")
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("the virtual X server ended")
        number += chunk
    os.close(read)
    return ":" + number.decode().strip()


def start_session_bus(processes, env):
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = wait_for(lambda: bus.stdout.readline(), "the session bus address")
    return line.decode().strip()


def children(acc):
    result = []
    for i in range(acc.get_child_count()):
        c = acc.get_child_at_index(i)
        if c is not None:
            result.append(c)
    return result


def walk(acc, depth=0):
    # The items of long lists are their content, not controls: not walked.
    yield acc
    if depth > 12 or acc.get_role_name() in ("list", "table", "tree"):
        return
    for c in children(acc):
        yield from walk(c, depth + 1)


def find(acc, role, name=None):
    return [a for a in walk(acc) if a.get_role_name() == role and
            (name is None or a.get_name() == name)]


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    for tool in ("Xvfb", "openbox", "dbus-daemon"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, Gio, GLib
    except (ImportError, ValueError) as e:
        skip(f"the AT-SPI client library is not installed ({e})")

    failures = Failures()
    processes = Processes()
    home = tempfile.mkdtemp(prefix="orrindel-a11y-")
    try:
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
               "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8"}
        write_book(os.path.join(home, ".local", "share", "mirval", "mirval.mdb"))
        env["DISPLAY"] = start_display(processes, env)
        env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(processes, env)
        processes.start(["openbox"], env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        # This process reads the tree on the same session; the accessibility bus starts on the
        # first request for its address, before the program looks for it.
        os.environ.update(env)
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        try:
            session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000,
                              None)
        except GLib.Error as e:
            skip(f"the AT-SPI bus does not start ({e.message})")

        run = processes.start([program], dict(env, QT_ACCESSIBILITY="1",
                                              QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                              QT_QPA_PLATFORM="xcb"),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def application():
            if run.poll() is not None:
                raise RuntimeError(f"the program ended with {run.returncode}")
            desktop = Atspi.get_desktop(0)
            for app in children(desktop):
                try:
                    if app.get_process_id() == run.pid:
                        return app
                except GLib.Error:
                    pass
            return None

        app = wait_for(application, "the program on the accessibility bus")
        app.set_cache_mask(Atspi.Cache.NONE)

        def window(role, name):
            def look():
                app.clear_cache()
                # A window that closes while it is read (the splash, as the main window
                # loads) is gone from the bus: read the windows again.
                try:
                    return next((w for w in children(app) if w.get_role_name() == role and
                                 w.get_name().startswith(name)), None)
                except GLib.Error:
                    return None
            return wait_for(look, f"{role} '{name}'")

        failures.check(app.get_name() == "Orrindel",
                       f"the application is named Orrindel (is {app.get_name()!r})")
        main_window = window("frame", "Orrindel")

        def press(container, role, name):
            control = wait_for(lambda: next(iter(find(container, role, name)), None),
                               f"{role} '{name}'")
            Atspi.Action.do_action(control, 0)

        # The data control's arrows are named in words, the control itself has a role a reader
        # knows, and the bar between the page and the note is one entry.
        arrows = [b.get_name() for b in find(main_window, "push button")
                  if b.get_name().endswith(" section")]
        failures.check(arrows == ["First section", "Previous section", "Next section",
                                  "Last section"], f"the data control's arrows ({arrows})")
        sections = [a.get_role_name() for a in walk(main_window) if a.get_name() == "Sections"]
        failures.check(len(sections) == 1 and sections[0] not in ("filler", "unknown", "panel"),
                       f"the data control's role ({sections})")
        bars = [a.get_role_name() for a in walk(main_window)
                if a.get_name() == "Enter note here"]
        failures.check(len(bars) == 1 and bars[0] != "unknown", f"the note bar ({bars})")

        # The go-to dialog's page list is named for what it is, not by the page it shows.
        press(main_window, "menu item", "Goto Page...")
        goto = window("dialog", "Go to page...")
        boxes = [(b.get_name(), b.get_role_name()) for b in find(goto, "combo box")]
        failures.check(boxes == [("Page", "combo box")], f"the go-to list is 'Page' ({boxes})")
        press(goto, "push button", "Cancel")

        # The six joins of the query say which terms they join.
        press(main_window, "push button", "Query")
        query = window("dialog", "Query to view only certain paragraphs")
        joins = sorted(b.get_name() for b in find(query, "combo box"))
        wanted = sorted(f"Join of terms {k} and {k + 1}" for k in range(1, 7))
        failures.check(joins == wanted, f"the query joins are named ({joins})")
        press(query, "push button", "Cancel")

        # The Feast wizard is a dialog, not a filler.
        press(main_window, "menu item", "Feast Preparation Wizard...")
        wizard = window("dialog", "19-Day Feast Preparation Wizard")
        failures.check(wizard is not None, "the Feast wizard is a dialog")
    except (TimeoutError, RuntimeError) as e:
        failures.check(False, str(e))
    finally:
        processes.end()
        shutil.rmtree(home, ignore_errors=True)
    if failures.items:
        print(f"{len(failures.items)} failed")
        return 1
    return 0


if __name__ == "__main__":
    # Whatever hangs, the case ends (and ends what it started).
    def too_long(*_):
        raise TimeoutError("the case took too long")
    signal.signal(signal.SIGALRM, too_long)
    signal.alarm(150)
    sys.exit(main())
