#!/usr/bin/env python3
"""Each script's deps.sh steps install what that script needs, whatever ran before it.

For every script under scripts/ that builds something, the packages of the deps.sh steps it
calls (with what they depend on) must hold:
  - every file that its configure finds: what the project's CMake files look for with
    find_program, find_path, find_library and find_package, the compilers and make, and the
    PyICU that the text rules' table is made with, each found in a scratch build configured
    with the script's own options;
  - every program the script itself runs.
Each file is traced to its Debian package with dpkg -S; packages every Debian system has
(Essential or of required priority) need not be listed. Windows' configure needs the static Qt
that windows.sh builds first, so of windows.sh only the programs it runs are checked.

Usage: depsCover.py --source DIR [--work DIR]
"""

import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

parser = argparse.ArgumentParser()
parser.add_argument("--source", required=True)
parser.add_argument("--work")
arguments = parser.parse_args()
source = os.path.abspath(arguments.source)
scripts = os.path.join(source, "scripts")

# The environment web.sh gives emscripten, for configuring as it does.
emscripten_environment = dict(os.environ, EM_NODE_JS="/usr/bin/node",
                              NODE_PATH="/usr/share/nodejs",
                              EM_CONFIG=os.environ.get("EM_CONFIG", "/usr/share/emscripten/.emscripten"))
# Module-mode packages keep what they found under names of their own.
module_results = {"X11": ["X11_X11_LIB", "X11_X11_INCLUDE_PATH"], "Python3": ["_Python3_EXECUTABLE"]}
# A folder that find_path found is checked through the file it was looked for by.
headers = {"X11_X11_INCLUDE_PATH": "X11/Xlib.h"}
shell_words = {"if", "then", "else", "elif", "fi", "while", "do", "done", "for", "in", "case",
               "esac", "!", "{", "}", "[", "[[", "]]", "cd", "echo", "export", "set", "local",
               "return", "exit", "test", "read", "source", ".", "true", "false", "printf", "wait",
               "trap", "shift", "exec", "env", "command", "unset", "declare", "eval", "time"}

failures = []


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def step_packages(step):
    """The packages that `deps.sh step` installs, from its own table."""
    done = run(["bash", "-c", 'eval "$(sed -n "/^packagesFor()/,/^}/p" "$1")"; packagesFor "$2"',
                "bash", os.path.join(scripts, "deps.sh"), step])
    if done.returncode != 0:
        sys.exit(f"deps.sh has no step {step}")
    return done.stdout.split()


closures = {}


def closure(packages):
    """The packages and everything they depend on, as apt would install them."""
    key = tuple(sorted(packages))
    if key not in closures:
        done = run(["apt-cache", "depends", "--recurse", "--no-recommends", "--no-suggests",
                    "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances", *packages])
        names = set(packages)
        for line in done.stdout.splitlines():
            word = line.split(":", 1)[-1].strip().strip("<>").split(":")[0]
            if word:
                names.add(word)
        closures[key] = names
    return closures[key]


owners = {}


def owner(path):
    """The package that holds path, through links that the alternatives system makes."""
    real = os.path.realpath(path)
    # Debian 12 merges /bin into /usr/bin, but dpkg knows the files by their old names.
    merged = [re.sub(r"^/usr/(bin|sbin|lib|lib64)/", r"/\1/", name) for name in (path, real)]
    for candidate in (path, real, *merged):
        if candidate in owners:
            return owners[candidate]
        done = run(["dpkg", "-S", candidate])
        if done.returncode == 0:
            package = done.stdout.split(":", 1)[0].split(",")[0].strip()
            owners[candidate] = package
            return package
    return None


def everywhere(package):
    done = run(["dpkg-query", "-W", "-f=${Essential} ${Priority}", package])
    return done.stdout.startswith("yes") or done.stdout.endswith("required")


def require(script, what, path, installed):
    # A program of the machine's own outside the system's folders (a pyenv Python, say) comes
    # from no package; a fresh Debian machine finds the system's one in its place.
    if not re.match(r"^/(usr|bin|sbin|lib|lib64|etc|opt)/", path):
        return
    package = owner(path)
    if package is None:
        failures.append(f"{script}: {what} ({path}) belongs to no package")
    elif package not in installed and not everywhere(package):
        failures.append(f"{script}: {what} needs {package} ({path}), which its deps.sh steps "
                        "do not install")


def logical_lines(text):
    """The script's commands, continuation lines joined and comments dropped."""
    joined = re.sub(r"\\\n", " ", text)
    for line in joined.splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            yield line


def programs_run(text):
    """The programs a script starts by name: the first word of each command."""
    found = set()
    for line in logical_lines(text):
        for segment in re.split(r"\|\||&&|[|;()]|\$\(|\bthen\b|\bdo\b|\belse\b", line):
            words = segment.split()
            while words and (re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", words[0]) or words[0] in shell_words):
                words = words[1:]
            if not words:
                continue
            word = words[0].strip("\"'")
            # A program named by its path is checked too; one of the tree's (build/...) not.
            if not word or "$" in word or ("/" in word and not word.startswith("/")) or \
                    word.endswith(")") or word.startswith("-"):
                continue
            found.add(word)
    return found


def finds():
    """What the project's CMake files look for: cache variables of what each find found."""
    variables = set()
    for folder, _, files in os.walk(source):
        if "/build" in folder or "/.git" in folder:
            continue
        for name in files:
            if name != "CMakeLists.txt" and not name.endswith(".cmake"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as cmake:
                text = cmake.read()
            for call, body in re.findall(r"\b(find_program|find_path|find_library|find_package)"
                                         r"\(([^)]*)\)", text):
                words = body.split()
                if call != "find_package":
                    if "NO_CACHE" not in words:
                        variables.add(words[0])
                    if call == "find_path":
                        headers[words[0]] = words[2] if words[1] == "NAMES" else words[1]
                    continue
                package = words[0]
                variables.update(module_results.get(package, [f"{package}_DIR"]))
                if "COMPONENTS" in words:
                    for component in words[words.index("COMPONENTS") + 1:]:
                        if component.isupper():
                            break
                        variables.add(f"{package}{component}_DIR")
    return variables | {"CMAKE_CXX_COMPILER", "CMAKE_MAKE_PROGRAM"}


def configures(text):
    """The script's configure commands: (whether through emcmake, the -D options)."""
    for line in logical_lines(text):
        if not re.match(r"^(emcmake )?cmake -S", line):
            continue
        words = shlex.split(line.split(">")[0])
        yield words[0] == "emcmake", [word for word in words if word.startswith("-D")]


def cache_of(build):
    entries = {}
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            match = re.match(r"^([^#/][^:=]*):[A-Z]+=(.*)$", line.rstrip("\n"))
            if match:
                entries[match.group(1)] = match.group(2)
    return entries


work = arguments.work or tempfile.mkdtemp(prefix="veldramo-deps-")
os.makedirs(work, exist_ok=True)
looked_for = finds()
checked = 0
for name in sorted(os.listdir(scripts)):
    if not name.endswith(".sh") or name == "deps.sh":
        continue
    with open(os.path.join(scripts, name), encoding="utf-8") as script:
        text = script.read()
    steps = re.findall(r"deps\.sh\s+([a-z]+)", text)
    configure_list = list(configures(text))
    if not configure_list and not steps:
        continue
    if not steps:
        failures.append(f"{name} builds but calls no deps.sh step")
        continue
    installed = closure([package for step in steps for package in step_packages(step)])

    for program in sorted(programs_run(text)):
        path = program if program.startswith("/") else shutil.which(program)
        if path:
            require(name, f"runs {program}", path, installed)
            checked += 1

    if name == "windows.sh":
        continue
    for index, (through_emcmake, options) in enumerate(configure_list):
        build = os.path.join(work, f"{name}-{index}")
        shutil.rmtree(build, ignore_errors=True)
        command = ["cmake", "-S", source, "-B", build, *options]
        environment = os.environ
        if through_emcmake:
            command = ["emcmake", *command]
            environment = emscripten_environment
        done = run(command, env=environment)
        if done.returncode != 0:
            failures.append(f"{name}: configure {index} failed here:\n{done.stdout[-2000:]}{done.stderr[-2000:]}")
            continue
        cache = cache_of(build)
        for variable in sorted(looked_for):
            value = cache.get(variable, "")
            if variable in headers:
                value = os.path.join(value, headers[variable])
            if value and os.path.exists(value):
                require(name, f"its configure's {variable}", value, installed)
                checked += 1
        # The text rules' table is made with PyICU, imported by the Python the configure chose.
        chosen = re.search(r"Plain forms from .* with (\S+)", done.stdout)
        if chosen:
            icu = run([chosen.group(1), "-c", "import icu; print(icu.__file__)"])
            require(name, "PyICU for the table of plain forms", icu.stdout.strip(), installed)
            checked += 1
        shutil.rmtree(build, ignore_errors=True)

if not arguments.work:
    shutil.rmtree(work, ignore_errors=True)
if checked == 0:
    failures.append("nothing was checked: no script found with a deps.sh step")
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if failures:
    sys.exit(1)
print(f"every script's deps.sh steps install what it needs ({checked} needs checked)")
