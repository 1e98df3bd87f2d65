#!/usr/bin/env python3
"""The portable archive where even less exists: a fresh Debian 11 root with only the libraries
the programs need of a machine (system-libraries.txt), nothing else of a desktop.

In the root the installer is run as an administrator runs it: --help and a wrong option, a
system-wide install without root, on a 32-bit machine (setarch i686), with a library missing
and with a file of someone else in its way, each refused with one line and nothing changed;
then installed for every user, installed again over itself, each program started from its
menu entry's command, and removed, leaving the root as it was; then installed and removed for
one user, leaving the home as it was. Installed programs may write nothing.

The programs show their windows on an X server (Xvfb) that runs outside the root: a program
in the root reaches it through the abstract socket, which a chroot shares, and the test looks
at the screen and types from outside (xdotool), so that no tool in the root brings a library
the programs would otherwise miss. For each program the window opens with its first page as
the golden image shows it, the answers of every page that can be typed in ASCII are typed key
by key, each such page then shows its golden image with every answer right (confirmations
and locks), a locked field takes no keys, and the grade leaves its start; corvane1, typed
whole, shows the top grade.

    in_fresh_root.py --archive A --programs corvane1,corvane2 --libraries system-libraries.txt
                     --golden DIR --entries DIR,DIR --debian-root tools/debian-root --work DIR

Exit status 0 when every check holds, 1 when one fails, 77 when it cannot run here (not root;
the reason is printed). Every process it starts ends with it, and the root is removed.
"""

import argparse
import ctypes
import os
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib

SKIP = 77
WAIT = 90.0  # seconds for anything to happen; generous, since other tests may load the machine
WIDTH, HEIGHT = 894, 676  # the window's client area
BAR_TOP = 608  # the bottom bar's top edge; the time value in it changes every second
GRADE_LEFT = 600  # the grade caption and value stand right of this in the bar
TOLERANCE = 8  # levels per colour channel, as the golden page test allows

# The answers that can be typed in ASCII, page by page (pages counted from 1), each page's in
# its tab order: the quizzes' right answers as their descriptions give them.
ANSWERS = {
    "corvane1": {
        1: ["varx,i:integer;", "begin", "x:=0;", "fori:=1to10do", "ifi>5then",
            "x:=x+ielsex:=x-i;", "writeln(x);", "end;", "25"],
        2: [":=", ";", "integer", "*", "for", ":=", "to", "do"],
        3: ["2", "3", "4", "1"],
    },
    # Page 1 asks for Russian words, which xdotool cannot type reliably.
    "corvane2": {
        2: [":=", ";", "integer"],
        3: ["integer;", "b", "else", ";"],
        4: ["2", "3", "4", "1"],
    },
}
PAGES = {"corvane1": 3, "corvane2": 4}
# Exit codes of the installer, as its --help lists them.
OK, FAILED, USAGE, NOT_ROOT, CANNOT_RUN, IN_THE_WAY = 0, 1, 2, 3, 4, 5


class Skip(Exception):
    pass


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, condition, timeout=WAIT):
    """Polls condition until it gives something true; a missing event is a failure."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("waited %.0f s for %s" % (timeout, what))
        time.sleep(0.1)


# Pictures: PNG files read and written, and the X server's pixels read through Xlib, all
# as rows of (r, g, b).

def read_png(path):
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            check(depth == 8 and colour in (2, 6), "%s: not 8-bit RGB or RGBA" % path)
        elif kind == b"IDAT":
            idat += body
    size = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * size
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - size] if i >= size else 0
            b = previous[i]
            c = previous[i - size] if i >= size else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * size:x * size + 3]) for x in range(width)])
        previous = line
    return rows


def write_png(path, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
                  + chunk(b"IEND", b""))


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """This side's connection to the X server, which reads a window's pixels."""

    def __init__(self, display):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XGetImage.restype = ctypes.POINTER(XImage)
        self.xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_ulong, ctypes.c_int]
        self.xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.display = self.xlib.XOpenDisplay(display.encode())
        check(self.display, "cannot open the X display " + display)
        self.root = self.xlib.XDefaultRootWindow(self.display)

    def grab(self, window):
        self.xlib.XSync(self.display, 0)
        image = self.xlib.XGetImage(self.display, window, 0, 0, WIDTH, HEIGHT, 0xFFFFFFFF, 2)
        if not image:
            return None
        found = image.contents
        check(found.bits_per_pixel == 32, "the X screen is not 32 bits a pixel")
        raw = ctypes.string_at(found.data, found.bytes_per_line * HEIGHT)
        self.xlib.XDestroyImage(image)
        rows = []
        for y in range(HEIGHT):
            line = raw[y * found.bytes_per_line:y * found.bytes_per_line + WIDTH * 4]
            rows.append(list(zip(line[2::4], line[1::4], line[0::4])))
        return rows

    def close(self):
        self.xlib.XCloseDisplay(self.display)


def differing(a, b, box):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1) for x in range(x0, x1)
               if max(abs(p - q) for p, q in zip(a[y][x], b[y][x])) > TOLERANCE)


PAGE_AREA = (0, 0, WIDTH, BAR_TOP)
GRADE_AREA = (GRADE_LEFT, BAR_TOP, WIDTH, HEIGHT)


class Session:
    """The X server, the root and every process started, ended in reverse order."""

    def __init__(self, args):
        self.args = args
        self.processes = []
        self.root = os.path.join(args.work, "root")
        self.display = None
        self.screen = None
        self.shots = os.path.join(args.work, "screens")
        shutil.rmtree(self.shots, ignore_errors=True)
        os.makedirs(self.shots)

    def start(self, command, **kwargs):
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen(command, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def end(self, process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def stop(self):
        if self.screen:
            self.screen.close()
        for process in reversed(self.processes):
            self.end(process)
        self.processes.clear()
        self.root_tool("remove", self.root)

    def root_tool(self, *arguments, **kwargs):
        return subprocess.run([self.args.debian_root] + list(arguments), stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, **kwargs)

    def in_root(self, script, user=None):
        """Runs a shell script in the root, as root or as the user; its status and output."""
        command = ["sh", "-c", script]
        if user:
            command = ["setpriv", "--reuid", user, "--regid", user, "--init-groups", "env",
                       "HOME=/home/" + user, "USER=" + user] + command
        done = self.root_tool("run", self.root, *command)
        return done.returncode, done.stdout, done.stderr

    def must(self, script, user=None):
        status, out, err = self.in_root(script, user)
        check(status == 0, "in the root, %r failed (%d):\n%s%s" % (script, status, out, err))
        return out

    def start_x(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.screen = Screen(self.display)

    def xdotool(self, *arguments):
        done = subprocess.run(["xdotool"] + list(arguments), capture_output=True, text=True,
                              env=dict(os.environ, DISPLAY=self.display))
        return done.returncode, done.stdout

    def save(self, name, rows):
        path = os.path.join(self.shots, name + ".png")
        write_png(path, rows)
        return path


# The root's files as a set of facts: a folder by its path and mode, anything else also by its
# size, time and link target. Mounted and scratch folders are left out.
SCRATCH = ("proc", "dev", "sys", "run", "tmp", "var/tmp", "var/cache", "var/lib/apt", "var/log")


def snapshot(top, below=""):
    facts = set()
    start = os.path.join(top, below)
    for folder, folders, files in os.walk(start):
        relative = os.path.relpath(folder, top)
        folders[:] = [f for f in folders
                      if os.path.normpath(os.path.join(relative, f)) not in SCRATCH]
        for name in folders:
            path = os.path.join(folder, name)
            facts.add((os.path.relpath(path, top), "d", os.lstat(path).st_mode))
        for name in files:
            path = os.path.join(folder, name)
            info = os.lstat(path)
            link = os.readlink(path) if os.path.islink(path) else ""
            facts.add((os.path.relpath(path, top), "f", info.st_mode, info.st_size,
                       info.st_mtime_ns, link))
    return facts


def same_files(before, after, what):
    gone = sorted(f[0] for f in before - after)
    new = sorted(f[0] for f in after - before)
    check(not gone and not new, "%s: %s" % (what, "; ".join(
        ["changed or gone: " + ", ".join(gone[:20])] * bool(gone)
        + ["new or changed: " + ", ".join(new[:20])] * bool(new))))


def one_line(err, code, status, words, what):
    lines = [line for line in err.splitlines() if line.strip()]
    check(status == code, "%s: exit status %d, not %d; it said:\n%s" % (what, status, code, err))
    check(len(lines) == 1, "%s: %d lines, not one:\n%s" % (what, len(lines), err))
    line = lines[0]
    check(any("\u0400" <= c <= "\u04ff" for c in line), "%s: no Russian in %r" % (what, line))
    for word in words:
        check(word in line, "%s: %r does not name %r" % (what, line, word))


def prepare_root(session, packages):
    session.root_tool("remove", session.root)
    made = session.root_tool("make", "bullseye", session.root)
    # debian-root's reason is its last line; what came before says what it was doing.
    reason = (made.stderr.strip().splitlines() or ["no reason given"])[-1]
    check(made.returncode == 0, "cannot make the Debian 11 root: " + reason)
    session.must("apt-get -q update >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get -q "
                 "install -y --no-install-recommends " + " ".join(packages) + " >/dev/null")
    session.must("useradd --create-home --shell /bin/sh student")
    shutil.copy(session.args.archive, os.path.join(session.root, "srv"))
    name = os.path.basename(session.args.archive)
    session.must("cd /srv && tar -xzf %s && rm %s" % (name, name))
    folder = name[:-len(".tar.gz")]
    return "/srv/" + folder


def check_refusals(session, unpacked, libraries):
    installer = unpacked + "/install.sh"
    status, out, _ = session.in_root(installer + " --help")
    check(status == OK and "--uninstall" in out and "--user" in out,
          "--help: status %d, said:\n%s" % (status, out))
    before = snapshot(session.root)
    status, _, err = session.in_root(installer + " --everywhere")
    one_line(err, USAGE, status, ["--everywhere"], "a wrong option")
    status, _, err = session.in_root(installer, user="student")
    one_line(err, NOT_ROOT, status, ["root", "--user"], "a system-wide install without root")
    status, _, err = session.in_root("setarch i686 " + installer)
    one_line(err, CANNOT_RUN, status, ["x86-64", "i686"], "an install on a 32-bit machine")
    # A library the programs need, taken away for the moment.
    missing = libraries[-1]
    session.must("mkdir /root/away && mv /usr/lib/x86_64-linux-gnu/%s* /root/away/" % missing)
    status, _, err = session.in_root(installer)
    session.must("mv /root/away/* /usr/lib/x86_64-linux-gnu/ && rmdir /root/away")
    one_line(err, CANNOT_RUN, status, [missing], "an install with %s missing" % missing)
    # A command of the same name that is someone else's.
    session.must("echo other > /usr/local/bin/corvane2")
    status, _, err = session.in_root(installer)
    session.must("rm /usr/local/bin/corvane2")
    one_line(err, IN_THE_WAY, status, ["/usr/local/bin/corvane2"], "an install over another file")
    same_files(before, snapshot(session.root), "a refused install changed the root")


def check_installed(session, programs, entries, base, bin_dir, data_dir):
    for program in programs:
        executable = "%s/bin/%s" % (base, program)
        session.must("test -x %s && test \"$(readlink %s/%s)\" = %s" % (
            executable, bin_dir, program, executable))
        installed = open(session.root + "%s/applications/%s.desktop" % (data_dir, program),
                         encoding="utf-8").read().splitlines()
        source = open(entries[program], encoding="utf-8").read().splitlines()
        check("Exec=" + executable in installed,
              "%s.desktop: no Exec=%s in\n%s" % (program, executable, "\n".join(installed)))
        # The menu entry says what the Debian package's says, under the same Russian name.
        kept = [line for line in source if not line.startswith(("Exec=", "TryExec="))]
        check([line for line in installed if not line.startswith(("Exec=", "TryExec="))] == kept,
              "%s.desktop differs from the package's entry" % program)
        check(any(line.startswith("Name[ru]=") for line in kept), "%s: no Russian name" % program)
        session.must("test -s %s/man/man1/%s.1.gz" % (data_dir, program))
    for size in (16, 32, 48, 64, 96, 128):
        session.must("test -s %s/icons/hicolor/%dx%d/apps/corvane.png" % (data_dir, size, size))
    session.must("test -s %s/icons/hicolor/scalable/apps/corvane.svg" % data_dir)
    session.must("test -s %s/licences/LGPL-3.txt && test -s %s/SOURCE.txt" % (base, base))


def run_program(session, program, command, user=None, typing=True):
    """Starts the program in the root on the X server outside and checks what it shows."""
    runtime = "/tmp/runtime-" + program
    setup = "mkdir -m 700 -p " + runtime + (" && chown %s %s" % (user, runtime) if user else "")
    prefix = ["setpriv", "--reuid", user, "--regid", user, "--init-groups"] if user else []
    run = prefix + ["env", "DISPLAY=" + session.display, "XDG_RUNTIME_DIR=" + runtime,
                    "LANG=C.UTF-8", "HOME=" + ("/home/" + user if user else "/root"), command]
    script = setup + " && exec " + " ".join(run)
    log = open(os.path.join(session.args.work, program + ".log"), "w+")
    process = session.start([session.args.debian_root, "run", session.root, "sh", "-c", script],
                            stdout=log, stderr=subprocess.STDOUT)
    try:
        def window():
            check(process.poll() is None,
                  "%s ended (status %s) before its window showed:\n%s" % (
                      program, process.returncode, open(log.name).read()))
            status, out = session.xdotool("search", "--onlyvisible", "--class", program)
            return int(out.split()[0]) if status == 0 and out.split() else None

        window_id = wait_for(program + "'s window", window)
        status, out = session.xdotool("getwindowgeometry", "--shell", str(window_id))
        geometry = dict(line.split("=", 1) for line in out.split())
        check((geometry.get("WIDTH"), geometry.get("HEIGHT")) == (str(WIDTH), str(HEIGHT)),
              "%s's window is %sx%s, not %dx%d" % (program, geometry.get("WIDTH"),
                                                   geometry.get("HEIGHT"), WIDTH, HEIGHT))
        watch = Watch(session, program, window_id)
        watch.expect("start", 1, "start", grade="start")
        if typing:
            type_answers(session, watch)
    finally:
        session.end(process)
        session.processes.remove(process)
        log.close()
    # Nothing is missing that the programs would complain about: no font folder, no D-Bus.
    # The root's shell reports the end this test gave the program.
    said = "\n".join(line for line in open(log.name).read().splitlines()
                     if line.strip() not in ("", "Terminated"))
    check(not said, "%s said at run time:\n%s" % (program, said))


class Watch:
    """What one program's window shows, compared with the golden images."""

    def __init__(self, session, program, window_id):
        self.session = session
        self.program = program
        self.window = window_id
        self.page = 1
        self.golden = {}

    def image(self, page, state):
        name = "%s-page%d-%s" % (self.program, page, state)
        if name not in self.golden:
            self.golden[name] = read_png(os.path.join(self.session.args.golden, name + ".png"))
        return self.golden[name]

    def keys(self, *names):
        """Keys to the window, which takes the keyboard for them."""
        status, _ = self.session.xdotool("windowfocus", "--sync", str(self.window))
        check(status == 0, "cannot give %s's window the keyboard" % self.program)
        for name in names:
            status, _ = self.session.xdotool("key", "--delay", "40", name)
            check(status == 0, "xdotool cannot press " + name)

    def text(self, text):
        status, _ = self.session.xdotool("type", "--delay", "40", text)
        check(status == 0, "xdotool cannot type " + text)

    def go_to(self, page):
        """The page, with the cursor in its first field (the page keys put it there)."""
        if page == self.page:
            self.keys("ctrl+Tab", "ctrl+shift+Tab") if page == 1 else self.keys(
                "ctrl+shift+Tab", "ctrl+Tab")
        while self.page < page:
            self.keys("ctrl+Tab")
            self.page += 1
        while self.page > page:
            self.keys("ctrl+shift+Tab")
            self.page -= 1

    def expect(self, what, page, state, grade=None):
        """Waits until the window, without the keyboard (no caret, no focus frame), shows the
        page as its golden image in that state, and the grade part of the bar as the grade
        image's, or other than it when grade is "not start"."""
        # The keyboard goes to the screen itself; the polling below waits for the window to
        # have let it go.
        self.session.xdotool("windowfocus", str(self.session.screen.root))
        want = self.image(page, state)
        last = []

        def shown():
            rows = self.session.screen.grab(self.window)
            if rows is None:
                return False
            last[:] = [rows]
            if differing(rows, want, PAGE_AREA):
                return False
            if grade == "not start":
                return differing(rows, self.image(1, "start"), GRADE_AREA) > 0
            if grade:
                return differing(rows, self.image(page, grade), GRADE_AREA) == 0
            return True

        try:
            wait_for("%s to show %s" % (self.program, what), shown, timeout=30)
        except Failure as failure:
            saved = self.session.save("%s-%s" % (self.program, what.replace(" ", "-")), last[0])
            page_off = differing(last[0], want, PAGE_AREA)
            grade_off = differing(last[0], self.image(page, grade or state), GRADE_AREA)
            raise Failure("%s: %d pixels of the page differ from %s-page%d-%s.png, %d of the "
                          "grade from the %s image; what it showed: %s" % (
                              failure, page_off, self.program, page, state, grade_off,
                              grade or state, saved))


def type_answers(session, watch):
    answers = ANSWERS[watch.program]
    # Every typed answer is right: each field locks and its confirmation shows.
    for page in sorted(answers):
        watch.go_to(page)
        for index, answer in enumerate(answers[page]):
            if index:
                watch.keys("Tab")
            watch.text(answer)
    whole = len(answers) == PAGES[watch.program]
    for page in range(1, PAGES[watch.program] + 1):
        # The page keys select the first field's text; End leaves it unselected.
        watch.go_to(page)
        watch.keys("End")
        state = "right" if page in answers else "start"
        watch.expect("page %d %s" % (page, state), page, state,
                     grade="right" if whole else "not start")
    # A locked field takes no key: a typed letter would replace its selected text.
    first = min(answers)
    watch.go_to(first)
    watch.text("x")
    watch.keys("BackSpace", "End")
    watch.expect("page %d after keys in a locked field" % first, first, "right")


def main():
    parser = argparse.ArgumentParser()
    for option in ["archive", "programs", "libraries", "golden", "entries", "debian-root",
                   "work"]:
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    if os.geteuid() != 0:
        print("SKIPPED: a fresh root needs root (debootstrap, chroot, mount)")
        return SKIP
    for tool in ["Xvfb", "xdotool", "setarch"]:
        if not shutil.which(tool):
            print("SKIPPED: %s is not installed (./quiz test installs it)" % tool)
            return SKIP
    programs = args.programs.split(",")
    entries = dict(zip(programs, args.entries.split(",")))
    libraries, packages = [], []
    for line in open(args.libraries):
        fields = line.split("#")[0].split()
        if fields:
            libraries.append(fields[0])
            packages.append(fields[1])
    os.makedirs(args.work, exist_ok=True)
    session = Session(args)
    try:
        session.start_x()
        unpacked = prepare_root(session, packages)
        installer = unpacked + "/install.sh"
        check_refusals(session, unpacked, libraries)

        before = snapshot(session.root)
        session.must(installer)
        session.must(installer)  # again, over itself
        check_installed(session, programs, entries, "/opt/corvane", "/usr/local/bin",
                        "/usr/local/share")
        installed = snapshot(session.root)
        for program in programs:
            run_program(session, program, "/usr/local/bin/" + program)
        same_files(installed, snapshot(session.root), "the programs wrote into the root")
        session.must("/opt/corvane/install.sh --uninstall")
        same_files(before, snapshot(session.root), "--uninstall left the root otherwise")
        out = session.must(installer + " --uninstall")
        check("/opt/corvane" in out, "a second --uninstall said: " + out)

        home = snapshot(session.root, "home/student")
        session.must(installer + " --user", user="student")
        check_installed(session, programs, entries, "/home/student/.local/opt/corvane",
                        "/home/student/.local/bin", "/home/student/.local/share")
        run_program(session, programs[0], "/home/student/.local/bin/" + programs[0],
                    user="student", typing=False)
        session.must(installer + " --uninstall --user", user="student")
        same_files(home, snapshot(session.root, "home/student"),
                   "--uninstall --user left the home otherwise")
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        session.stop()
    print("The archive installs, runs and uninstalls in a fresh Debian 11 root.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
