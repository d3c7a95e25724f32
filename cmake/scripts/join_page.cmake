# Writes OUTPUT: PAGE with each style sheet and script that it links to in place of the link.
cmake_minimum_required(VERSION 3.25)

cmake_path(GET PAGE PARENT_PATH folder)
file(READ "${PAGE}" page)

function(write_in element link)
    while(page MATCHES "${link}")
        file(READ "${folder}/${CMAKE_MATCH_1}" text)
        string(REPLACE "${CMAKE_MATCH_0}" "<${element}>\n${text}</${element}>" page "${page}")
    endwhile()
    set(page "${page}" PARENT_SCOPE)
endfunction()

write_in(style [[<link rel="stylesheet" href="([^"]+)" />]])
write_in(script [[<script src="([^"]+)"></script>]])
file(WRITE "${OUTPUT}" "${page}")
