# Installs what the program loads at run time: Qt's plugins, each into its folder, and beside
# the program every DLL that the program and the plugins load, found by walking their import
# tables (objdump -p) and the imports of each DLL found, so that no list of DLLs is kept by
# hand. A name is looked for in the given folders as Windows does, whatever its case (CMake's
# file(GET_RUNTIME_DEPENDENCIES) looks for the lower-case name only, which misses Qt6Core.dll on
# a Linux file system). A name found in none of them must be one of Windows' own DLLs, which
# every Windows 10 and 11 has (the list in runtime_system_dlls): any other fails the install,
# since Wine would supply a DLL of its own where a clean Windows would not start the program.
#
# Run at install time with: runtime_objdump, runtime_strip, runtime_program, runtime_plugins
# (pairs of the folder to install into and the plugin), runtime_directories (where DLLs are;
# the first that holds a name wins) and runtime_system_dlls (the file of Windows' own DLLs).
# With runtime_check_only set (cmake -P, after each link of the program) it only looks, so
# that a DLL that would be missing fails the build itself.

set(installed)
set(binaries "${runtime_program}")
while(runtime_plugins)
    list(POP_FRONT runtime_plugins folder plugin)
    if(NOT runtime_check_only)
        file(INSTALL "${plugin}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    get_filename_component(name "${plugin}" NAME)
    list(APPEND installed "${folder}/${name}")
    list(APPEND binaries "${plugin}")
endwhile()

set(known_names)
set(known_paths)
foreach(directory IN LISTS runtime_directories)
    file(GLOB dlls LIST_DIRECTORIES false "${directory}/*.[dD][lL][lL]")
    list(SORT dlls)
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" name)
        list(FIND known_names "${name}" at)
        if(at LESS 0)
            list(APPEND known_names "${name}")
            list(APPEND known_paths "${dll}")
        endif()
    endforeach()
endforeach()

file(STRINGS "${runtime_system_dlls}" system_names REGEX "^[^#]")
string(TOLOWER "${system_names}" system_names)

set(pending ${binaries})
set(seen)
set(found)
set(system)
set(missing)
while(pending)
    list(POP_FRONT pending binary)
    execute_process(COMMAND "${runtime_objdump}" -p "${binary}"
                    OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "objdump cannot read ${binary}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" name "${import}")
        string(STRIP "${name}" name)
        string(TOLOWER "${name}" key)
        list(FIND seen "${key}" at)
        if(at GREATER_EQUAL 0)
            continue()
        endif()
        list(APPEND seen "${key}")
        list(FIND known_names "${key}" at)
        if(at LESS 0)
            list(FIND system_names "${key}" at)
            if(at GREATER_EQUAL 0)
                list(APPEND system "${name}")
            else()
                get_filename_component(importer "${binary}" NAME)
                list(APPEND missing "${name} (imported by ${importer})")
            endif()
        else()
            list(GET known_paths ${at} dll)
            list(APPEND found "${dll}")
            list(APPEND pending "${dll}")
        endif()
    endforeach()
endwhile()

if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "Neither among the build's DLLs nor one of Windows' own "
                        "(${runtime_system_dlls}): ${missing}")
endif()

list(SORT found)
list(SORT system CASE INSENSITIVE)
list(JOIN system " " system)
if(runtime_check_only)
    return()
endif()
message(STATUS "The system's DLLs, not installed: ${system}")
file(INSTALL ${found} DESTINATION "${CMAKE_INSTALL_PREFIX}")
foreach(dll IN LISTS found)
    get_filename_component(name "${dll}" NAME)
    list(APPEND installed "${name}")
endforeach()

# cmake --install --strip: MinGW's DLLs come with their debugging information (libstdc++ is ten
# times its size with it), Qt's with their symbols.
if(CMAKE_INSTALL_DO_STRIP)
    foreach(file IN LISTS installed)
        execute_process(COMMAND "${runtime_strip}" --strip-unneeded
                                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${file}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
