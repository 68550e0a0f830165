#!/usr/bin/env python3
"""The key prompt under an interactive shell on a pseudo-terminal, as a user meets it: stopped
with Ctrl+Z and brought back with fg, started in the background and brought forward, and ended
by each signal with part of the key typed. Nothing of the key may reach the screen, and nothing
of it the shell, which would run it as a command.

Usage: keyPrompt.py --program veldramo-cli
"""

import argparse
import os
import pty
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import time

parser = argparse.ArgumentParser()
parser.add_argument("--program", required=True)
arguments = parser.parse_args()
failures = []

if not shutil.which("bash"):
    print("SKIP: no bash to be the interactive shell")
    sys.exit(0)

work = tempfile.mkdtemp(prefix="veldramo-prompt-")
# No two characters of the key in a row appear in a prompt, a path or anything the shell says.
KEY = "ZQ#XJ%QZ@W"
key_file = os.path.join(work, "key")
with open(key_file, "w") as file:
    file.write(KEY)
os.chmod(key_file, 0o600)
cypher = os.path.join(work, "cypher.txt")
done = subprocess.run([arguments.program, "-e", "-k", key_file], input=b"hello there",
                      capture_output=True, check=True)
with open(cypher, "wb") as file:
    file.write(done.stdout)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


class Shell:
    """An interactive bash on a pseudo-terminal, with job control, as a terminal has one."""

    def __init__(self):
        environment = dict(os.environ, PS1="$ ", HISTFILE="/dev/null", TERM="dumb",
                           LANG="C.UTF-8", LC_ALL="C.UTF-8")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "PROMPT_COMMAND"):
            environment.pop(name, None)
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            # Python ignores these, and what a program starts with ignored it keeps ignoring.
            for number in (signal.SIGPIPE, signal.SIGXFSZ):
                signal.signal(number, signal.SIG_DFL)
            os.execvpe("bash", ["bash", "--norc", "--noprofile", "-i"], environment)
        self.shown = b""
        self.wait_for(b"$ ")

    def wait_for(self, text, start=None, seconds=15):
        """Reads what the terminal shows until text appears after start; true if it did."""
        start = len(self.shown) if start is None else start
        deadline = time.monotonic() + seconds
        while text not in self.shown[start:] and time.monotonic() < deadline:
            if select.select([self.master], [], [], 0.1)[0]:
                try:
                    self.shown += os.read(self.master, 4096)
                except OSError:
                    break
        return text in self.shown[start:]

    def type(self, text):
        os.write(self.master, text.encode() if isinstance(text, str) else text)

    def foreground(self):
        """The process group the terminal gives its input to."""
        return os.tcgetpgrp(self.master)

    def settle(self, seconds=0.3):
        self.wait_for(b"\x00never\x00", seconds=seconds)

    def close(self):
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        os.close(self.master)


program = shlex.quote(arguments.program)
decrypt = f"{program} -d {shlex.quote(cypher)}"


def leaked(shell, since):
    """The pieces of the key, two characters each, that the terminal showed."""
    shown = shell.shown[since:].decode("utf-8", "replace")
    return sorted({KEY[index:index + 2] for index in range(len(KEY) - 1)
                   if KEY[index:index + 2] in shown})


def prompt_then(shell, command):
    """Runs command at the shell and waits for the key prompt; gives where the run began."""
    start = len(shell.shown)
    shell.type(command + "\n")
    check(shell.wait_for(b"Key: ", start), f"{command}: the prompt shows ({shell.shown[start:]!r})")
    shell.settle(0.2)
    return start


# Ctrl+Z in mid-key, then fg: the prompt comes again, echo is off again, and the whole key
# typed then decrypts.
shell = Shell()
start = prompt_then(shell, decrypt)
shell.type(KEY[:5])
shell.settle(0.2)
shell.type(b"\x1a")
check(shell.wait_for(b"Stopped", start), "Ctrl+Z stops the program at the prompt")
check(shell.wait_for(b"$ ", start), "the shell has the terminal back after Ctrl+Z")
resumed = len(shell.shown)
shell.type("fg\n")
check(shell.wait_for(b"Key: ", resumed), f"fg shows the prompt again ({shell.shown[resumed:]!r})")
shell.settle(0.2)
shell.type(KEY + "\n")
check(shell.wait_for(b"hello there", resumed), f"the key typed after fg decrypts "
      f"({shell.shown[resumed:]!r})")
check(shell.wait_for(b"$ ", resumed), "the shell prompts after the run")
check(not leaked(shell, start), f"Ctrl+Z and fg: no key character shown {leaked(shell, start)} "
      f"({shell.shown[start:]!r})")

# Started in the background, brought forward with fg.
start = len(shell.shown)
shell.type(decrypt + " &\n")
shell.settle(0.5)
shell.type("jobs\n")
check(shell.wait_for(b"Stopped", start), f"a background start stops at the prompt "
      f"({shell.shown[start:]!r})")
shell.wait_for(b"$ ")
resumed = len(shell.shown)
shell.type("fg\n")
check(shell.wait_for(b"Key: ", resumed), f"fg brings the prompt forward ({shell.shown[resumed:]!r})")
shell.settle(0.2)
shell.type(KEY + "\n")
check(shell.wait_for(b"hello there", resumed), f"the key typed after a background start decrypts "
      f"({shell.shown[resumed:]!r})")
check(shell.wait_for(b"$ ", resumed), "the shell prompts after the run")
check(not leaked(shell, start), f"background start: no key character shown {leaked(shell, start)} "
      f"({shell.shown[start:]!r})")
shell.close()

# Each signal that ends the program, with part of the key typed and no Enter: afterwards the
# shell echoes again and runs nothing of the key.
ending = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT, signal.SIGUSR1,
          signal.SIGUSR2, signal.SIGALRM, signal.SIGPIPE, signal.SIGVTALRM, signal.SIGPROF,
          signal.SIGXCPU, signal.SIGKILL]
shell = Shell()
for number in ending:
    name = signal.Signals(number).name
    start = prompt_then(shell, decrypt)
    group = shell.foreground()
    shell.type(KEY[:5])
    shell.settle(0.2)
    os.killpg(group, number)
    after = len(shell.shown)
    check(shell.wait_for(b"$ ", after), f"{name}: the shell has the terminal back")
    # What the shell is given next: anything of the key left in the terminal would come first.
    shell.type("echo ended-$?\n")
    check(shell.wait_for(b"ended-", after), f"{name}: the shell runs the next command")
    shell.settle(0.2)
    typed = shell.shown[after:]
    check(b"echo ended-" in typed, f"{name}: the shell echoes what is typed again ({typed!r})")
    check(b"command not found" not in typed, f"{name}: the shell ran nothing of the key ({typed!r})")
    check(not leaked(shell, start), f"{name}: no key character shown {leaked(shell, start)} "
          f"({shell.shown[start:]!r})")
shell.close()



def ended_alone(number):
    """The program alone on a pseudo-terminal (no shell to tidy up after it), ended by a
    signal with part of the key typed: gives whether the terminal echoes and is canonical
    again, and what is left in its input for whatever reads it next."""
    master, slave = os.openpty()
    slave_name = os.ttyname(slave)

    def take_terminal():
        os.setsid()
        os.close(os.open(slave_name, os.O_RDWR))
        for default in (signal.SIGPIPE, signal.SIGXFSZ):
            signal.signal(default, signal.SIG_DFL)

    process = subprocess.Popen([arguments.program, "-d", cypher], stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               preexec_fn=take_terminal)
    deadline = time.monotonic() + 15
    shown = b""
    while b"Key: " not in shown and time.monotonic() < deadline:
        if select.select([master], [], [], 0.1)[0]:
            shown += os.read(master, 1024)
    os.write(master, KEY[:5].encode())
    time.sleep(0.2)
    process.send_signal(number)
    process.wait(timeout=15)
    mode = termios.tcgetattr(slave)
    restored = bool(mode[3] & termios.ECHO) and bool(mode[3] & termios.ICANON)
    # Out of canonical mode, an unfinished line in the terminal becomes readable.
    mode[3] &= ~termios.ICANON
    mode[6][termios.VMIN], mode[6][termios.VTIME] = 0, 0
    termios.tcsetattr(slave, termios.TCSANOW, mode)
    left = os.read(slave, 1024) if select.select([slave], [], [], 0.2)[0] else b""
    os.close(master)
    os.close(slave)
    return restored, left


for number in ending:
    name = signal.Signals(number).name
    restored, left = ended_alone(number)
    check(left == b"", f"{name}: nothing of the key is left in the terminal ({left!r})")
    # SIGKILL leaves no chance to put the terminal back; the next shell's own mode does.
    if number != signal.SIGKILL:
        check(restored, f"{name}: the terminal echoes again, line by line")

shutil.rmtree(work, ignore_errors=True)
print(f"{len(failures)} failure(s)")
sys.exit(1 if failures else 0)
