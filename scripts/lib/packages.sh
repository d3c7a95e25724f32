# shellcheck shell=bash disable=SC2034
# The Debian packages behind each job, and `need`, which installs those that are missing.

# shellcheck source=scripts/lib/steps.sh
source "${BASH_SOURCE[0]%/*}/steps.sh"

native_packages=(cmake ninja-build g++ libsdl2-dev libgl-dev libglm-dev libfmt-dev rapidjson-dev libfreetype-dev
    fonts-dejavu-core libcurl4-openssl-dev ca-certificates zlib1g-dev libzstd-dev)
playing_packages=(libgl1 libgl1-mesa-dri libglx-mesa0)
windows_packages=(g++-mingw-w64-x86-64-posix dpkg-dev)
# Built for Windows from Debian's source packages, each with every fix of the native package after the colon.
windows_source_packages=(libsdl2:libsdl2-dev zlib:zlib1g-dev libzstd:libzstd-dev)
test_build_packages=(googletest libcpp-httplib-dev libssl-dev pkg-config)
# Debian 12 and 13 both carry this release of LLVM, so the sanitizers and the style checks are the same on either.
llvm_version=19
sanitizer_packages=("clang-$llvm_version" "libclang-rt-$llvm_version-dev" "llvm-$llvm_version")
checking_packages=("clang-format-$llvm_version" "clang-tidy-$llvm_version" shellcheck git glslang-tools wine wine64 xvfb
    xauth xdotool xclip openbox wmctrl x11-apps netpbm openssl chromium gpg gpg-agent apt-utils)
bench_packages=(libbenchmark-dev wrk nginx-light curl)

need() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This needs what Debian calls: $*" >&2
        echo "Going on as if your system's equivalents are installed." >&2
        return
    fi

    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=() by_hand=''
    if ((EUID == 0)); then
        echo "Installing ${missing[*]}" >&2
    elif command -v sudo >/dev/null; then
        echo "Installing with sudo: ${missing[*]}" >&2
        as_root=(sudo)
        by_hand="; if sudo refused, install them as root: apt-get install --no-install-recommends ${missing[*]}"
    else
        echo "Could not install ${missing[*]}: that needs root, and there is no sudo." >&2
        echo "Try: as root, apt-get install --no-install-recommends ${missing[*]}" >&2
        return 1
    fi
    step apt-update "update apt's package lists" "check the network and the sources under /etc/apt$by_hand" \
        "${as_root[@]}" apt-get update -qq || return
    # A source that cannot be reached is left out with a warning, which may be why a package is then not found.
    cat "$step_logs/apt-update.log" >&2
    step apt-install "install the Debian packages" "\`apt-cache policy NAME\` says whether apt knows one$by_hand" \
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# Installs the packages of the browser tests, which npm fetches from its registry.
need_node_packages() {
    step npm "install the packages of the browser tests with npm" "\`npm ping\` says whether npm reaches its registry. \
Behind a proxy, set npm's https-proxy; if Node does not know the network's certificate authority, set npm's cafile to \
its certificate." npm --prefix tests/play ci
}
