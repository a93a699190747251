# The four-part versions that Windows reads, made from project versions of every length:
#   cmake -DMODULE=packaging/windows/windows_version.cmake -P windows_version_test.cmake
# A version Windows cannot hold stops the configure; the script runs itself on each such
# version (with VERSION set) and expects it to fail.
include(${MODULE})
if(DEFINED VERSION)
    corvantis_windows_version("${VERSION}" dotted commas)
    return()
endif()

set(failures 0)
foreach(case IN ITEMS "1=1.0.0.0=1,0,0,0" "1.2=1.2.0.0=1,2,0,0" "1.2.3=1.2.3.0=1,2,3,0"
                      "1.0.0.2=1.0.0.2=1,0,0,2" "01.002.0.00=1.2.0.0=1,2,0,0"
                      "65535.0.10.65535=65535.0.10.65535=65535,0,10,65535")
    string(REPLACE "=" ";" case "${case}")
    list(GET case 0 version)
    list(GET case 1 expected_dotted)
    list(GET case 2 expected_commas)
    corvantis_windows_version("${version}" dotted commas)
    if(NOT dotted STREQUAL expected_dotted OR NOT commas STREQUAL expected_commas)
        message(SEND_ERROR "${version}: ${dotted} and ${commas}, not ${expected_dotted} and ${expected_commas}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
foreach(version IN ITEMS "1.65536" "100000" "0000065536" "1.2.3.4.5" "1.2-beta" "" "1..2")
    execute_process(COMMAND ${CMAKE_COMMAND} -DMODULE=${MODULE} -DVERSION=${version}
                            -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(NOT failed)
        message(SEND_ERROR "'${version}' was taken for a Windows version")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} versions made wrongly")
endif()
message(STATUS "Every version made as Windows reads it")
