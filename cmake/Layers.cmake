if(WIN32)
    set(KESTROVANE_SYSTEM windows)
    set(KESTROVANE_OTHER_SYSTEM posix)
else()
    set(KESTROVANE_SYSTEM posix)
    set(KESTROVANE_OTHER_SYSTEM windows)
endif()

# Lists the C++ files below a folder, without those written for the other system.
function(folder_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*.cpp" "${folder}/*.h")
    list(FILTER files EXCLUDE REGEX "(^|/)${KESTROVANE_OTHER_SYSTEM}/")
    list(TRANSFORM files PREPEND "${folder}/")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Makes the library `name` from the current folder. Including any layer that USES does not list fails its build.
function(layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXCEPT")
    folder_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    list(TRANSFORM arg_EXCEPT PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    list(REMOVE_ITEM sources ${arg_EXCEPT} "")

    set(check "${PROJECT_SOURCE_DIR}/cmake/scripts/check_includes.cmake")
    add_custom_command(
        OUTPUT includes.checked
        COMMAND "${CMAKE_COMMAND}" "-DLAYER=${name}" "-DUSES=${arg_USES}" "-DFILES=${sources}" -P "${check}"
        COMMAND "${CMAKE_COMMAND}" -E touch includes.checked
        DEPENDS ${sources} "${check}"
        COMMENT "Checking what ${name} includes"
        VERBATIM)

    add_library(${name} STATIC ${sources} includes.checked)
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(KESTROVANE_FUZZERS)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()
