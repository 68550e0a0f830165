// Lists the formats on the Windows clipboard as a clipboard manager, Windows' clipboard history
// or its cloud clipboard sees them: one line each, a registered format by its name, a standard
// one as #NUMBER. Waits a while for a clipboard that another program holds open.
#include <windows.h>

#include <cstdio>

int main() {
    bool opened = false;
    for (int attempt = 0; attempt < 50 && !(opened = OpenClipboard(nullptr) != 0); ++attempt)
        Sleep(100);
    if (!opened) {
        std::fprintf(stderr, "the clipboard could not be opened\n");
        return 1;
    }
    UINT format = 0;
    while ((format = EnumClipboardFormats(format)) != 0) {
        char name[256];
        if (GetClipboardFormatNameA(format, name, sizeof name) > 0)
            std::printf("%s\n", name);
        else
            std::printf("#%u\n", format);
    }
    CloseClipboard();
    return 0;
}
