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

find_program(VELDRAMO_DLLTOOL NAMES x86_64-w64-mingw32-dlltool REQUIRED)
set(delayDir ${CMAKE_CURRENT_BINARY_DIR}/delayload)
set(delayLibraries)
foreach(dll ${VELDRAMO_DELAY_LOADED_DLLS})
    find_library(VELDRAMO_IMPORT_${dll} ${dll} NO_CACHE REQUIRED)
    set(library ${delayDir}/lib${dll}.a)
    add_custom_command(OUTPUT ${library}
        COMMAND ${CMAKE_COMMAND} -DMODE=delay -DNM=${CMAKE_NM} -DDLLTOOL=${VELDRAMO_DLLTOOL}
            -DIMPORT_LIBRARY=${VELDRAMO_IMPORT_${dll}} -DDLL=${dll}.dll -DOUTPUT=${library}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/importLibrary.cmake
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/importLibrary.cmake ${VELDRAMO_IMPORT_${dll}}
        COMMENT "Making a delay-loading import library for ${dll}.dll" VERBATIM)
    list(APPEND delayLibraries ${library})
endforeach()
add_custom_target(veldramo_delay_libraries DEPENDS ${delayLibraries})
add_dependencies(veldramo veldramo_delay_libraries)
target_link_directories(veldramo BEFORE PRIVATE ${delayDir})
set_property(TARGET veldramo APPEND PROPERTY LINK_DEPENDS ${delayLibraries})
# Which import library each name was taken from, for the test that checks it.
target_link_options(veldramo PRIVATE -Wl,-Map=$<TARGET_FILE_DIR:veldramo>/veldramo.map)
