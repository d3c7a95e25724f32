# Gives `target` the header HEADER, in which each of FILES is a NUL-terminated string_view in NAMESPACE:
# shaders/terrain_vertex.glsl becomes `terrainVertex`.
function(embed_texts target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;NAMESPACE" FILES)
    set(root "${PROJECT_BINARY_DIR}/embedded")
    set(script "${PROJECT_SOURCE_DIR}/cmake/scripts/embed_texts.cmake")
    add_custom_command(
        OUTPUT "${root}/${arg_HEADER}"
        COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${root}/${arg_HEADER}" "-DNAMESPACE=${arg_NAMESPACE}"
                "-DFILES=${arg_FILES}" -P "${script}"
        DEPENDS ${arg_FILES} "${script}"
        VERBATIM)
    target_sources(${target} PRIVATE "${root}/${arg_HEADER}")
    target_include_directories(${target} SYSTEM PUBLIC "${root}")
endfunction()

# As `embed_texts`, for one web page: the style sheets and scripts that PAGE links to, which lie beside it, are
# written into it.
function(embed_page target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;NAMESPACE;PAGE" "")
    cmake_path(GET arg_PAGE FILENAME name)
    cmake_path(GET arg_PAGE PARENT_PATH folder)
    file(GLOB parts CONFIGURE_DEPENDS "${folder}/*")
    set(joined "${CMAKE_CURRENT_BINARY_DIR}/${name}")
    set(script "${PROJECT_SOURCE_DIR}/cmake/scripts/join_page.cmake")
    add_custom_command(
        OUTPUT "${joined}"
        COMMAND "${CMAKE_COMMAND}" "-DPAGE=${arg_PAGE}" "-DOUTPUT=${joined}" -P "${script}"
        DEPENDS ${parts} "${script}"
        VERBATIM)
    embed_texts(${target} HEADER ${arg_HEADER} NAMESPACE ${arg_NAMESPACE} FILES "${joined}")
endfunction()

# Compiles into `target` what `baker <asset> <output> <inputs>...` writes. The baker runs on the host, so a cross
# build takes the file from the host's build.
function(embed_baked target asset)
    set(output "${KESTROVANE_BAKED_DIR}/${asset}.cpp")
    if(NOT CMAKE_CROSSCOMPILING)
        file(MAKE_DIRECTORY "${KESTROVANE_BAKED_DIR}")
        add_custom_command(OUTPUT "${output}" COMMAND baker ${asset} "${output}" ${ARGN} DEPENDS baker ${ARGN} VERBATIM)
    endif()
    target_sources(${target} PRIVATE "${output}")
endfunction()
