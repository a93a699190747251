# For the tests that start display servers, buses or cupsd, or that drive other programs (Orca,
# LibreOffice): each runs through in_namespaces, in namespaces of its own, so that several can
# run at once without meeting.
set(in_namespaces ${CMAKE_CURRENT_LIST_DIR}/in_namespaces)
execute_process(COMMAND ${in_namespaces} --check RESULT_VARIABLE namespaces_status
                OUTPUT_QUIET ERROR_QUIET)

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
