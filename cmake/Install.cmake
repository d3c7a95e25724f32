# `cmake --install build/<preset> --prefix FOLDER` makes a folder to hand to a player.
install(TARGETS kestrovane RUNTIME DESTINATION .)
if(WIN32)
    # The program loads SDL from its own folder.
    install(PROGRAMS "${KESTROVANE_WINDOWS_LIBS}/bin/SDL2.dll" DESTINATION .)
    install(FILES "${KESTROVANE_WINDOWS_LIBS}/licences/SDL2.txt" DESTINATION licences)
endif()
install(FILES docs/playing.txt DESTINATION . RENAME README.txt)
install(FILES src/assets/font-licence.txt DESTINATION licences RENAME DejaVu-Sans.txt)

# The notices of the libraries compiled into the executable, as the packages it was built from state them.
function(install_notice name package)
    set(notice "/usr/share/doc/${package}/copyright")
    if(EXISTS "${notice}")
        file(REAL_PATH "${notice}" notice)
        install(FILES "${notice}" DESTINATION licences RENAME ${name}.txt)
    else()
        install(CODE "message(FATAL_ERROR \"The licence notice of ${name} is missing: ${notice}\")")
    endif()
endfunction()

install_notice(fmt libfmt-dev)
install_notice(GLM libglm-dev)
install_notice(RapidJSON rapidjson-dev)
if(WIN32)
    install(FILES "${KESTROVANE_WINDOWS_LIBS}/licences/zlib.txt" "${KESTROVANE_WINDOWS_LIBS}/licences/zstd.txt"
            DESTINATION licences)
    install_notice(MinGW-w64 mingw-w64-common)
endif()
