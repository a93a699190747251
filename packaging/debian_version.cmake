# The Debian package's version: the upstream version with a Debian revision that names the
# release the package is built for, as Debian's own stable updates do (1.0.0.2-1~deb12u1,
# 1.0.0.2-1~deb13u1). Each release's package depends on that release's Qt; with the release in
# the version, the Debian 13 package is newer than the Debian 12 one, and apt replaces the one
# built against Qt 6.4 when a machine is upgraded to Debian 13. Both are newer than a package
# of the upstream version alone. A second package of one upstream version for one release (a
# packaging fix) would count on: ~deb12u2.
#
# In a build: include() it and call corvantis_debian_version(). As a script, for the tests:
#   cmake -DUPSTREAM=1.0.0.2 -DRELEASE=13 -P packaging/debian_version.cmake
# prints 1.0.0.2-1~deb13u1, and fails for a release it does not know.

# The releases a package can be built for, each with its code name (the changelog's
# distribution). A new release is a new pair.
set(CORVANTIS_DEBIAN_RELEASES 12 bookworm 13 trixie)

# corvantis_debian_codename(RELEASE CODENAME_VAR): the release's code name, or empty for a
# release this list does not know.
function(corvantis_debian_codename release codename_var)
    set(codename "")
    list(FIND CORVANTIS_DEBIAN_RELEASES "${release}" at)
    math(EXPR odd "${at} % 2")
    if(at GREATER_EQUAL 0 AND odd EQUAL 0)
        math(EXPR at "${at} + 1")
        list(GET CORVANTIS_DEBIAN_RELEASES ${at} codename)
    endif()
    set(${codename_var} "${codename}" PARENT_SCOPE)
endfunction()

# corvantis_debian_revision(RELEASE REVISION_VAR): the Debian revision for RELEASE (1~deb12u1),
# or empty for a release this list does not know.
function(corvantis_debian_revision release revision_var)
    corvantis_debian_codename("${release}" codename)
    if(codename STREQUAL "")
        set(${revision_var} "" PARENT_SCOPE)
    else()
        set(${revision_var} "1~deb${release}u1" PARENT_SCOPE)
    endif()
endfunction()

# corvantis_debian_known_releases(TEXT_VAR): "12 (bookworm), 13 (trixie)", for messages.
function(corvantis_debian_known_releases text_var)
    set(known)
    set(list ${CORVANTIS_DEBIAN_RELEASES})
    while(list)
        list(POP_FRONT list release codename)
        list(APPEND known "${release} (${codename})")
    endwhile()
    list(JOIN known ", " text)
    set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# corvantis_debian_this_release(RELEASE_VAR SYSTEM_VAR): this machine's Debian release, from
# /etc/os-release (12), or empty where it is not Debian; SYSTEM_VAR names the system, for messages.
function(corvantis_debian_this_release release_var system_var)
    cmake_host_system_information(RESULT distribution QUERY DISTRIB_ID)
    cmake_host_system_information(RESULT version QUERY DISTRIB_VERSION_ID)
    if(distribution STREQUAL "debian")
        set(${release_var} "${version}" PARENT_SCOPE)
        if(version STREQUAL "")
            set(${system_var} "a Debian with no VERSION_ID (testing or unstable)" PARENT_SCOPE)
        else()
            set(${system_var} "Debian ${version}" PARENT_SCOPE)
        endif()
    else()
        set(${release_var} "" PARENT_SCOPE)
        if(distribution STREQUAL "")
            set(${system_var} "a system with no /etc/os-release" PARENT_SCOPE)
        else()
            set(${system_var} "${distribution} ${version}, not Debian" PARENT_SCOPE)
        endif()
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT DEFINED UPSTREAM OR NOT DEFINED RELEASE)
        message(FATAL_ERROR "Usage: cmake -DUPSTREAM=VERSION -DRELEASE=NUMBER -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    corvantis_debian_revision("${RELEASE}" revision)
    if(revision STREQUAL "")
        corvantis_debian_known_releases(known)
        message(FATAL_ERROR "No Debian package for release '${RELEASE}': known are ${known}")
    endif()
    # To standard output, for the shell that asked.
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${UPSTREAM}-${revision}")
endif()
