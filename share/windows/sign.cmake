# Run as `cmake -P`: signs Windows programs with Authenticode through osslsigncode, SHA-256,
# with no time stamp (the build has no network; the signature then holds while the
# certificate does). The key's password, if any, is read from a file by osslsigncode itself,
# so that it never appears on a command line. The signing time is SOURCE_DATE_EPOCH when it
# is set, so that one key signs the same bytes the same way on any day.
#   -DFILE=...           one program to sign, in place (after the link), with
#   -DOSSLSIGNCODE= -DCERT= -DKEY= [-DPASSWORD_FILE=]
# or, as a CPack post-build script, every .exe among CPACK_PACKAGE_FILES (the installer),
# with the same settings as CPACK_VELDRAMO_SIGN_*.
if(DEFINED CPACK_PACKAGE_FILES)
    set(OSSLSIGNCODE "${CPACK_VELDRAMO_OSSLSIGNCODE}")
    set(CERT "${CPACK_VELDRAMO_SIGN_CERT}")
    set(KEY "${CPACK_VELDRAMO_SIGN_KEY}")
    set(PASSWORD_FILE "${CPACK_VELDRAMO_SIGN_PASSWORD_FILE}")
    set(files)
    foreach(package ${CPACK_PACKAGE_FILES})
        if(package MATCHES "\\.exe$")
            list(APPEND files ${package})
        endif()
    endforeach()
else()
    set(files "${FILE}")
endif()

set(password)
if(PASSWORD_FILE)
    set(password -readpass "${PASSWORD_FILE}")
endif()
set(signingTime)
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(signingTime -time "$ENV{SOURCE_DATE_EPOCH}")
endif()
foreach(file ${files})
    # osslsigncode writes a new file; the old one is replaced only by a complete signed one.
    file(REMOVE "${file}.signed")
    execute_process(COMMAND "${OSSLSIGNCODE}" sign -certs "${CERT}" -key "${KEY}" ${password}
            ${signingTime} -h sha256 -n Veldramo -in "${file}" -out "${file}.signed"
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        file(REMOVE "${file}.signed")
        message(FATAL_ERROR "signing ${file} failed:\n${output}")
    endif()
    file(RENAME "${file}.signed" "${file}")
    message(STATUS "Signed ${file}")
endforeach()
