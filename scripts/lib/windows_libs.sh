# shellcheck shell=bash disable=SC2034
# `build_windows_libs SOURCE:NATIVE...` builds the libraries that the Windows program links or ships from Debian's own
# source packages, into build/windows-libs: bin/, lib/, include/ and licences/. Its sources.txt has a NAME=VERSION line
# for each source package built there.
#
# A library for Windows carries every fix that the NATIVE package apt offers carries: every CVE that the changelog of
# apt's candidate names. Its own source is built when the archive serves it. Else the nearest newer source that Debian
# serves and whose changelog names them all is, and where there is none the build stops and names the fix it lacks. So
# the version is chosen at each build, and a folder whose library is no longer the one chosen is built again.
#
# apt reads the system's own sources and checks all that it fetches. It works with a list, lists and a cache of our own
# in build/windows-sources, and without the system's update hooks, so that the system stays as it was.

# shellcheck source=scripts/lib/steps.sh
source "${BASH_SOURCE[0]%/*}/steps.sh"

windows_libs=$PWD/build/windows-libs
windows_sources=$PWD/build/windows-sources

# What each library puts in the folder. A folder that lacks any of it builds that library again.
shipped_libsdl2=(bin/SDL2.dll licences/SDL2.txt)
shipped_zlib=(lib/libz.a include/zlib.h include/zconf.h licences/zlib.txt)
shipped_libzstd=(lib/libzstd.a include/zstd.h include/zstd_errors.h include/zdict.h licences/zstd.txt)

build_windows_libs() {
    local tool
    for tool in apt-get apt-cache dpkg-deb dpkg-source; do
        if ! command -v "$tool" >/dev/null; then
            echo "Building the Windows libraries needs $tool, from Debian. Going on as if $windows_libs holds them." >&2
            return
        fi
    done
    # Whatever the tools put in a temporary folder stays in ours.
    local -x TMPDIR=$windows_sources/tmp
    mkdir -p "$TMPDIR" "$windows_libs"

    if ! read_debian_sources; then
        all_built "$@" || return 1
        echo "Going on with the Windows libraries built before, in $windows_libs." >&2
        return
    fi
    local library name version
    for library; do
        name=${library%%:*}
        version=$(choose_source "$name" "${library#*:}") || return 1
        ! is_built "$name=$version" || continue
        echo "Building $name $version for Windows" >&2
        rm -rf "$windows_sources/$name/build" "$windows_sources/$name/prefix"
        "build_$name" "$windows_sources/$name/source" "$windows_sources/$name" || return 1
        record_built "$name=$version"
    done
}

# Whether the folder holds NAME=VERSION whole.
is_built() {
    local -n shipped=shipped_${1%%=*}
    local file
    grep -qsxF "$1" "$windows_libs/sources.txt" || return 1
    for file in "${shipped[@]}"; do
        [[ -f $windows_libs/$file ]] || return 1
    done
}

# Whether the folder holds some version of each SOURCE:NATIVE.
all_built() {
    local library version
    for library; do
        version=$(sed -n "s/^${library%%:*}=//p" "$windows_libs/sources.txt" 2>/dev/null)
        [[ -n $version ]] && is_built "${library%%:*}=$version" || return 1
    done
}

record_built() {
    local built=$windows_libs/sources.txt
    { grep -v "^${1%%=*}=" "$built" 2>/dev/null || true; echo "$1"; } >"$built.new"
    mv "$built.new" "$built"
}

# The system's apt with its own configuration, less the hooks that it runs after an update, and with a cache of ours.
private_apt() {
    local apt=$windows_sources/apt
    "$@" -qq -c "$apt/apt.conf" -o Dir::Cache="$apt/cache"
}

# The same, with our source list and lists in place of the system's.
source_apt() {
    local apt=$windows_sources/apt
    private_apt "$@" -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d" \
        -o Dir::State::Lists="$apt/lists"
}

# Writes a deb-src entry for each of Debian's archives that the system's apt reads, and for Debian's current release in
# them, and reads their lists. apt itself reads the system's sources, so nothing that it leaves out or would not trust
# unchecked comes in, and no option of theirs is kept.
read_debian_sources() {
    local apt=$windows_sources/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache"
    printf '#clear %s;\n' APT::Update::Pre-Invoke APT::Update::Post-Invoke APT::Update::Post-Invoke-Success \
        >"$apt/apt.conf"
    : >"$apt/sources.list"
    apt-get indextargets --format $'$(ORIGIN)\t$(REPO_URI)\t$(RELEASE)\t$(COMPONENT)' | sort -u |
        debian_source_entries >"$apt/sources.list.d/debian.sources"
    if [[ ! -s $apt/sources.list.d/debian.sources ]]; then
        echo "apt reads none of Debian's archives, which the Windows libraries' sources come from." >&2
        echo "If its sources name one, 'sudo apt-get update' reads their lists; then run this again." >&2
        return 1
    fi
    # apt would go on with the lists of an archive that it could not reach, as if they were today's.
    step windows-sources "read Debian's lists of sources for the Windows libraries" \
        "check the network and the archives that apt's sources name, then build again" \
        source_apt apt-get update --error-on=any
}

# Reads "ORIGIN URI SUITE COMPONENT" lines, split by tabs, and prints one deb822 entry for each of Debian's suites in
# them and for the current release's suite of the same kind.
debian_source_entries() {
    local origin uri suite component entry
    local -A components=()
    while IFS=$'\t' read -r origin uri suite component; do
        # A disc of Debian's has no sources to fetch.
        [[ $origin == Debian && $uri != cdrom:* ]] || continue
        for entry in "$suite" $(later_suites "$suite"); do
            [[ " ${components["$uri $entry"]-} " == *" $component "* ]] || components["$uri $entry"]+=" $component"
        done
    done
    while read -r entry; do
        [[ -n $entry ]] || continue
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents:%s\n\n' "${entry% *}" "${entry##* }" \
            "${components[$entry]}"
    done < <(printf '%s\n' "${!components[@]}" | sort)
}

# Debian's current release, by the alias that it gives each kind of suite, whichever release the system has. Testing and
# unstable have no security support of their own, so their sources are not taken.
later_suites() {
    case $1 in
    *-security) echo stable-security ;;
    *-proposed-updates | *-backports*) ;;
    *-updates) echo stable-updates ;;
    *-*) ;;
    *) echo stable ;;
    esac
}

# Prints the version of NAME to build for the fixes of NATIVE, and leaves its source unpacked in the work folder.
choose_source() {
    local name=$1 native=$2 work=$windows_sources/$1
    local candidate from fixes
    read -r candidate from < <(native_candidate "$native")
    if [[ -z $candidate ]]; then
        echo "apt offers no $native, whose fixes the Windows $name must have." >&2
        return 1
    fi
    fixes=$(native_fixes "$native" "$candidate") || return 1

    local version missing tried=()
    for version in "$from" $(newer_sources "$name" "$from"); do
        if ! fetch_source "$name" "$version"; then
            tried+=("$version is not served: $(grep -m 1 '^E: ' "$work/fetch.log")")
            continue
        fi
        unpack_source "$name" "$version" || return 1
        missing=$(comm -23 <(echo "$fixes") <(cve_names <"$work/source/debian/changelog"))
        if [[ -z $missing ]]; then
            echo "$version"
            return
        fi
        tried+=("$version lacks the fix of $(echo "$missing" | paste -sd ' '), which $native $candidate has")
    done
    echo "No source of $name that apt serves carries every fix of $native $candidate:" >&2
    printf '    %s\n' "${tried[@]}" >&2
    echo "The Windows $name can be built once Debian serves a source with those fixes." >&2
    return 1
}

# Prints "VERSION SOURCE_VERSION" of apt's candidate for a binary package.
native_candidate() {
    private_apt apt-cache show --no-all-versions "$1" 2>/dev/null |
        awk '/^Version: / { version = $2 } /^Source: / { source = $3 }
             END { gsub(/[()]/, "", source); if (version != "") print version, (source == "" ? version : source) }'
}

# Prints the CVEs that the changelog of a binary package's version names, one a line. apt fetches the package, which
# it serves even where it serves no source for it.
native_fixes() {
    local native=$1 version=$2 folder=$windows_sources/native
    rm -rf "$folder"
    mkdir -p "$folder"
    apt_may_write "$folder"
    step "windows-$native" "fetch $native $version, to read which fixes it has" \
        "check the network, and that 'apt-cache policy $native' names a version" \
        in_folder "$folder" private_apt apt-get download "$native=$version" || return 1
    local deb=("$folder"/*.deb)
    if ! dpkg-deb --fsys-tarfile "${deb[0]}" | tar -xO --wildcards './usr/share/doc/*/changelog.Debian.gz' |
        gzip -dc | cve_names; then
        echo "$native $version holds no changelog that can be read: ${deb[0]}" >&2
        return 1
    fi
}

cve_names() {
    { grep -oE 'CVE-[0-9]{4}-[0-9]+' || true; } | sort -u
}

# Prints the versions of the source package NAME that apt lists above VERSION, lowest first.
newer_sources() {
    local version
    source_apt apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u |
        while read -r version; do
            ! dpkg --compare-versions "$version" gt "$2" || echo "$version"
        done | sort_versions
}

sort_versions() {
    local version sorted=() i
    while read -r version; do
        for ((i = ${#sorted[@]}; i > 0; i--)); do
            ! dpkg --compare-versions "${sorted[i - 1]}" le "$version" || break
            sorted[i]=${sorted[i - 1]}
        done
        sorted[i]=$version
    done
    ((${#sorted[@]} == 0)) || printf '%s\n' "${sorted[@]}"
}

# Fetches a source package through apt, which checks it against the signed lists. Fails when it is not served.
fetch_source() {
    local work=$windows_sources/$1
    mkdir -p "$work/download"
    apt_may_write "$work/download"
    in_folder "$work/download" source_apt apt-get source --download-only --only-source "$1=$2" >"$work/fetch.log" 2>&1
}

unpack_source() {
    local work=$windows_sources/$1
    rm -rf "$work/source"
    step "windows-$1" "unpack the source of $1 $2" "remove $work, and it is fetched again" \
        dpkg-source -x "$work/download/${1}_${2#*:}.dsc" "$work/source"
}

# As root, apt downloads as a user of its own, who must be able to write there.
apt_may_write() {
    if ((EUID == 0)) && id -u _apt >/dev/null 2>&1; then
        chown _apt "$1"
    fi
}

build_libsdl2() {
    local source=$1 work=$2
    cmake_library "$source" "$work" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF || return 1
    ship "$work/prefix/bin/SDL2.dll" bin/SDL2.dll
    ship "$source/debian/copyright" licences/SDL2.txt
}

# Debian's source leaves out the resources of zlib's own DLL, so only the static library is built, and not installed.
build_zlib() {
    local source=$1 work=$2
    cmake_configure "$source" "$work" && cmake_step "$work" build --target zlibstatic || return 1
    ship "$work/build/libzlibstatic.a" lib/libz.a
    ship "$source/zlib.h" include/zlib.h
    ship "$work/build/zconf.h" include/zconf.h
    ship "$source/debian/copyright" licences/zlib.txt
}

# zstd compresses with threads of its own, but decompression, all that the game does, needs none.
build_libzstd() {
    local source=$1 work=$2 header
    cmake_library "$source/build/cmake" "$work" -DZSTD_BUILD_PROGRAMS=OFF -DZSTD_BUILD_SHARED=OFF \
        -DZSTD_BUILD_TESTS=OFF -DZSTD_MULTITHREAD_SUPPORT=OFF || return 1
    ship "$work/prefix/lib/libzstd.a" lib/libzstd.a
    for header in zstd.h zstd_errors.h zdict.h; do
        ship "$work/prefix/include/$header" "include/$header"
    done
    ship "$source/debian/copyright" licences/zstd.txt
}

ship() {
    install -D -m 644 "$1" "$windows_libs/$2"
}

# Builds and installs a CMake project with the game's own Windows toolchain, into the prefix of the work folder.
cmake_library() {
    cmake_configure "$@" && cmake_step "$2" build && cmake_step "$2" install --strip
}

cmake_configure() {
    local source=$1 work=$2
    shift 2
    cmake_step "$work" configure -S "$source" -B "$work/build" -G Ninja \
        --toolchain "$PWD/cmake/toolchains/mingw.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$work/prefix" "$@"
}

# `cmake_step WORK configure | build | install ARGUMENT...`
cmake_step() {
    local work=$1 stage=$2 name=${1##*/}
    shift 2
    [[ $stage == configure ]] || set -- "--$stage" "$work/build" "$@"
    step "windows-$name-$stage" "$stage $name for Windows" "the log says what is wrong; a new build starts afresh" \
        cmake "$@"
}

in_folder() {
    (cd "$1" && shift && "$@")
}
