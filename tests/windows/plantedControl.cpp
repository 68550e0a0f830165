// Imports version.dll and uxtheme.dll the ordinary way, as the program did before it
// delay-loaded them: beside the planted copies it must load them, or the test of the planted
// DLLs could not fail.
#include <windows.h>

#include <uxtheme.h>

int main() {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(L"kernel32.dll", &handle);
    return size > 0 && IsThemeActive() ? 0 : 1;
}
