# For the tests that start display servers, buses or cupsd, or that drive other programs (Orca,
# LibreOffice): each runs through in_namespaces, in namespaces of its own, so that several can
# run at once without meeting.
# Where this machine gives no namespaces, the build says so (--serial): those tests then run one
# at a time, and unisolated. The choice is written down for scripts/test to show and check.
set(in_namespaces ${CMAKE_CURRENT_LIST_DIR}/in_namespaces)
execute_process(COMMAND ${in_namespaces} --check RESULT_VARIABLE namespaces_status
                OUTPUT_VARIABLE namespaces_reason ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(namespaces_status EQUAL 0)
    file(WRITE ${CMAKE_BINARY_DIR}/sessions-isolation "namespaces\n")
else()
    list(APPEND in_namespaces --serial)
    file(WRITE ${CMAKE_BINARY_DIR}/sessions-isolation "serial: ${namespaces_reason}\n")
endif()

# corvantis_sessions(TEST...): tests that hear, type or print as a user does, and so want cores
# that no compiler or CPU-heavy test loads (Orca can take a caret move under load for one
# without a key). They carry the label "sessions", which scripts/test runs as a group of its own
# after the other tests. Where this machine gives no namespaces, they run one at a time.
function(corvantis_sessions)
    set_tests_properties(${ARGN} PROPERTIES LABELS sessions)
    if(NOT namespaces_status EQUAL 0)
        set_tests_properties(${ARGN} PROPERTIES RUN_SERIAL TRUE)
    endif()
endfunction()
