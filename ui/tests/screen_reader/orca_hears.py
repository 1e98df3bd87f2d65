#!/usr/bin/env python3
"""What a blind student hears: the quizzes driven by keys under the Orca screen reader.

Starts its own X server (Xvfb), window manager (openbox), session bus, accessibility bus and
Orca in a private temporary home with the Russian locale compiled into it, as a student's PC
has it, runs a quiz program, presses keys with xdotool and checks the lines Orca speaks, as its
debug log records them ("SPEECH OUTPUT: '...'"). Orca logs every utterance before it would hand
it to a speech server, so it runs with none: no speech dispatcher, synthesiser or sound device
is started or needed, whatever the machine has installed. Every process the test starts, and
every one those start (a detached daemon too), ends with the test.

    orca_hears.py <corvane1> <corvane2> <short quiz>

The short quiz is corvane1's window with its countdown held two seconds before the time-out
until the test lets it go on (a line on its standard input). Exit status 0 when every check
holds, 1 when one fails (the spoken lines and Orca's log are printed), 77 when the screen
reader cannot run here at all (the reason is printed). Orca runs once per user: when another
Orca of this user exists, the test skips at once and leaves it alone.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT = 90.0  # seconds for anything to happen; generous, since other tests may load the machine
SILENCE = 10.0  # seconds the countdown must run without a word

NEEDED = ["Xvfb", "openbox", "dbus-daemon", "dbus-send", "orca", "xdotool"]


class Skip(Exception):
    pass


class Failure(Exception):
    pass


class Session:
    """The processes of one desktop session, stopped in reverse order."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="corvane-orca-")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        }
        self.russian = False
        self.quiz = ""
        for name in ["HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                     "XDG_CACHE_HOME"]:
            path = os.path.join(self.root, name.lower())
            os.makedirs(path, mode=0o700)
            self.env[name] = path
        self.processes = []

    def start(self, args, **kwargs):
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen(args, env=self.env,
                                   start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def end(self, process):
        """Ends the process and all of its process group."""
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def stop(self):
        for process in reversed(self.processes):
            self.end(process)
        self.processes.clear()
        end_orphans()

    def discard(self):
        shutil.rmtree(self.root, ignore_errors=True)


PR_SET_CHILD_SUBREAPER = 36


def adopt_orphans():
    """Makes this process the reaper of everything it starts: a daemon that detaches (the
    accessibility bus, anything Orca spawns) becomes its child instead of init's, so that
    end_orphans finds and ends it. Needs no privilege."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise Skip("cannot adopt detached processes (prctl: %s)"
                   % os.strerror(ctypes.get_errno()))


def children():
    """The processes whose parent is this one (detached ones included, see adopt_orphans)."""
    me = str(os.getpid())
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                # pid (comm) state ppid ...; comm may hold spaces and parentheses.
                fields = stat.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if fields[1] == me:
            found.append(int(entry))
    return found


def end_orphans():
    """Ends and reaps every process left below this one, until none is left: a process that
    dies may leave children of its own, which come to this one in turn."""
    deadline = time.monotonic() + 10
    while True:
        left = children()
        if not left:
            return
        hard = time.monotonic() > deadline
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL if hard else signal.SIGTERM)
            except ProcessLookupError:
                pass
        # Reap whatever has ended, zombies included; give the rest a moment to end.
        settle = time.monotonic() + 0.5
        while time.monotonic() < settle:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            if pid == 0:
                time.sleep(0.02)


def other_orca():
    """A process named orca of this user, running or a zombie, as "pid (state)", or None.
    Orca will not start beside one, and it is not this test's to stop."""
    uid = os.getuid()
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            if os.stat("/proc/" + entry).st_uid != uid:
                continue
            with open("/proc/%s/stat" % entry) as stat:
                text = stat.read()
        except OSError:
            continue
        name = text[text.find("(") + 1:text.rfind(")")]
        if name == "orca":
            state = text.rsplit(")", 1)[1].split()[0]
            return "%s, state %s" % (entry, state)
    return None


def wait_for(what, condition, timeout=WAIT):
    """Polls condition until it gives something true; a missing event is a failure."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("waited %.0f s for %s" % (timeout, what))
        time.sleep(0.05)


def speak_russian(session):
    """Compiles the Russian locale into the session's own folder, as a student's PC has it
    installed, so that Orca speaks Russian whatever locales this machine has."""
    folder = os.path.join(session.root, "locale")
    os.makedirs(folder)
    made = subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8",
                           os.path.join(folder, "ru_RU.UTF-8")],
                          capture_output=True, text=True)
    if not os.path.isdir(os.path.join(folder, "ru_RU.UTF-8")):
        raise Skip("cannot compile the Russian locale: " + (made.stderr.strip() or "localedef"))
    session.env.update({"LOCPATH": folder, "LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8",
                        "LANGUAGE": "ru"})
    session.russian = True


def start_x(session):
    read_end, write_end = os.pipe()
    session.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    # Xvfb writes its display number once it accepts clients.
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise Skip("Xvfb did not start")
        number += chunk
    os.close(read_end)
    session.env["DISPLAY"] = ":" + number.decode().strip()

    ready = os.path.join(session.root, "window-manager-ready")
    session.start(["openbox", "--sm-disable", "--startup", "touch " + ready],
                  stderr=subprocess.DEVNULL)
    try:
        wait_for("the window manager", lambda: os.path.exists(ready))
    except Failure as failure:
        raise Skip(str(failure))


def start_buses(session):
    bus = session.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    address = bus.stdout.readline().decode().strip()
    if not address:
        raise Skip("the session bus did not start")
    session.env["DBUS_SESSION_BUS_ADDRESS"] = address
    # Asking for the accessibility bus starts it (the session bus launches it on demand).
    reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--reply-timeout=60000",
                            "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                           env=session.env, capture_output=True, text=True)
    if reply.returncode != 0 or "unix:" not in reply.stdout:
        raise Skip("the AT-SPI bus cannot start: " + (reply.stderr.strip() or reply.stdout))


def start_orca(session, reader):
    """Starts an Orca for the next program, with a debug log of its own that the reader goes
    on reading from. Each program gets an Orca of its own: Orca 48 takes objects of a program
    started after another ended for objects it knows to be gone (it keeps them by their hash),
    and then says nothing of them."""
    prefs = os.path.join(session.root, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    # Orca's own hook for local code: its debug log is written line by line, so it can be read
    # while Orca runs; and it has no speech server, so nothing can hang on a sound device.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as hook:
        hook.write("from orca import debug, settings\n"
                   "if debug.debugFile:\n"
                   "    debug.debugFile.reconfigure(line_buffering=True)\n"
                   "settings.speechServerFactory = None\n"
                   "settings.speechFactoryModules = []\n")
    log = os.path.join(session.root, "orca-debug-%d.log" % (len(reader.logs) + 1))
    orca = session.start(["orca", "--user-prefs", prefs, "--debug-file=" + log],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    reader.follow(log)
    reader.expect("Чтение с экрана включено." if session.russian else "Screen reader on.")
    check(reader.contains("SPEECH: Not available"),
          "Orca set up a speech server of its own; this test gives it none")
    return orca


# The spoken text, then the voice Orca would use: "SPEECH OUTPUT: 'text.'{'established': False}".
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?(\[?\{.*\}\]?)?\s*$")


def words(text):
    """The words of a text as a student hears them. Orca releases differ in how they cut what
    they say into utterances and in the full stops they end them with (Orca 43 ends each one
    with a stop, Orca 48 none); neither is heard as a word, so a word's closing stops go."""
    return [word.rstrip(".") for word in text.split() if word.rstrip(".")]


def said(text):
    """A text as it is compared: its words, one space apart."""
    return " ".join(words(text))


def count_said(lines, text):
    """How often the words of text were said, one after another, in the lines."""
    heard = words(" ".join(lines))
    wanted = words(text)
    return sum(heard[at:at + len(wanted)] == wanted
               for at in range(len(heard) - len(wanted) + 1))


def read_log(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            return log.read()
    except FileNotFoundError:
        return ""


class Reader:
    """The lines Orca spoke, from its debug logs one after another, read from a mark on."""

    def __init__(self):
        self.logs = []
        self.mark = 0
        self.found = []  # what the last expect matched, one entry per thing expected

    def follow(self, log):
        """Reads on from the log of a new Orca; the logs before it are complete."""
        self.logs.append(log)

    def lines(self):
        spoken = []
        for log in self.logs:
            for line in read_log(log).splitlines():
                match = SPOKEN.search(line)
                if match:
                    spoken.append(match.group(1))
        return spoken

    def contains(self, text):
        """Whether the log of the Orca running now holds the text."""
        return bool(self.logs) and text in read_log(self.logs[-1])

    def since_mark(self):
        return self.lines()[self.mark:]

    def set_mark(self):
        self.mark = len(self.lines())

    def expect(self, *things, timeout=WAIT):
        """Waits until Orca has said the things in this order since the mark, other lines
        possibly in between, and moves the mark past the last of them. Each thing is matched
        as whole lines, as many as it takes, by its words (see words): a string word for word,
        or a compiled pattern that must match all of them, one space apart. What each thing
        matched is left in found: the words of a string, the match of a pattern."""

        def run(spoken, first, last):
            return " ".join(word for line in spoken[first:last] for word in words(line))

        def match(expected, spoken, first):
            """The first lines from first on that say expected: (end, what matched)."""
            for start in range(first, len(spoken)):
                for end in range(start + 1, len(spoken) + 1):
                    text = run(spoken, start, end)
                    if isinstance(expected, str):
                        wanted = said(expected)
                        if text == wanted:
                            return end, text
                        if len(text) > len(wanted):
                            break
                    else:
                        found = expected.fullmatch(text)
                        if found:
                            return end, found
            return None

        def found():
            spoken = self.lines()
            at = self.mark
            results = []
            for expected in things:
                result = match(expected, spoken, at)
                if result is None:
                    return None
                at, what = result
                results.append(what)
            return at, results

        def shown(expected):
            return repr(expected if isinstance(expected, str) else expected.pattern)

        try:
            end, self.found = wait_for(
                "Orca to say " + " / ".join(shown(thing) for thing in things), found, timeout)
        except Failure as failure:
            raise Failure("%s; since the mark it said:\n  %s" % (
                failure, "\n  ".join(self.since_mark()) or "(nothing)"))
        heard = self.lines()[self.mark:end]
        self.mark = end
        return heard


def pattern_of(text):
    """A pattern that matches the words of text and nothing else."""
    return " ".join(re.escape(word) for word in words(text))


def page(caption, text=None):
    """A page as Orca says it on the way in: its caption, its role and its text, the role
    after the caption (Orca 43) or after the text (Orca 48). Without a text, whatever the page
    says after its caption."""
    caption = pattern_of(caption)
    text = "(?: .*)?" if text is None else " " + pattern_of(text)
    return re.compile("%s панель%s|%s%s панель" % (caption, text, caption, text))


def as_seen(text):
    """A pattern for a line of the screen as a review of it says it: the text's characters in
    their order, with or without a space between any two (a review says the parts of a line,
    a field's text among them, one space apart, which speech does not hear)."""
    return re.compile(r"\s?".join(re.escape(c) for c in text.replace(" ", "")))


# The properties page, the last of both quizzes, as said on the way in: its task, the four
# properties by number, then each description after the gap for its number, top to bottom.
PROPERTIES_PAGE = ("Сопоставьте свойства алгоритма с их значением. 1, Дискретность. 2, "
                   "Детерминированность. 3, Результативность. 4, Понятность. пропуск %s. пропуск "
                   "%s. пропуск %s. пропуск %s.")


def keys(session, *names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), env=session.env,
                   check=True)


def type_text(session, text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], env=session.env, check=True)


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_heard_once(heard, text, what):
    count = count_said(heard, text)
    check(count == 1, "%s was said %d times: %r" % (what, count, heard))


def read_status_bar(session, reader, grade):
    """Orca's status-bar command: the bar as it stands, the time and the grade."""
    keys(session, "Insert+KP_Enter", "Insert+KP_Enter")
    reader.expect(re.compile("%s %s (0\\d:\\d\\d) %s" % (
        STATUS_BAR, pattern_of(TIME_CAPTION[session.quiz]), pattern_of("Ваша оценка " + grade))))
    return reader.found[0].group(1)


TIME_CAPTION = {"corvane1": "Время", "corvane2": "Осталось времени"}
# The status bar's role as Orca names it: Orca 48 has no Russian word for it.
STATUS_BAR = "(?:строка состояния|status bar)"


# The first thing said of each quiz: the window, which quiz it is, its pages and its minutes.
TITLE = {
    "corvane1": "Алгоритм и инструкции. Тест по блок схеме алгоритма, 3 вопроса, 10 минут",
    "corvane2": "Алгоритм и инструкции. Тест на определение алгоритма, 4 вопроса, 7 минут",
}
START = {quiz: title + " рамка" for quiz, title in TITLE.items()}


def hear_start(session, reader):
    """The quiz's start-up: first the window with what the quiz is, then the focus on the tab
    of the first page, which where-am-I counts among the pages."""
    heard = reader.expect(START[session.quiz])
    check(said(" ".join(heard)) == said(START[session.quiz]),
          "something else was said first: %r" % heard)
    reader.expect("1 Вопрос вкладка страницы")
    keys(session, "KP_Enter")
    reader.expect("1 Вопрос вкладка страницы", "1 в %d" % PAGE_COUNT[session.quiz])


PAGE_COUNT = {"corvane1": 3, "corvane2": 4}


def hear_corvane1(session, reader, program):
    """The flowchart quiz's three pages, its answers as they lock, the grade they bring, the
    status bar read as it stands, review of a later page and the tabs' count."""
    session.quiz = "corvane1"
    reader.set_mark()
    quiz = session.start([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    hear_start(session, reader)

    # Into the first page: its caption and every line of it, top to bottom, a field as a gap
    # (eight program lines beside the flowchart, the result in its frame), then the first field
    # by its question and the block it stands for.
    keys(session, "Tab")
    reader.expect(page("1 Вопрос",
                       "Составьте алгоритм по блок схеме и определите результат его исполнения. "
                       "Блок схема алгоритма. " + "пропуск. " * 6 + "Результат. "
                       + "пропуск. " * 3),
                  "Строка программы для блока 1 блок схемы текст",
                  "Блок 1, параллелограмм, var x, i : integer;")
    keys(session, "Tab")
    reader.expect("Строка программы для блока 2 блок схемы текст", "Блок 2, закруглённый блок, begin")

    # The next page with its task, every question of it heard as a word, not spelt or quoted.
    keys(session, "ctrl+Tab")
    reader.expect(page("2 Вопрос",
                       "Запишите инструкцию ПРИСВАИВАНИЕ пропуск. Запишите ПУСТУЮ инструкцию "
                       "пропуск. Запишите тип целое число пропуск. Запишите математический знак "
                       "умножение пропуск. Запишите инструкцию цикла пропуск i пропуск 1 пропуск "
                       "5 пропуск WriteLn (i);"),
                  "Запишите инструкцию ПРИСВАИВАНИЕ текст", "не более 2 знаков")
    # A right answer: the field is said again, locked, with its confirmation, and without
    # another field's name in between.
    type_text(session, ":=")
    heard = reader.expect("Запишите инструкцию ПРИСВАИВАНИЕ только для чтения текст", ":=",
                          "ВЕРНО")
    check(not any("ПУСТУЮ" in line for line in heard), "the lock named another field: %r" % heard)
    # Tab on at once after the next answer, while the check pass may be locking it: the focus
    # still goes on to the next field, and the answer stays in its own field.
    keys(session, "Tab")
    reader.expect("Запишите ПУСТУЮ инструкцию текст", "один знак")
    type_text(session, ";")
    keys(session, "Tab")
    reader.expect("Запишите тип целое число текст", "не более 7 знаков")
    keys(session, "shift+Tab")
    reader.expect("Запишите ПУСТУЮ инструкцию только для чтения текст", "; выделен", "ВЕРНО")
    keys(session, "Tab")
    reader.expect("Запишите тип целое число текст")
    type_text(session, "integer")
    reader.expect("Запишите тип целое число только для чтения текст", "integer", "ВЕРНО")
    keys(session, "Tab")
    reader.expect("Запишите математический знак умножение текст", "один знак")
    # The fourth right answer takes the grade from 2 to 3-: the lock says so, the sign in words.
    type_text(session, "*")
    reader.expect("Запишите математический знак умножение только для чтения текст", "*",
                  "ВЕРНО. Ваша оценка 3 с минусом")
    # Flat review of the page: each line as it looks, the answers of punctuation only in their
    # places, each gap once.
    keys(session, "KP_Up")
    reader.expect("Запишите математический знак умножение * ВЕРНО")
    for line in ["Запишите тип целое число integer ВЕРНО", "Запишите ПУСТУЮ инструкцию ; ВЕРНО",
                 "Запишите инструкцию ПРИСВАИВАНИЕ := ВЕРНО"]:
        keys(session, "KP_Home")
        reader.expect(line)
    for _ in range(3):
        keys(session, "KP_Prior")
    reader.set_mark()
    keys(session, "KP_Prior")
    reader.expect("Запишите инструкцию цикла пропуск i пропуск 1 пропуск 5 пропуск WriteLn (i);")
    keys(session, "Tab")
    reader.expect("Запишите инструкцию цикла, пропуск 1 из 4, перед i текст",
                  "не более 3 знаков")

    # The status bar as it stands, read twice some seconds apart.
    first = read_status_bar(session, reader, "3 с минусом")
    time.sleep(3)  # for the countdown to move on: what is waited for is the clock itself
    second = read_status_bar(session, reader, "3 с минусом")
    check(second < first, "the status bar was read stale: %s, then %s" % (first, second))

    keys(session, "ctrl+Tab")
    reader.expect(page("3 Вопрос", PROPERTIES_PAGE % (
                       "исполнитель должен знать, какую команду выполнить следующей",
                       "алгоритм должен быть понятен исполнителю",
                       "преобразование объекта из начального состояния в конечное за конечное "
                       "число шагов", "алгоритм состоит из отдельных команд")),
                  "Номер свойства, исполнитель должен знать, какую команду выполнить следующей "
                  "текст", "одна цифра")

    # Flat review on this later page: the line of the field, then the lines above it.
    keys(session, "KP_Up")
    reader.expect("пропуск исполнитель должен знать, какую команду выполнить следующей")
    keys(session, "KP_Home")
    reader.expect("4, Понятность")
    keys(session, "KP_Home")
    reader.expect("3, Результативность")

    # The countdown says nothing by itself.
    reader.set_mark()
    time.sleep(SILENCE)
    check(reader.since_mark() == [],
          "Orca spoke while nobody pressed a key: %r" % reader.since_mark())

    # Orca's title command; then, on the tabs, where-am-I counts the pages and nothing else.
    keys(session, "Insert+KP_Enter")
    reader.expect(TITLE["corvane1"])
    keys(session, "shift+Tab")
    reader.expect("3 Вопрос вкладка страницы")
    keys(session, "Left")
    reader.expect("2 Вопрос вкладка страницы")
    keys(session, "KP_Enter")
    reader.expect("2 Вопрос вкладка страницы", "2 в 3")

    os.killpg(quiz.pid, signal.SIGTERM)
    quiz.wait(timeout=30)


def hear_corvane2(session, reader, program):
    """The definition quiz's four pages: the definition with its gaps, the listing read line by
    line in flat review, fields that start with a wrong text, the status bar."""
    session.quiz = "corvane2"
    reader.set_mark()
    quiz = session.start([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    hear_start(session, reader)
    keys(session, "Tab")
    # The hidden words are never heard: a gap is said as a gap.
    reader.expect(page("1 Вопрос",
                       "Допечатайте определение АЛГОРИТМА. Алгоритм это пропуск "
                       "последовательность действий, описывающая процесс преобразования объекта "
                       "из пропуск состояния в конечное, записанная с помощью пропуск и пропуск "
                       "исполнителю команд"),
                  "Определение алгоритма, пропущенное слово 1 из 4, Алгоритм это пропуск "
                  "последовательность действий текст", "не более 8 знаков")
    keys(session, "Tab")
    reader.expect("Определение алгоритма, пропущенное слово 2 из 4, объекта из пропуск состояния "
                  "в конечное текст", "не более 10 знаков")

    keys(session, "ctrl+Tab")
    reader.expect(page("2 Вопрос",
                       "Запишите инструкцию ПРИСВАИВАНИЕ пропуск. Запишите ПУСТУЮ инструкцию "
                       "пропуск. Запишите тип целое число пропуск."),
                  "Запишите инструкцию ПРИСВАИВАНИЕ текст", "не более 2 знаков")

    # The listing: a field that starts with a wrong text has it selected, ready to retype.
    keys(session, "ctrl+Tab")
    # Every line of the listing on the way in, the short ones too, each gap in its place.
    reader.expect(page("3 Вопрос",
                       "Исправьте ошибки в алгоритме. program Project1; uses SysUtils; var a, b "
                       ": пропуск. begin. ReadLn (a); ReadLn ( пропуск ); if a<b then "
                       "WriteLn('a<b') пропуск WriteLn('a>b'); ReadLn пропуск. end."),
                  "Исправьте ошибки в алгоритме, строка 3, var a, b : пропуск текст",
                  "Intajer выделен", "не более 8 знаков")
    # Every line of it in flat review, the short ones too, in the order on the screen.
    keys(session, "KP_Up")
    reader.expect("var a, b :  Intajer")
    for line in ["uses  SysUtils;", "program Project1;", "Исправьте ошибки в алгоритме"]:
        keys(session, "KP_Home")
        reader.expect(line)
    # A field's text in its place in the line, as a sighted student sees it.
    for line in ["program Project1;", "uses  SysUtils;", "var a, b :  Intajer", "begin",
                 "ReadLn (a);", as_seen("ReadLn (v);"),
                 as_seen("if a<b then WriteLn('a<b') elce WriteLn('a>b');"), "ReadLn пропуск",
                 "end."]:
        keys(session, "KP_Prior")
        reader.expect(line)
    keys(session, "Tab")
    reader.expect("Исправьте ошибки в алгоритме, строка 6, ReadLn (пропуск); текст",
                  "v выделен", "один знак")

    keys(session, "ctrl+Tab")
    reader.expect(page("4 Вопрос", PROPERTIES_PAGE % (
                       "исполнитель должен знать, какую команду выполнить следующей",
                       "преобразование объекта из начального состояния в конечное за конечное "
                       "число шагов", "алгоритм должен быть понятен исполнителю",
                       "алгоритм состоит из отдельных команд")),
                  "Номер свойства, исполнитель должен знать, какую команду выполнить следующей "
                  "текст", "одна цифра")
    read_status_bar(session, reader, "2")
    os.killpg(quiz.pid, signal.SIGTERM)
    quiz.wait(timeout=30)


TIME_UP = "уведомление Время вышло. Итоговая оценка 2"


def hear_time_out(session, reader, program, focus):
    """The time-out, said once wherever the focus is: in an open field, on the tabs, or in a
    field locked before."""
    session.quiz = "corvane1"
    reader.set_mark()
    quiz = session.start([program], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    reader.expect("1 Вопрос вкладка страницы")
    if focus == "open field":
        keys(session, "Tab")
        reader.expect("Строка программы для блока 1 блок схемы текст")
    elif focus == "locked field":
        keys(session, "ctrl+Tab")
        reader.expect("Запишите инструкцию ПРИСВАИВАНИЕ текст")
        type_text(session, ":=")
        reader.expect("Запишите инструкцию ПРИСВАИВАНИЕ только для чтения текст", "ВЕРНО")
    reader.set_mark()
    since = reader.mark
    # Two seconds later the time is up.
    quiz.stdin.write(b"go\n")
    quiz.stdin.flush()
    reader.expect(TIME_UP)
    # Then only the fields the student comes to say why they are locked.
    keys(session, "Tab")
    reader.expect(re.compile(r".* только для чтения текст"),
                  "Время вышло, поле только для чтения")
    heard = reader.lines()[since:reader.mark]
    check_heard_once(heard, TIME_UP, "the time-out")
    check(len(re.findall(r"\bВремя вышло\b", said(" ".join(heard)))) == 2,
          "the time-out was said more than once: %r" % heard)
    quiz.stdin.close()
    os.killpg(quiz.pid, signal.SIGTERM)
    quiz.wait(timeout=30)


# What speech would read out rather than say: quotation marks, dashes, the mark of a gap.
READ_OUT = ["«", "»", "—", "–", "…", '"', " - "]

# The symbols a speech server reads out as words at punctuation "most", which is Orca's default:
# those of levels "none", "some" and "most" in the Russian symbols of Debian's speech-dispatcher
# (package speech-dispatcher, /usr/share/speech-dispatcher/locale/ru/symbols.dic, alike in
# Debian 12's 0.11 and Debian 13's 0.12). A comma, "!", "?" and a full stop that ends a sentence
# are read out only at "all"; a full stop elsewhere is read at "some".
READ_AT_MOST = {
    ":": "двоеточие", ";": "точка с запятой", "-": "дефис", "(": "левая круглая",
    ")": "правая круглая", "[": "левая квадратная", "]": "правая квадратная",
    "{": "левая фигурная", "}": "правая фигурная", '"': "кавычка", "\\": "обратная косая черта",
    "^": "крышка", "_": "подчёркивание", "`": "обратный апостроф", "|": "вертикальная черта",
    "~": "тильда", "*": "звёздочка", "+": "плюс", "=": "равно", "<": "меньше", ">": "больше",
    "/": "косая черта", "#": "решётка", "%": "процент", "&": "амперсанд", "@": "собака",
    ".": "точка", "«": "левая кавычка ёлочка", "»": "правая кавычка ёлочка",
    "–": "короткое тире", "—": "длинное тире", "‐": "дефис", "‑": "неразрывный дефис",
    "−": "минус", "×": "умножить", "№": "номер", "„": "левая кавычка лапка",
    "“": "правая кавычка лапка", "”": "правая двойная кавычка", "‘": "левая одиночная кавычка",
    "’": "правая одиночная кавычка", "\ufffc": "символ замещения объекта",
}
# The full stops the same file reads at "all" only: a sentence's end, a decimal point.
QUIET_STOP = re.compile(r"(?<=[^\s.])\.(?=[\"'”’)\s]|$)|(?<![^\d -])\.(?=\d)")

# Program text is read as it is, its symbols and all: the flowchart's blocks, the definition
# quiz's listing, the answers a student types, and the clock ("09:56").
PROGRAM_TEXT = [
    "var x, i : integer;", "x := 0;", "for i := 1 to 10 do", "i > 5", "x := x + i;",
    "x := x минус i;", "WriteLn (x);", "WriteLn (i);", "end;", "program Project1;",
    "uses  SysUtils;", "uses SysUtils;", "var a, b :", "ReadLn (a);", "ReadLn (", ");",
    "if a<b then WriteLn('a<b')", "WriteLn('a>b');", "end.",
]
ANSWERS = [":=", ";", "*"]
CLOCK = re.compile(r"\b\d\d:\d\d\b")


def read_as_words(line):
    """The symbols of a spoken line, its program text aside, that speech reads out as words at
    punctuation "most", each with the words it says for it. A line of one character is a key
    echoed as the student types it (Orca 48 says it as the character), heard by its name."""
    if len(line.strip()) == 1:
        return []
    # Each piece of program text stands aside as a word, so that a full stop after it still
    # ends a sentence.
    for text in sorted(PROGRAM_TEXT, key=len, reverse=True):
        line = line.replace(text, " P ")
    line = " ".join(word for word in CLOCK.sub("P", line).split() if word not in ANSWERS)
    line = QUIET_STOP.sub(" ", line)
    return ["%s (%s)" % (mark, READ_AT_MOST[mark]) for mark in line if mark in READ_AT_MOST]


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    corvane1, corvane2, short_quiz = sys.argv[1:]
    missing = [tool for tool in NEEDED if shutil.which(tool) is None]
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing))
        return SKIP
    other = other_orca()
    if other:
        print("SKIPPED: another Orca of this user is running (pid %s); Orca runs once per user"
              % other)
        return SKIP

    session = Session()
    reader = Reader()
    started = time.monotonic()
    try:
        adopt_orphans()
        speak_russian(session)
        start_x(session)
        start_buses(session)
        runs = [lambda: hear_corvane1(session, reader, corvane1),
                lambda: hear_corvane2(session, reader, corvane2)]
        for focus in ["open field", "tabs", "locked field"]:
            runs.append(lambda focus=focus: hear_time_out(session, reader, short_quiz, focus))
        for run in runs:
            orca = start_orca(session, reader)
            run()
            session.end(orca)
        everything = reader.lines()
        for line in everything:
            check(not any(mark in line for mark in READ_OUT), "read out literally: %r" % line)
            check(not read_as_words(line), "speech reads %s out in %r" % (
                ", ".join(read_as_words(line)), line))
        # A field left with its text selected is no news; nor is the stack of pages.
        check(count_said(everything, "Текст не выделен") == 0, "Orca said a selection was dropped")
        check(count_said(everything, "панель с уровнями") == 0,
              "Orca named the stack of pages")
        print("Orca heard it all in %.0f s; it said:" % (time.monotonic() - started))
        print("  " + "\n  ".join(everything))
        session.stop()
        session.discard()
        return 0
    except Skip as skip:
        print("SKIPPED: " + str(skip))
        session.stop()
        session.discard()
        return SKIP
    except Failure as failure:
        print("FAILED: " + str(failure))
        session.stop()
        print("Orca's debug logs: " + " ".join(reader.logs))
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
