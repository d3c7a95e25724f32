#!/usr/bin/env bash
# How the Windows libraries choose their sources and read apt's, against small archives made here and signed with a key
# of their own. The system that apt reads is a fixture too, so nothing here reaches the network or the machine's apt.
set -euo pipefail
script=$(realpath "$(dirname "$0")/../../scripts/lib/windows_libs.sh")
scratch=$(mktemp -d)
export GNUPGHOME=$scratch/gnupg APT_CONFIG=$scratch/system/apt.conf
trap 'gpgconf --kill all; rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# A system of its own: apt reads only this configuration, these sources and these keys.
make_system() {
    local system=$scratch/system
    mkdir -p "$system"/{apt.conf.d,sources.list.d,trusted.gpg.d,preferences.d,lists/partial,cache}
    : >"$system/status"
    cat >"$APT_CONFIG" <<EOF
Dir::Etc "$system";
Dir::Etc::SourceList "sources.list";
Dir::Etc::SourceParts "sources.list.d";
Dir::Etc::Parts "apt.conf.d";
Dir::Etc::TrustedParts "trusted.gpg.d";
Dir::Etc::Preferences "preferences";
Dir::Etc::PreferencesParts "preferences.d";
Dir::State::Lists "$system/lists";
Dir::State::status "$system/status";
Dir::Cache "$system/cache";
APT::Architecture "amd64";
APT::Architectures { "amd64"; };
APT::Sandbox::User "root";
Acquire::Languages "none";
APT::Update::Post-Invoke-Success { "touch $scratch/hook-ran"; };
EOF
    mkdir -m 700 "$GNUPGHOME"
    gpg --batch --quiet --passphrase '' --quick-gen-key 'Fixture archive <archive@fixture.test>' ed25519 sign never
    gpg --batch --quiet --export >"$system/trusted.gpg.d/fixture.gpg"
}

# `system_sources LIST [PARTS]` sets the system's sources.list and its one deb822 file, and reads their lists.
system_sources() {
    echo "$1" >"$scratch/system/sources.list"
    echo "${2:-}" >"$scratch/system/sources.list.d/system.sources"
    rm -f "$scratch/system/lists/"*_*
    apt-get -qq update >"$scratch/system-update.log" 2>&1 || return
    # The system's own update runs its hook; ours must not.
    rm "$scratch/hook-ran"
}

# A fixture archive in folder $1 with the suites of a Debian 12 system and of Debian's current release, named by Debian
# as in `origin`. Its source package is "fixture" and its binary package "fixture-dev".
archive=
origin=Debian
suites=(bookworm stable)
new_archive() {
    archive=$scratch/$1
    rm -rf "$archive"
    local suite
    for suite in "${suites[@]}"; do
        mkdir -p "$archive/pool/$suite" "$archive/dists/$suite/main/source" "$archive/dists/$suite/main/binary-amd64"
    done
}

changelog() {
    local version=$1 fix
    shift
    echo "fixture ($version) unstable; urgency=medium"
    echo
    for fix; do echo "  * Fixes $fix."; done
    echo "  * Fixes nothing that has a name."
    printf '\n -- Fixture <archive@fixture.test>  Mon, 28 Dec 2026 12:00:00 +0000\n'
}

# `serve SUITE VERSION FIX...` puts a source package into the suite whose changelog names the fixes.
serve() {
    local suite=$1 version=$2 tree=$scratch/tree/fixture-$2
    shift 2
    mkdir -p "$tree/debian/source"
    echo '3.0 (native)' >"$tree/debian/source/format"
    changelog "$version" "$@" >"$tree/debian/changelog"
    printf 'Source: fixture\nMaintainer: Fixture <archive@fixture.test>\n\nPackage: fixture-dev\nArchitecture: all\n' \
        >"$tree/debian/control"
    (cd "$archive/pool/$suite" && dpkg-source --build "$tree" >/dev/null 2>&1)
}

# `native VERSION FIX...` puts the binary package that the system's apt offers into the first suite.
native() {
    local version=$1 package=$scratch/package-$1
    shift
    mkdir -p "$package/DEBIAN" "$package/usr/share/doc/fixture-dev"
    changelog "$version" "$@" | gzip -9n >"$package/usr/share/doc/fixture-dev/changelog.Debian.gz"
    printf 'Package: fixture-dev\nVersion: %s\nArchitecture: all\nMaintainer: Fixture <archive@fixture.test>\n%s\n' \
        "$version" 'Description: the library that the fixtures build' >"$package/DEBIAN/control"
    dpkg-deb --root-owner-group -Zgzip --build "$package" "$archive/pool/${suites[0]}/" >/dev/null
}

# Indexes and signs each suite (or leaves them unsigned, with `unsigned`). `gone SUITE VERSION` then takes a listed
# source's files away, as an archive does whose index names what it no longer serves.
publish() {
    local suite
    for suite in "${suites[@]}"; do
        (cd "$archive" && apt-ftparchive -q sources "pool/$suite" >"dists/$suite/main/source/Sources" 2>/dev/null &&
            apt-ftparchive -q packages "pool/$suite" >"dists/$suite/main/binary-amd64/Packages" 2>/dev/null)
        apt-ftparchive -o APT::FTPArchive::Release::Origin="$origin" -o APT::FTPArchive::Release::Suite="$suite" \
            -o APT::FTPArchive::Release::Components=main -o APT::FTPArchive::Release::Architectures="amd64 source" \
            release "$archive/dists/$suite" >"$scratch/Release"
        mv "$scratch/Release" "$archive/dists/$suite/Release"
        [[ ${1:-} == unsigned ]] ||
            gpg --batch --quiet --clearsign -o "$archive/dists/$suite/InRelease" "$archive/dists/$suite/Release"
    done
}
gone() {
    rm "$archive/pool/$1/fixture_$2".*
}

# Runs the build of the fixture library in a checkout of its own, whose build stands in for the real one's.
build_fixture_library() {
    (
        cd "$scratch/checkout"
        # shellcheck source=scripts/lib/windows_libs.sh
        source "$script"
        step_logs=$scratch/logs
        # These are found by name.
        # shellcheck disable=SC2034
        shipped_fixture=(lib/libfixture.a licences/fixture.txt)
        # shellcheck disable=SC2317
        build_fixture() {
            ship "$1/debian/changelog" lib/libfixture.a
            ship "$1/debian/control" licences/fixture.txt
            echo "built" >>"$scratch/builds"
        }
        build_windows_libs fixture:fixture-dev
    ) >"$scratch/out" 2>"$scratch/err"
}
built_version() {
    sed -n 's/^fixture=//p' "$scratch/checkout/build/windows-libs/sources.txt" 2>/dev/null
}
fresh_checkout() {
    rm -rf "$scratch/checkout" "$scratch/builds"
    mkdir -p "$scratch/checkout"
    : >"$scratch/builds"
}

make_system

# Each case: how the archive is filled, then the version built, or the words of the failure.
the_own_source_when_it_is_served() {
    native 1.0+deb12u1 CVE-2026-1001 CVE-2026-1002
    serve bookworm 1.0 CVE-2026-1001
    serve bookworm 1.0+deb12u1 CVE-2026-1001 CVE-2026-1002
    serve stable 1.1+deb13u1 CVE-2026-1001 CVE-2026-1002
    publish
}
the_nearest_newer_source_with_every_fix() {
    native 1.0+deb12u1 CVE-2026-1001 CVE-2026-1002
    serve bookworm 1.0+deb12u1 CVE-2026-1001 CVE-2026-1002
    serve stable 1.1 CVE-2026-1001
    serve stable 1.1+deb13u1 CVE-2026-1001 CVE-2026-1002
    serve stable 1.2 CVE-2026-1001 CVE-2026-1002
    publish
    gone bookworm 1.0+deb12u1
}
only_sources_that_lack_a_fix() {
    native 1.0+deb12u1 CVE-2026-1001 CVE-2026-1002
    serve bookworm 1.0+deb12u1 CVE-2026-1001 CVE-2026-1002
    serve stable 1.1 CVE-2026-1001
    serve stable 1.2 CVE-2026-1001
    publish
    gone bookworm 1.0+deb12u1
}
cases=(
    "the_own_source_when_it_is_served|1.0+deb12u1"
    "the_nearest_newer_source_with_every_fix|1.1+deb13u1"
    "only_sources_that_lack_a_fix|!1.1 lacks the fix of CVE-2026-1002, which fixture-dev 1.0+deb12u1 has"
)
for case in "${cases[@]}"; do
    name=${case%%|*} expected=${case#*|}
    new_archive archive
    "$name"
    system_sources "deb file:$archive bookworm main"
    fresh_checkout
    if [[ $expected == !* ]]; then
        if build_fixture_library; then
            fail "$name: built $(built_version), and should have stopped"
        elif ! grep -qF "${expected#!}" "$scratch/err" || ! grep -qF "1.0+deb12u1 is not served" "$scratch/err"; then
            fail "$name: said instead: $(cat "$scratch/err")"
        fi
    elif ! build_fixture_library; then
        fail "$name: failed: $(cat "$scratch/err")"
    elif [[ $(built_version) != "$expected" ]] ||
        ! grep -qF "fixture ($expected)" "$scratch/checkout/build/windows-libs/lib/libfixture.a"; then
        fail "$name: built $(built_version), not $expected"
    fi
done

# A version built before that the archive has since dropped is not asked for again: the build chooses anew.
new_archive archive
native 1.0+deb12u2 CVE-2026-1001 CVE-2026-1003
serve bookworm 1.0+deb12u2 CVE-2026-1001 CVE-2026-1003
publish
system_sources "deb file:$archive bookworm main"
fresh_checkout
built=$scratch/checkout/build/windows-libs
mkdir -p "$built/lib" "$built/licences"
echo fixture=1.0+deb12u1 >"$built/sources.txt"
touch "$built/lib/libfixture.a" "$built/licences/fixture.txt"
if ! build_fixture_library || [[ $(built_version) != 1.0+deb12u2 ]]; then
    fail "a dropped version built before: built '$(built_version)': $(cat "$scratch/err")"
fi

# Built once, a folder is used again as it is, and a folder that lacks one of its files is built again.
build_fixture_library || fail "a second build failed: $(cat "$scratch/err")"
rm "$built/licences/fixture.txt"
build_fixture_library || fail "the build of a damaged folder failed: $(cat "$scratch/err")"
builds=$(wc -l <"$scratch/builds")
((builds == 2)) || fail "built $builds times, not 2 (once, then once repaired)"
[[ -f $built/licences/fixture.txt ]] || fail "the damaged folder was not built again"
[[ ! -e $scratch/hook-ran ]] || fail "the system's update hook ran"
[[ ! -s $scratch/out ]] || fail "a build that succeeds printed: $(cat "$scratch/out")"

# With the archive out of reach, a whole folder is used as it is, and a damaged one cannot be mended.
mv "$archive" "$archive.away"
if ! build_fixture_library || ! grep -q "Going on with the Windows libraries built before" "$scratch/err"; then
    fail "a whole folder with the archive out of reach: $(cat "$scratch/err")"
fi
rm "$built/licences/fixture.txt"
if build_fixture_library || grep -q "Going on" "$scratch/err"; then
    fail "a damaged folder with the archive out of reach: $(cat "$scratch/err")"
fi
mv "$archive.away" "$archive"

# The system's sources, spelt in ways that tell apt to trust an archive unchecked, to use none or to read another
# vendor's. apt honours each spelling, and none reaches our own list: an unsigned archive is refused there.
new_archive unsigned
native 1.0 CVE-2026-1001
serve bookworm 1.0 CVE-2026-1001
publish unsigned
trusting=(
    "deb [tr\"u\"sted=yes] file:$archive bookworm main"
    "deb [%74rusted=yes] file:$archive bookworm main"
    "deb [trusted=yes allow-insecure=yes] file:$archive bookworm main"
)
for entry in "${trusting[@]}"; do
    if ! system_sources "$entry"; then
        fail "apt itself does not trust '$entry': $(cat "$scratch/system-update.log")"
    fi
    fresh_checkout
    if build_fixture_library || ! grep -q "is not signed" "$scratch/err"; then
        fail "'$entry' came through trusted: $(cat "$scratch/err")"
    fi
done
system_sources "" "Types: deb
URIs: file:$archive
Suites: bookworm
Components: main
Trusted : yes" || fail "apt itself does not trust 'Trusted : yes': $(cat "$scratch/system-update.log")"
fresh_checkout
if build_fixture_library || ! grep -q "is not signed" "$scratch/err"; then
    fail "'Trusted : yes' came through trusted: $(cat "$scratch/err")"
fi

new_archive signed
native 1.0 CVE-2026-1001
serve bookworm 1.0 CVE-2026-1001
publish
origin=Elsewhere
new_archive other
native 1.0 CVE-2026-1001
serve bookworm 1.0 CVE-2026-1001
publish
origin=Debian
new_archive unused
publish
system_sources "" "Types: deb
URIs: file:$scratch/signed
Suites: bookworm
Components: main

Types: deb
URIs: file:$scratch/other
Suites: bookworm
Components: main

Types: deb
URIs: file:$scratch/unused
Suites: bookworm
Components: main
Enabled: false"
apt-get indextargets | grep -qF "file:$scratch/other" || fail "the system's apt does not read the other vendor's"
fresh_checkout
build_fixture_library || fail "a build with a disabled entry and another vendor's failed: $(cat "$scratch/err")"
private_list=$(cat "$scratch/checkout/build/windows-sources/apt/sources.list"{,.d/*})
for absent in "$scratch/other" "$scratch/unused" rust Enabled '\['; do
    ! grep -qie "$absent" <<<"$private_list" || fail "our own list has '$absent': $private_list"
done
grep -qF "file:$scratch/signed" <<<"$private_list" || fail "our own list lacks the system's archive: $private_list"

((failures == 0)) || exit 1
echo "All checks of the Windows libraries' sources passed."
