# Writes OUTPUT, a header with one string constant in NAMESPACE for each of FILES.
cmake_minimum_required(VERSION 3.25)

set(header "#pragma once\n\n#include <string_view>\n\nnamespace kestrovane::${NAMESPACE} {\n\n")
foreach(file IN LISTS FILES)
    cmake_path(GET file STEM name)
    while(name MATCHES "^([^_]*)_(.)(.*)$")
        string(TOUPPER "${CMAKE_MATCH_2}" initial)
        set(name "${CMAKE_MATCH_1}${initial}${CMAKE_MATCH_3}")
    endwhile()
    file(READ "${file}" text)
    string(APPEND header "inline constexpr std::string_view ${name} = R\"embedded(${text})embedded\";\n\n")
endforeach()
file(WRITE "${OUTPUT}" "${header}} // namespace kestrovane::${NAMESPACE}\n")
