# The delay-loading import libraries that veldramo_windows_program links each program with
# (program.cmake says why and which).
find_program(VELDRAMO_DLLTOOL NAMES x86_64-w64-mingw32-dlltool REQUIRED)
foreach(dll ${VELDRAMO_DELAY_LOADED_DLLS})
    find_library(VELDRAMO_IMPORT_${dll} ${dll} NO_CACHE REQUIRED)
    set(library ${VELDRAMO_DELAY_DIR}/lib${dll}.a)
    add_custom_command(OUTPUT ${library}
        COMMAND ${CMAKE_COMMAND} -DMODE=delay -DNM=${CMAKE_NM} -DDLLTOOL=${VELDRAMO_DLLTOOL}
            -DIMPORT_LIBRARY=${VELDRAMO_IMPORT_${dll}} -DDLL=${dll}.dll -DOUTPUT=${library}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/importLibrary.cmake
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/importLibrary.cmake ${VELDRAMO_IMPORT_${dll}}
        COMMENT "Making a delay-loading import library for ${dll}.dll" VERBATIM)
endforeach()
add_custom_target(veldramo_delay_libraries DEPENDS ${VELDRAMO_DELAY_LIBRARIES})
