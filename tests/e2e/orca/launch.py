# Starts Debian's Orca for the test, on the test's own X server and bus, without touching any
# other Orca. Orca's launcher, /usr/bin/orca, looks for other Orcas by process name among all of
# the user's processes on the machine: started with --replace it kills every one of them, and
# started without it, it refuses to start while one runs. Two runs of the test, in two build
# trees or beside a user's own screen reader, thus kill each other's Orca, which falls silent
# in the middle of a step. Here Orca's own launcher runs with the search for other Orcas
# finding none, and under a process name that theirs do not look for.
# Usage: launch.py ORCA-ARGUMENTS...
import importlib.machinery
import importlib.util
import sys

LAUNCHER = "/usr/bin/orca"
loader = importlib.machinery.SourceFileLoader("orca_launcher", LAUNCHER)
found = importlib.util.spec_from_loader(loader.name, loader)
launcher = importlib.util.module_from_spec(found)
loader.exec_module(launcher)

setProcessName = launcher.setProcessName
launcher.setProcessName = lambda name: setProcessName("orca-e2e")
launcher.otherOrcas = lambda: []
sys.argv[0] = LAUNCHER
sys.exit(launcher.main())
