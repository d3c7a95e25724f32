# Fails when one of FILES, which make up LAYER, includes a layer that USES does not list.
cmake_minimum_required(VERSION 3.25)

foreach(file IN LISTS FILES)
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^/\"]*).*" "\\1" included "${line}")
        if(NOT included STREQUAL LAYER AND NOT included IN_LIST USES)
            message(SEND_ERROR "${file}: ${LAYER} may not use ${included}: ${line}")
        endif()
    endforeach()
endforeach()
