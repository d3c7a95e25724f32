# The libraries of which we use only the headers, and so can share between the host and the Windows build.
#
# Each is offered through a folder that holds nothing else: handing the cross compiler the host's whole include
# folder would let it pick up the host's C library.
function(header_library target folder landmark)
    find_path(${target}_ROOT_DIR "${folder}/${landmark}" PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(root "${PROJECT_BINARY_DIR}/include/${target}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${${target}_ROOT_DIR}/${folder}" "${root}/${folder}" SYMBOLIC COPY_ON_ERROR)
    add_library(${target} INTERFACE)
    target_include_directories(${target} SYSTEM INTERFACE "${root}")
endfunction()

header_library(fmt_headers fmt core.h)
header_library(glm_headers glm glm.hpp)
header_library(rapidjson_headers rapidjson reader.h)
header_library(sdl_headers SDL2 SDL.h)
header_library(gl_headers GL glcorearb.h)
header_library(khr_headers KHR khrplatform.h)

target_link_libraries(gl_headers INTERFACE khr_headers)
target_compile_definitions(sdl_headers INTERFACE SDL_MAIN_HANDLED SDL_DISABLE_IMMINTRIN_H)

# Debian's SDL_config.h forwards to a file made for the host, which says nothing true about Windows.
if(CMAKE_CROSSCOMPILING)
    set(root "${PROJECT_BINARY_DIR}/include/sdl_config")
    file(CONFIGURE OUTPUT "${root}/SDL2/_real_SDL_config.h" CONTENT [[
#include <SDL2/SDL_platform.h>
#define HAVE_STDINT_H 1
#define STDC_HEADERS 1
]])
    target_include_directories(sdl_headers SYSTEM INTERFACE "${root}")
endif()

# Debian has SDL, zlib and libzstd for the host only; `scripts/build windows` builds them for Windows from its source
# packages.
if(WIN32)
    set(KESTROVANE_WINDOWS_LIBS "" CACHE PATH "SDL2.dll, zlib, libzstd and their licences, built for Windows")
    foreach(file bin/SDL2.dll lib/libz.a lib/libzstd.a include/zlib.h include/zstd.h licences/SDL2.txt licences/zlib.txt
                 licences/zstd.txt)
        if(NOT EXISTS "${KESTROVANE_WINDOWS_LIBS}/${file}")
            message(FATAL_ERROR "KESTROVANE_WINDOWS_LIBS lacks ${file}; `scripts/build windows` builds it")
        endif()
    endforeach()
    foreach(library z zstd)
        add_library(lib${library} STATIC IMPORTED)
        set_target_properties(lib${library} PROPERTIES IMPORTED_LOCATION "${KESTROVANE_WINDOWS_LIBS}/lib/lib${library}.a")
        target_include_directories(lib${library} SYSTEM INTERFACE "${KESTROVANE_WINDOWS_LIBS}/include")
    endforeach()
else()
    foreach(library z zstd)
        find_library(lib${library}_LIBRARY ${library} REQUIRED)
        add_library(lib${library} UNKNOWN IMPORTED)
        set_target_properties(lib${library} PROPERTIES IMPORTED_LOCATION "${lib${library}_LIBRARY}")
    endforeach()
endif()

find_package(Threads REQUIRED)
