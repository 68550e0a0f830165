// The least Windows program with a window system: it imports user32 alone. Under wine its
// start already loads some DLLs from the program's folder (wine's user32 imports version.dll
// and loads uxtheme.dll while it starts, where Windows' own takes them from System32); what
// it loads there is not the program's doing.
#include <windows.h>

int main() {
    return GetSystemMetrics(SM_CXSCREEN) > 0 ? 0 : 1;
}
