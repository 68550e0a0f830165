// A DLL planted beside a program under the name of one that Windows would otherwise load
// from System32. It leaves a marker beside itself for each thing that happens to it:
//   NAME.loaded    it was loaded into the process at all;
//   NAME.imported  the program's own import table names it, so the loader bound the
//                  program's imports of that name to this copy;
//   NAME.called    one of its functions was called.
// Every function the real DLL exports is exported here too (the build writes the list from
// mingw-w64's import library), all of them plantedStub, so that a program that imports it
// starts as it would with the real one.
#include <windows.h>

namespace {

HINSTANCE self = nullptr;

void mark(const wchar_t* what) {
    wchar_t path[MAX_PATH + 16];
    const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    lstrcatW(path, what);
    HANDLE marker =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker != INVALID_HANDLE_VALUE)
        CloseHandle(marker);
}

// Whether the program's ordinary import table names this DLL. Its delay-load table does not
// count: the delay-load helper loads by LoadLibrary, after the program has limited the search.
bool programImportsSelf() {
    wchar_t ownPath[MAX_PATH];
    const DWORD length = GetModuleFileNameW(self, ownPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    const wchar_t* ownName = ownPath;
    for (const wchar_t* at = ownPath; *at != L'\0'; ++at)
        if (*at == L'\\' || *at == L'/')
            ownName = at + 1;

    const auto* base = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return false;
    for (const auto* entry =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         entry->Name != 0; ++entry) {
        const char* name = reinterpret_cast<const char*>(base + entry->Name);
        wchar_t wideName[MAX_PATH];
        if (MultiByteToWideChar(CP_ACP, 0, name, -1, wideName, MAX_PATH) > 0 &&
            lstrcmpiW(wideName, ownName) == 0)
            return true;
    }
    return false;
}

} // namespace

extern "C" int plantedStub() {
    mark(L".called");
    return 0;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        self = instance;
        mark(L".loaded");
        if (programImportsSelf())
            mark(L".imported");
    }
    return TRUE;
}
