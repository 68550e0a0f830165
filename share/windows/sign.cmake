# Run as `cmake -P`: signs Windows programs with Authenticode through osslsigncode, SHA-256,
# with no time stamp (the build has no network; the signature then holds while the
# certificate does). The key's password, if any, is read from a file by osslsigncode itself,
# so that it never appears on a command line. The signing time is SOURCE_DATE_EPOCH when it
# is set, so that one key signs the same bytes the same way on any day.
#   -DFILE=...           one program to sign, in place (after the link), with
#   -DOSSLSIGNCODE= -DCERT= -DKEY= [-DPASSWORD_FILE=]
# or, as a CPack post-build script, every .exe among CPACK_PACKAGE_FILES (the installer),
# with the same settings as CPACK_VELDRAMO_SIGN_*.
# With VELDRAMO_SIGNATURES_FROM=DIR in the environment, a file is not signed here: the
# signature of the file of the same name in DIR (a release's) is attached to it instead, so that
# a rebuild of that release comes out byte for byte as the release itself when it is the same
# build; osslsigncode refuses a signature that does not match the file.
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
set(signaturesFrom "$ENV{VELDRAMO_SIGNATURES_FROM}")
foreach(file ${files})
    # osslsigncode writes a new file; the old one is replaced only by a complete signed one.
    file(REMOVE "${file}.signed" "${file}.signature")
    if(signaturesFrom)
        get_filename_component(name "${file}" NAME)
        set(signed "${signaturesFrom}/${name}")
        if(NOT EXISTS "${signed}")
            message(FATAL_ERROR "no ${name} in VELDRAMO_SIGNATURES_FROM (${signaturesFrom})")
        endif()
        execute_process(COMMAND "${OSSLSIGNCODE}" extract-signature -in "${signed}"
                -out "${file}.signature"
            OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
        if(result EQUAL 0)
            # attach-signature also fails, "Signature mismatch", when it cannot follow the
            # certificate to a CA it trusts (a self-signed one): what decides is that the
            # digest that the signature holds is the digest of this file.
            execute_process(COMMAND "${OSSLSIGNCODE}" attach-signature -sigin "${file}.signature"
                    -in "${file}" -out "${file}.signed"
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
            string(REGEX MATCH "Current message digest *: *([0-9A-F]+)" current "${output}")
            set(current "${CMAKE_MATCH_1}")
            string(REGEX MATCH "Calculated message digest *: *([0-9A-F]+)" calculated "${output}")
            set(calculated "${CMAKE_MATCH_1}")
            if(current STREQUAL "" OR NOT current STREQUAL calculated OR
                NOT EXISTS "${file}.signed")
                set(result 1)
                set(output "the signature of ${signed} is not one of this build's ${name}\n${output}")
            endif()
        endif()
        file(REMOVE "${file}.signature")
    else()
        execute_process(COMMAND "${OSSLSIGNCODE}" sign -certs "${CERT}" -key "${KEY}"
                ${password} ${signingTime} -h sha256 -n Veldramo -in "${file}"
                -out "${file}.signed"
            OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    endif()
    if(NOT result EQUAL 0)
        file(REMOVE "${file}.signed")
        message(FATAL_ERROR "signing ${file} failed:\n${output}")
    endif()
    file(RENAME "${file}.signed" "${file}")
    message(STATUS "Signed ${file}")
endforeach()
