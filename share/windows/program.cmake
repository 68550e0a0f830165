# What each Windows program is given in its own folder's CMakeLists.txt, which calls
# veldramo_windows_program(target description) for it: the icon and version information inside
# it, a stripped link, the delay-loaded DLLs (below), and its signature (signing.cmake). Included
# once, before the programs are made; share/windows/CMakeLists.txt makes the icon and the import
# libraries that these name.
include(${CMAKE_CURRENT_LIST_DIR}/signing.cmake)

# Every DLL that veldramo.exe imports and that is not one of Windows' KnownDLLs is
# delay-loaded. The loader resolves an ordinary import before main runs, searching the
# program's own folder first, so a version.dll left beside a veldramo.exe in a Downloads
# folder would be loaded and run; SetDefaultDllDirectories in main comes too late for it.
# Delay-loaded, each DLL is loaded on its first call, by LoadLibrary, after processGuard has
# limited the search to System32. Windows loads the KnownDLLs from System32 whatever the
# folder holds, and the api-ms-win-* names are API sets the loader maps itself, so both
# stay ordinary imports. (This binutils has no --dependent-load-flag for the exe itself.)
#
# mingw-w64's import libraries are linked by name (-luxtheme), so libraries of the same name
# in a folder searched first take their place, for Qt's static libraries as for the program.

# Windows 10's KnownDLLs (HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs)
# among what the program imports; Qt 6 runs on nothing older.
set(VELDRAMO_KNOWN_DLLS
    advapi32 comdlg32 gdi32 imm32 kernel32 msvcrt ole32 oleaut32 shcore shell32 shlwapi
    user32 ws2_32)
# What Qt and the program import beside them; the test of the imports fails on any other.
set(VELDRAMO_DELAY_LOADED_DLLS
    authz d3d11 d3d9 dwmapi dwrite dxgi netapi32 userenv uxtheme version winmm wtsapi32)
# For the tests, in another folder of the build.
set_property(GLOBAL PROPERTY VELDRAMO_KNOWN_DLLS ${VELDRAMO_KNOWN_DLLS})
set_property(GLOBAL PROPERTY VELDRAMO_DELAY_LOADED_DLLS ${VELDRAMO_DELAY_LOADED_DLLS})


# Where share/windows/ makes the delay-loading import libraries (delayLoad.cmake) and the icon.
set(VELDRAMO_WINDOWS_BINARY_DIR ${PROJECT_BINARY_DIR}/share/windows)
set(VELDRAMO_DELAY_DIR ${VELDRAMO_WINDOWS_BINARY_DIR}/delayload)
set(VELDRAMO_DELAY_LIBRARIES)
foreach(dll ${VELDRAMO_DELAY_LOADED_DLLS})
    list(APPEND VELDRAMO_DELAY_LIBRARIES ${VELDRAMO_DELAY_DIR}/lib${dll}.a)
endforeach()
set(VELDRAMO_ICON ${VELDRAMO_WINDOWS_BINARY_DIR}/veldramo.ico)
string(REPLACE "." "," VELDRAMO_VERSION_COMMAS "${PROJECT_VERSION}.0")

# description: the program's name in its version details, which Explorer shows.
function(veldramo_windows_program target description)
    set(VELDRAMO_EXE_NAME ${target})
    set(VELDRAMO_EXE ${target}.exe)
    set(VELDRAMO_EXE_DESCRIPTION "${description}")
    configure_file(${PROJECT_SOURCE_DIR}/share/windows/icon.rc.in
        ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    add_dependencies(${target} veldramo_icon)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    # Stripped: nothing in the program needs its symbols at run time.
    target_link_options(${target} PRIVATE -s)
    # Its imports taken from the delay-loading libraries, which come first.
    add_dependencies(${target} veldramo_delay_libraries)
    target_link_directories(${target} BEFORE PRIVATE ${VELDRAMO_DELAY_DIR})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VELDRAMO_DELAY_LIBRARIES})
    veldramo_sign(${target})
endfunction()
