# Authenticode signatures for the Windows programs (after each one's link, so that the
# installer and the zip carry them signed) and for the installer (after NSIS has made it, in
# CMakeLists.txt beside this file), when a certificate is given. Included once, before the
# programs are made; each program's folder asks for its signature with veldramo_sign(target):
#   -DVELDRAMO_SIGN_CERT=cert.pem -DVELDRAMO_SIGN_KEY=key.pem [-DVELDRAMO_SIGN_PASSWORD_FILE=...]
function(veldramo_sign target)
    if(NOT VELDRAMO_SIGNING)
        return()
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DOSSLSIGNCODE=${VELDRAMO_OSSLSIGNCODE}
            -DCERT=${VELDRAMO_SIGN_CERT} -DKEY=${VELDRAMO_SIGN_KEY}
            -DPASSWORD_FILE=${VELDRAMO_SIGN_PASSWORD_FILE} -DFILE=$<TARGET_FILE:${target}>
            -P ${PROJECT_SOURCE_DIR}/share/windows/sign.cmake
        COMMENT "Signing $<TARGET_FILE_NAME:${target}>" VERBATIM)
endfunction()

set(VELDRAMO_SIGNING OFF)
set(VELDRAMO_SIGN_CERT "" CACHE FILEPATH "Authenticode certificate (PEM) that signs the Windows program")
set(VELDRAMO_SIGN_KEY "" CACHE FILEPATH "Private key (PEM) of VELDRAMO_SIGN_CERT")
set(VELDRAMO_SIGN_PASSWORD_FILE "" CACHE FILEPATH "File holding the password of VELDRAMO_SIGN_KEY, if it has one")

if(NOT VELDRAMO_SIGN_CERT AND NOT VELDRAMO_SIGN_KEY)
    message(STATUS "Not signing the Windows program or installer: no VELDRAMO_SIGN_CERT given")
    return()
endif()
foreach(file VELDRAMO_SIGN_CERT VELDRAMO_SIGN_KEY VELDRAMO_SIGN_PASSWORD_FILE)
    if(${file} AND NOT EXISTS "${${file}}")
        message(FATAL_ERROR "${file} names ${${file}}, which does not exist")
    endif()
endforeach()
if(NOT VELDRAMO_SIGN_CERT OR NOT VELDRAMO_SIGN_KEY)
    message(FATAL_ERROR "Signing needs both VELDRAMO_SIGN_CERT and VELDRAMO_SIGN_KEY")
endif()
find_program(VELDRAMO_OSSLSIGNCODE osslsigncode REQUIRED)
# What the test of the signatures trusts: the certificate itself when it is self-signed, as
# the throwaway one of scripts/windows.sh is; the issuing CA's certificate for a real one.
set(VELDRAMO_SIGN_CA "${VELDRAMO_SIGN_CERT}" CACHE FILEPATH "CA certificate (PEM) that the signature test trusts")
set_property(GLOBAL PROPERTY VELDRAMO_SIGN_CA ${VELDRAMO_SIGN_CA})
set(VELDRAMO_SIGNING ON)
