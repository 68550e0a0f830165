#!/usr/bin/env python3
"""The command line's odd files, one table: what each kind of output, key file and standard
stream gets, as a script and another user see it (the status, standard output, what is left at
the path and with which permissions).

Usage: fileCases.py --program veldramo-cli
"""

import argparse
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import threading

parser = argparse.ArgumentParser()
parser.add_argument("--program", required=True)
arguments = parser.parse_args()

environment = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
environment["LANG"] = environment["LC_ALL"] = "C.UTF-8"
work = tempfile.mkdtemp(prefix="veldramo-files-")
failures = []
KEY = b"a river at dusk, 42 stones"
PLAIN = b"Meet me at the old mill."


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def path(name):
    return os.path.join(work, name)


def write(name, data, mode=0o600):
    with open(path(name), "wb") as file:
        file.write(data)
    os.chmod(path(name), mode)
    return path(name)


def run(*options, stdin=b"", shell_redirect="", env=environment):
    """Runs the program with no terminal; shell_redirect closes or points its streams."""
    command = [arguments.program, *options]
    if shell_redirect:
        command = ["sh", "-c", f'exec "$0" "$@" {shell_redirect}', *command]
    done = subprocess.run(command, input=stdin, capture_output=True, env=env,
                          start_new_session=True, timeout=60)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def kind(name):
    mode = os.lstat(name).st_mode
    return ("fifo" if stat.S_ISFIFO(mode) else "device" if stat.S_ISCHR(mode)
            else "link" if stat.S_ISLNK(mode) else "regular" if stat.S_ISREG(mode) else "other")


def read(name):
    with open(name, "rb") as file:
        return file.read()


def others_may_read(name):
    return os.stat(name).st_mode & 0o077 != 0


key_file = write("key", KEY)
write("plain.txt", PLAIN)
status, cyphertext, err = run("-e", "-k", key_file, path("plain.txt"))
assert status == 0, err
write("cypher.txt", cyphertext, 0o644)
root = os.geteuid() == 0


class FifoReader(threading.Thread):
    """Reads a FIFO to its end in the background, as a program at its other end would."""

    def __init__(self, name):
        super().__init__(daemon=True)
        self.name, self.data = name, b""

    def run(self):
        with open(self.name, "rb") as fifo:
            self.data = fifo.read()


class FifoWriter(threading.Thread):
    def __init__(self, name, data):
        super().__init__(daemon=True)
        self.name, self.data = name, data

    def run(self):
        with open(self.name, "wb") as fifo:
            fifo.write(self.data)


def fifo(name):
    os.mkfifo(path(name), 0o600)
    return path(name)


def full_disk():
    """A 64 KiB tmpfs holding an earlier file, or None with the reason it cannot be had."""
    folder = path("small")
    os.makedirs(folder, exist_ok=True)
    if os.path.ismount(folder):
        with open(os.path.join(folder, "out.txt"), "wb") as file:
            file.write(b"the earlier file")
        return folder, None
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder],
                             capture_output=True, text=True)
    if mounted.returncode != 0:
        return None, f"no tmpfs can be mounted here ({mounted.stderr.strip()})"
    with open(os.path.join(folder, "out.txt"), "wb") as file:
        file.write(b"the earlier file")
    return folder, None


# Each case: its name, what it sets up (giving the options and standard input, or a reason to
# skip), the status expected, words the error must hold, and what must hold afterwards.
def case_standard_output_dash():
    return ["-e", "-k", key_file, "-o", "-", path("plain.txt")], b"", None


def case_device():
    if not root:
        return None, None, "no device can be made here (mknod needs root)"
    os.mknod(path("mynull"), 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    return ["-d", "-k", key_file, "-o", path("mynull"), path("cypher.txt")], b"", None


def case_fifo():
    reader = FifoReader(fifo("out.fifo"))
    reader.start()
    globals()["fifo_reader"] = reader
    return ["-d", "-k", key_file, "-o", path("out.fifo"), path("cypher.txt")], b"", None


def case_dev_stdout():
    return ["-e", "-k", key_file, "-o", "/dev/stdout", path("plain.txt")], b"", None


def case_key_file():
    return ["-e", "-k", key_file, "-o", key_file, path("plain.txt")], b"", None


def case_key_file_through_link():
    os.symlink(key_file, path("key.link"))
    return ["-e", "-k", key_file, "-o", path("key.link"), path("plain.txt")], b"", None


def case_in_place_plaintext():
    write("in-place.txt", cyphertext, 0o644)
    return ["-d", "-k", key_file, "-o", path("in-place.txt"), path("in-place.txt")], b"", None


def case_in_place_cyphertext():
    write("in-place.txt", PLAIN, 0o644)
    return ["-e", "-k", key_file, "-o", path("in-place.txt"), path("in-place.txt")], b"", None


def case_folder():
    os.makedirs(path("a folder"), exist_ok=True)
    return ["-e", "-k", key_file, "-o", path("a folder"), path("plain.txt")], b"", None


def case_full_disk():
    folder, why = full_disk()
    if not folder:
        return None, None, why
    big = os.urandom(150_000).hex().encode()
    write("big.txt", big)
    return ["-e", "-k", key_file, "-o", os.path.join(folder, "out.txt"), path("big.txt")], b"", None


def case_key_from_fifo():
    FifoWriter(fifo("key.fifo"), KEY).start()
    return ["-e", "-k", path("key.fifo"), path("plain.txt")], b"", None


def case_key_from_standard_input():
    return ["-e", "-k", "/dev/stdin", path("plain.txt")], KEY, None


def case_key_too_large():
    write("large.key", b"k" * (16 * 1024 * 1024 + 1))
    return ["-e", "-k", path("large.key"), path("plain.txt")], b"", None


def case_key_sparse():
    with open(path("sparse.key"), "wb") as file:
        file.truncate(50 * 1024 ** 3)
    return ["-e", "-k", path("sparse.key"), path("plain.txt")], b"", None


def plain_cases():
    return ["-e", "-k", key_file, path("plain.txt")], b"", None


def from_standard_input():
    return ["-e", "-k", key_file], PLAIN, None


expected_cyphertext = cyphertext
cases = [
    # name, set-up, shell redirection, status, words on standard error, check afterwards
    ("-o - is standard output", case_standard_output_dash, "", 0, "",
     lambda out: out == expected_cyphertext),
    ("-o a character device: written into, still a device", case_device, "", 0, "",
     lambda out: out == b"" and kind(path("mynull")) == "device"),
    ("-o a FIFO: its reader gets the plaintext, still a FIFO", case_fifo, "", 0, "",
     lambda out: (fifo_reader.join(10), fifo_reader.data)[1] == PLAIN + b"\n"
     and kind(path("out.fifo")) == "fifo"),
    ("-o /dev/stdout is standard output", case_dev_stdout, "", 0, "",
     lambda out: out == expected_cyphertext),
    ("-o the key file is refused", case_key_file, "", 1, "is the key file",
     lambda out: out == b"" and read(key_file) == KEY),
    ("-o a link to the key file is refused", case_key_file_through_link, "", 1, "is the key file",
     lambda out: out == b"" and read(key_file) == KEY and kind(path("key.link")) == "link"),
    ("-o INPUT in place: a plaintext over a file others could read is the owner's alone",
     case_in_place_plaintext, "", 0, "readable by its owner alone",
     lambda out: read(path("in-place.txt")) == PLAIN + b"\n"
     and not others_may_read(path("in-place.txt"))),
    ("-o INPUT in place: a cyphertext keeps the file's permissions", case_in_place_cyphertext, "",
     0, "", lambda out: read(path("in-place.txt")) == expected_cyphertext
     and os.stat(path("in-place.txt")).st_mode & 0o777 == 0o644),
    ("-o a folder is refused", case_folder, "", 1, "it is a folder",
     lambda out: out == b"" and os.listdir(path("a folder")) == []),
    ("-o on a full disk: said so, the earlier file whole", case_full_disk, "", 1,
     "no space left on the device",
     lambda out: read(path("small/out.txt")) == b"the earlier file"
     and os.listdir(path("small")) == ["out.txt"]),
    ("standard output closed: refused, not written into /dev/null", plain_cases, ">&-", 1,
     "cannot write standard output: it was closed when the program started", None),
    ("standard input closed: refused", from_standard_input, "<&-", 1,
     "cannot read standard input: it was closed when the program started",
     lambda out: out == b""),
    ("standard error closed: the result still written", plain_cases, "2>&-", 0, "",
     lambda out: out == expected_cyphertext),
    ("a key from a FIFO is read whole", case_key_from_fifo, "", 0, "",
     lambda out: out == expected_cyphertext),
    ("a key from /dev/stdin (a pipe) is read whole", case_key_from_standard_input, "", 0, "",
     lambda out: out == expected_cyphertext),
    ("a key file past 16 MiB is refused", case_key_too_large, "", 2, "larger than 16 MiB",
     lambda out: out == b""),
    ("a sparse key file of 50 GiB is refused, not held", case_key_sparse, "", 2,
     "larger than 16 MiB", lambda out: out == b""),
]

for name, set_up, redirect, expected_status, words, afterwards in cases:
    options, stdin, skipped = set_up()
    if skipped:
        print(f"SKIP: {name}: {skipped}")
        continue
    status, out, err = run(*options, stdin=stdin, shell_redirect=redirect)
    check(status == expected_status, f"{name}: status {expected_status}, not {status} ({err})")
    check(words in err, f"{name}: says {words!r} ({err})")
    check(afterwards is None or afterwards(out), f"{name}: what is left afterwards ({out[:80]!r}, {err})")
    if expected_status != 0:
        check(out == b"", f"{name}: nothing on standard output")

# The same full disk in another language: the reason is translated with the rest.
folder, why = full_disk()
if folder:
    german = dict(environment, LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8", LANGUAGE="")
    status, out, err = run("-e", "-k", key_file, "-o", os.path.join(folder, "out.txt"),
                           path("big.txt"), env=german)
    check(status == 1 and "kein Platz mehr" in err, f"a full disk in German ({err})")
else:
    print(f"SKIP: a full disk in German: {why}")

if os.path.ismount(path("small")):
    subprocess.run(["umount", "-l", path("small")], capture_output=True)
shutil.rmtree(work, ignore_errors=True)
print(f"{len(failures)} failure(s)")
sys.exit(1 if failures else 0)
