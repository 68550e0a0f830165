#pragma once
// Closes the process to other programs of the same user before anything secret exists in it.

// On Linux: no core file and no dumping, so that neither a crash nor a debugger, gcore or a
// read of /proc/PID/mem by the same user gets at its memory (root still can). On Windows: DLLs
// from Windows' own folder only, and a process DACL that lets other processes of the user do
// no more than see it, wait for it and end it (administrators can still take ownership).
// Returns false when a step failed; the program runs on either way.
bool closeProcess();
