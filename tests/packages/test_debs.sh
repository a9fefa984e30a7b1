#!/usr/bin/env bash
# The Debian packages as a user gets them: built by tools/make-debs,
# unpacked into a scratch root (dpkg-deb -x), the example host built against
# the unpacked header and library through pkg-config and run, the unpacked
# ooxml-replay run on the showcase; lintian, where installed, finds no error.
#   test_debs.sh SOURCE_DIR WORK_DIR OUTPUT_DIR
set -euo pipefail
source_dir="$1" work="$2" output="$3"
debs="$work/debs" root="$work/root"
rm -rf "$debs" "$root"
mkdir -p "$root" "$output"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$source_dir/tools/make-debs" "$debs" "$work/build" > /dev/null
version="$(sed -n 's/^project(ooxmlwriter VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")-1"
field() { dpkg-deb -f "$debs/$1_${version}_$(dpkg --print-architecture).deb" "$2"; }
for package in libooxmlwriter0 libooxmlwriter-dev ooxmlwriter-tools; do
  [ "$(field "$package" Package)" = "$package" ] || fail "no package $package"
  dpkg-deb -x "$debs/${package}_${version}_$(dpkg --print-architecture).deb" "$root"
  [ -s "$root/usr/share/doc/$package/copyright" ] || fail "$package has no copyright file"
done
# The library's own dependencies come from dpkg-shlibdeps; the others need
# the library of exactly their version.
runtime_depends="$(field libooxmlwriter0 Depends)"
for library in libc6 libstdc++6 zlib1g; do
  [[ "$runtime_depends" == *"$library ("* ]] || fail "libooxmlwriter0 does not depend on $library: $runtime_depends"
done
# The library writes its XML itself: libxml2 is the tests' alone.
[[ "$runtime_depends" != *"libxml2"* ]] || fail "libooxmlwriter0 depends on libxml2: $runtime_depends"
[[ "$(field libooxmlwriter-dev Depends)" == "libooxmlwriter0 (= $version)" ]] ||
  fail "libooxmlwriter-dev: $(field libooxmlwriter-dev Depends)"
[[ "$(field ooxmlwriter-tools Depends)" == "libooxmlwriter0 (= $version), libc6 ("* ]] ||
  fail "ooxmlwriter-tools: $(field ooxmlwriter-tools Depends)"
dpkg-deb --ctrl-tarfile "$debs/libooxmlwriter0_${version}_$(dpkg --print-architecture).deb" | tar -xO ./shlibs |
  grep -qx "libooxmlwriter 0 libooxmlwriter0 (>= $version)" || fail "libooxmlwriter0 has no shlibs entry"

# The example host, built as the README tells pkg-config users to build it:
# only the unpacked root is searched, and the run path points into it.
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH 2> /dev/null || gcc -print-multiarch)"
export PKG_CONFIG_LIBDIR="$root/usr/lib/$multiarch/pkgconfig"
unset PKG_CONFIG_PATH LD_LIBRARY_PATH
libdir="$(pkg-config --variable=libdir ooxmlwriter)"
[ "$(realpath "$libdir")" = "$(realpath "$root/usr/lib/$multiarch")" ] || fail "pkg-config libdir is $libdir"
# shellcheck disable=SC2046
c++ -std=c++17 -Wall -Wextra -pedantic -Werror "$source_dir/examples/host/memo_host.cpp" -o "$work/memo-host" \
  $(pkg-config --cflags --libs ooxmlwriter) -Wl,-rpath,"$libdir"
# The libooxmlwriter.so.0 that the loader picks for a program.
loaded() { realpath "$(ldd "$1" | awk '$1 == "libooxmlwriter.so.0" { print $3 }')"; }
unpacked="$(realpath "$root/usr/lib/$multiarch/libooxmlwriter.so.0")"
[ "$(loaded "$work/memo-host")" = "$unpacked" ] || fail "memo-host loads $(loaded "$work/memo-host")"
"$work/memo-host" "$output/package-memo-host.docx" > /dev/null

# The unpacked tool finds the unpacked library through its RUNPATH.
[ "$(loaded "$root/usr/bin/ooxml-replay")" = "$unpacked" ] ||
  fail "ooxml-replay loads $(loaded "$root/usr/bin/ooxml-replay")"
# (The showcase's package is the one the replay tests keep and validate.)
(cd "$source_dir/examples" && "$root/usr/bin/ooxml-replay" showcase.jsonl -o "$work/showcase.docx") > /dev/null
unzip -l "$work/showcase.docx" | grep -q ' word/document.xml$' || fail "showcase.docx holds no word/document.xml"
zcat "$root/usr/share/man/man1/ooxml-replay.1.gz" | grep -q '^\.SH EXIT STATUS' || fail "no man page"

if command -v lintian > /dev/null; then
  lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "$debs"/*.deb 2> /dev/null ||
    fail "lintian reports errors"
else
  echo "lintian is not installed: the packages were not linted"
fi
echo "packages: $(cd "$debs" && echo *.deb)"
