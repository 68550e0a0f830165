# Run as `cmake -P`: makes, from one of mingw-w64's import libraries, either
#   MODE=delay    an import library for the same functions that delay-loads the DLL, or
#   MODE=planted  a module definition for a test DLL that exports every one of those names;
# both from the functions the library names, so that they follow mingw-w64's own list.
#   NM, DLLTOOL        the cross binutils
#   IMPORT_LIBRARY     mingw-w64's library, e.g. .../libversion.a
#   DLL                the DLL it imports from, e.g. version.dll
#   OUTPUT             the library (delay) or the .def file (planted) to write
foreach(variable NM IMPORT_LIBRARY DLL OUTPUT MODE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "importLibrary.cmake needs -D${variable}=...")
    endif()
endforeach()

# A function has its thunk (T) beside its import pointer (__imp_); a variable the DLL exports
# has the pointer alone and cannot be delay-loaded, so it stays out and the link says so if
# anything needs it.
execute_process(COMMAND ${NM} -g --defined-only ${IMPORT_LIBRARY}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[0-9a-fA-F]+ T [A-Za-z_][A-Za-z0-9_@]*" thunks "${symbols}")
set(names)
foreach(thunk ${thunks})
    string(REGEX REPLACE "^[0-9a-fA-F]+ T " "" name "${thunk}")
    list(APPEND names ${name})
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
if(NOT names)
    message(FATAL_ERROR "no functions in ${IMPORT_LIBRARY}")
endif()

set(definition "LIBRARY \"${DLL}\"\nEXPORTS\n")
foreach(name ${names})
    if(MODE STREQUAL "planted")
        string(APPEND definition "    ${name}=plantedStub\n")
    else()
        string(APPEND definition "    ${name}\n")
    endif()
endforeach()

if(MODE STREQUAL "planted")
    file(WRITE ${OUTPUT} "${definition}")
elseif(MODE STREQUAL "delay")
    if(NOT DEFINED DLLTOOL)
        message(FATAL_ERROR "importLibrary.cmake needs -DDLLTOOL=... for MODE=delay")
    endif()
    file(WRITE ${OUTPUT}.def "${definition}")
    execute_process(COMMAND ${DLLTOOL} --input-def ${OUTPUT}.def --dllname ${DLL}
            --output-delaylib ${OUTPUT}
        COMMAND_ERROR_IS_FATAL ANY)
else()
    message(FATAL_ERROR "MODE is delay or planted, not ${MODE}")
endif()
