set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZED "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# A fused multiply-add rounds once where the simulation rounds twice, and peers would drift apart.
add_compile_options(-ffp-contract=off -fno-math-errno)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wdouble-promotion -Wimplicit-fallthrough
                    -Wno-sign-conversion -Wno-missing-field-initializers)

if(KESTROVANE_SANITIZERS)
    add_compile_options(-fsanitize=${KESTROVANE_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${KESTROVANE_SANITIZERS})
endif()
if(KESTROVANE_SANITIZERS MATCHES undefined)
    add_compile_options(-fsanitize=float-cast-overflow)
endif()
