# shellcheck shell=bash
# `build_windows_libs NAME=VERSION...` builds SDL2.dll and libzstd.a for Windows from Debian's own source packages, once,
# into build/windows-libs: bin/SDL2.dll, lib/libzstd.a, include/ (zstd's headers) and licences/. Its sources.txt names
# the source packages in it. They come from the system's own apt sources, read into a list, lists and cache of our own in
# build/windows-sources, so that the system's apt configuration stays as it was.

windows_libs=$PWD/build/windows-libs
windows_sources=$PWD/build/windows-sources

build_windows_libs() {
    local package wanted=()
    for package; do
        grep -qsxF "$package" "$windows_libs/sources.txt" || wanted+=("$package")
    done
    ((${#wanted[@]})) || return 0

    if ! command -v apt-get >/dev/null || ! command -v apt-config >/dev/null; then
        echo "This needs the Windows builds of what Debian's source packages call: ${wanted[*]}" >&2
        echo "Going on as if $windows_libs holds them: bin/SDL2.dll, lib/libzstd.a, include/ and licences/." >&2
        return
    fi
    read_source_lists
    for package in "${wanted[@]}"; do
        echo "Building ${package%%=*} ${package#*=} for Windows" >&2
        build_from_source "$package"
    done
}

# The system's apt with our own sources and lists in place of its own; everything else, such as proxies, stays.
source_apt() {
    local apt=$windows_sources/apt
    apt-get -qq -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d" \
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" "$@"
}

read_source_lists() {
    local apt=$windows_sources/apt system_list system_parts codename
    eval "$(apt-config shell system_list Dir::Etc::SourceList/f system_parts Dir::Etc::SourceParts/d)"
    codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release 2>/dev/null | tr -d '"')
    rm -rf "$apt"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache"

    local list one_line=() deb822=()
    [[ ! -f $system_list ]] || one_line+=("$system_list")
    for list in "$system_parts"/*.list; do [[ ! -f $list ]] || one_line+=("$list"); done
    for list in "$system_parts"/*.sources; do [[ ! -f $list ]] || deb822+=("$list"); done
    source_entries one-line "$codename" "${one_line[@]}" </dev/null >"$apt/sources.list"
    source_entries deb822 "$codename" "${deb822[@]}" </dev/null >"$apt/sources.list.d/system.sources"
    if [[ ! -s $apt/sources.list && ! -s $apt/sources.list.d/system.sources ]]; then
        echo "The apt sources in $system_list and $system_parts name no archive of ${codename:-this system}." >&2
        return 1
    fi

    # A vendor's archive that serves no sources, or cannot be reached, may fail here; the source packages come from the
    # others, and fetching them says so if they are not there.
    source_apt update || echo "Going on with the source lists that did arrive." >&2
}

# Prints a deb-src entry for each deb or deb-src entry of the files, in their form. Only suites of this release are kept:
# other vendors name theirs differently, and the source packages are not theirs. An entry that apt should trust without
# a signature loses that option, and a disc cannot serve sources.
source_entries() {
    local form=$1 codename=$2
    shift 2
    (($#)) || return 0
    awk -v form="$form" -v codename="$codename" '
        function wanted(suite) {
            return codename == "" || suite == codename || index(suite, codename "-") == 1 || index(suite, codename "/") == 1
        }
        function unchecked(option) {
            return tolower(option) ~ /^(trusted|allow-insecure|allow-weak|allow-downgrade-to-insecure)[-+]?(=|:|$)/
        }
        function once(entry) {
            if (!(entry in printed)) {
                printed[entry]
                print entry
            }
        }

        function oneLine(    line, options, words, count, i, entry) {
            line = $0
            sub(/#.*/, "", line)
            if (line !~ /^[ \t]*deb(-src)?[ \t]/) return
            sub(/^[ \t]*deb(-src)?[ \t]+/, "", line)
            if (line ~ /^\[/) {
                options = substr(line, 2, index(line, "]") - 2)
                line = substr(line, index(line, "]") + 1)
            }
            count = split(line, words)
            if (count < 2 || !kept(words[1], "uri") || !kept(words[2], "suite")) return
            entry = "deb-src"
            options = keptWords(options, "option")
            if (options != "") entry = entry " [" options "]"
            for (i = 1; i <= count; i++) entry = entry " " words[i]
            once(entry)
        }

        function kept(word, kind) {
            if (kind == "suite") return wanted(word)
            if (kind == "option") return !unchecked(word)
            return word !~ /^cdrom:/
        }
        function keptWords(text, kind,    words, count, i, result) {
            count = split(text, words)
            for (i = 1; i <= count; i++) {
                if (kept(words[i], kind)) result = result " " words[i]
            }
            return substr(result, 2)
        }
        function stanzaEnds(    i, name, types, suites, uris, entry) {
            types = " " value["types"] " "
            suites = keptWords(value["suites"], "suite")
            uris = keptWords(value["uris"], "uri")
            if (fields && tolower(value["enabled"]) !~ /^[ \t]*no/ && types ~ /[ \t]deb(-src)?[ \t]/ && suites != "" &&
                uris != "") {
                entry = "Types: deb-src\nURIs: " uris "\nSuites: " suites
                for (i = 1; i <= fields; i++) {
                    name = order[i]
                    if (name !~ /^(types|uris|suites|enabled)$/ && !unchecked(name)) {
                        entry = entry "\n" spelt[name] ":" value[name]
                    }
                }
                once(entry "\n")
            }
            fields = 0
            split("", value)
        }
        function deb822(    colon, name) {
            if ($0 ~ /^#/) return
            if ($0 ~ /^[ \t]*$/) {
                stanzaEnds()
            } else if ($0 ~ /^[ \t]/) {
                if (fields) value[order[fields]] = value[order[fields]] "\n" $0
            } else if ((colon = index($0, ":")) > 0) {
                name = tolower(substr($0, 1, colon - 1))
                order[++fields] = name
                spelt[name] = substr($0, 1, colon - 1)
                value[name] = substr($0, colon + 1)
            }
        }

        # A file may end its last entry without a blank line.
        FNR == 1 && form == "deb822" { stanzaEnds() }
        form == "one-line" { oneLine() }
        form == "deb822" { deb822() }
        END { if (form == "deb822") stanzaEnds() }
    ' "$@"
}

# Fetches a source package through apt, which checks its signature and hashes, and builds it with `build_<name>`.
build_from_source() {
    local package=$1 name=${1%%=*} work=$windows_sources/${1%%=*}
    rm -rf "$work"
    mkdir -p "$work/download"
    # As root, apt downloads as a user of its own, who must be able to write there.
    if ((EUID == 0)) && id -u _apt >/dev/null 2>&1; then
        chown _apt "$work/download"
    fi
    logged "$work/fetch.log" in_folder "$work/download" source_apt source --only-source "$package"
    local unpacked=("$work/download"/*/)
    "build_$name" "${unpacked[0]%/}" "$work"

    local built=$windows_libs/sources.txt
    { grep -v "^$name=" "$built" 2>/dev/null || true; echo "$package"; } >"$built.new"
    mv "$built.new" "$built"
}

build_libsdl2() {
    local source=$1 work=$2
    cmake_library "$source" "$work" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
    install -D "$work/prefix/bin/SDL2.dll" "$windows_libs/bin/SDL2.dll"
    install -D -m 644 "$source/debian/copyright" "$windows_libs/licences/SDL2.txt"
}

# zstd compresses with threads of its own, but decompression, all that the game does, needs none.
build_libzstd() {
    local source=$1 work=$2
    cmake_library "$source/build/cmake" "$work" -DZSTD_BUILD_PROGRAMS=OFF -DZSTD_BUILD_SHARED=OFF -DZSTD_BUILD_TESTS=OFF \
        -DZSTD_MULTITHREAD_SUPPORT=OFF
    install -D -m 644 "$work/prefix/lib/libzstd.a" "$windows_libs/lib/libzstd.a"
    install -D -m 644 -t "$windows_libs/include" "$work/prefix/include/"*.h
    install -D -m 644 "$source/debian/copyright" "$windows_libs/licences/zstd.txt"
}

# Builds and installs a CMake project with the game's own Windows toolchain, into the prefix of the work folder.
cmake_library() {
    local source=$1 work=$2
    shift 2
    logged "$work/build.log" cmake -S "$source" -B "$work/build" -G Ninja --toolchain "$PWD/cmake/toolchains/mingw.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$work/prefix" "$@"
    logged "$work/build.log" cmake --build "$work/build"
    logged "$work/build.log" cmake --install "$work/build" --strip
}

in_folder() {
    (cd "$1" && shift && "$@")
}

# Runs a command with its output added to a log, which is shown in part when it fails.
logged() {
    local log=$1
    shift
    if ! "$@" >>"$log" 2>&1; then
        tail -n 30 "$log" >&2
        echo "Failed: $* (the whole log is $log)" >&2
        return 1
    fi
}
