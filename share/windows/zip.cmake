# A CPack post-build script: the zip as strip-nondeterminism leaves it, its members in the
# order of their names, each with SOURCE_DATE_EPOCH for its time (the oldest time a zip holds
# when it is not set) and the same attributes, whatever the clock, the umask or the order the
# folder was read in. The zip keeps a member's time as a local date, read here in UTC.
foreach(package ${CPACK_PACKAGE_FILES})
    if(NOT package MATCHES "\\.zip$")
        continue()
    endif()
    set(time)
    if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
        set(time -T "$ENV{SOURCE_DATE_EPOCH}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
            "${CPACK_VELDRAMO_STRIP_NONDETERMINISM}" -t zip ${time} "${package}"
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "normalising ${package} failed:\n${output}")
    endif()
    message(STATUS "Normalised ${package}")
endforeach()
