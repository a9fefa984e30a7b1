#!/usr/bin/env bash
# The Debian packages as a user gets them: built by tools/make-debs,
# unpacked into a scratch root (dpkg-deb -x), the example host built against
# the unpacked header and library through pkg-config and run, the unpacked
# ooxml-replay run on the showcase and asked for its version; lintian, where
# installed, prints no warning and no error.
#   test_debs.sh SOURCE_DIR WORK_DIR OUTPUT_DIR
set -euo pipefail
# (A reader in a pipeline reads to the end, > /dev/null rather than grep -q:
# one that stops early kills the writer with SIGPIPE, a failure under pipefail.)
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
runtime_deb="$debs/libooxmlwriter0_${version}_$(dpkg --print-architecture).deb"
dpkg-deb --ctrl-tarfile "$runtime_deb" | tar -xO ./shlibs |
  grep -x "libooxmlwriter 0 libooxmlwriter0 (>= $version)" > /dev/null || fail "libooxmlwriter0 has no shlibs entry"
# ldconfig runs from the trigger only: no maintainer script of CPack's.
control="$(dpkg-deb --ctrl-tarfile "$runtime_deb" | tar -t)"
[[ "$control" != *postinst* && "$control" != *postrm* ]] || fail "libooxmlwriter0 has maintainer scripts: $control"
# The symbols file lists exactly what the library exports.
symbols="$(dpkg-deb --ctrl-tarfile "$runtime_deb" | tar -xO ./symbols | sed -n 's/^ \([^@]*\)@Base .*/\1/p' | sort)"
exported="$(nm -D --defined-only "$root"/usr/lib/*/libooxmlwriter.so.0 | awk '{ print $3 }' | sort)"
[ "$symbols" = "$exported" ] || fail "symbols file and exports differ: $(diff <(echo "$symbols") <(echo "$exported") | grep '^[<>]' | tr '\n' ' ')"
# Bound at load time, read-only after relocation, stack protector, fortified.
readelf -d "$root"/usr/lib/*/libooxmlwriter.so.0 | grep 'BIND_NOW\|FLAGS.*NOW' > /dev/null || fail "library not linked with -z now"
readelf -l "$root"/usr/lib/*/libooxmlwriter.so.0 | grep GNU_RELRO > /dev/null || fail "library not linked with -z relro"
nm -D "$root/usr/bin/ooxml-replay" | grep '__stack_chk_fail' > /dev/null || fail "ooxml-replay without stack protector"
nm -D "$root"/usr/lib/*/libooxmlwriter.so.0 | grep '__.*_chk@' > /dev/null || fail "library not built with _FORTIFY_SOURCE"
# Where the documentation and the examples are: the tools carry the script
# format and the example scripts, the development files the example host.
for file in ooxmlwriter-tools/docs/script-format.md ooxmlwriter-tools/examples/showcase.jsonl \
            ooxmlwriter-tools/examples/logo.png libooxmlwriter-dev/README.md libooxmlwriter-dev/NEWS.md \
            libooxmlwriter-dev/docs/script-format.md libooxmlwriter-dev/examples/host/memo_host.cpp; do
  [ -s "$root/usr/share/doc/$file" ] || fail "no /usr/share/doc/$file"
done

# The pkg-config file names the installed folders plainly.
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH 2> /dev/null || gcc -print-multiarch)"
export PKG_CONFIG_LIBDIR="$root/usr/lib/$multiarch/pkgconfig"
unset PKG_CONFIG_PATH LD_LIBRARY_PATH PKG_CONFIG_SYSROOT_DIR
[ "$(pkg-config --keep-system-cflags --cflags ooxmlwriter)" = "-I/usr/include " ] ||
  fail "pkg-config --cflags: $(pkg-config --keep-system-cflags --cflags ooxmlwriter)"
[ "$(pkg-config --variable=libdir ooxmlwriter)" = "/usr/lib/$multiarch" ] ||
  fail "pkg-config libdir is $(pkg-config --variable=libdir ooxmlwriter)"
[ "$(pkg-config --modversion ooxmlwriter)" = "${version%-*}" ] || fail "pkg-config version $(pkg-config --modversion ooxmlwriter)"
# The example host, built as the README tells pkg-config users to build it,
# against the unpacked root (pkg-config puts the root before each path),
# with the run path pointing into it.
export PKG_CONFIG_SYSROOT_DIR="$root"
libdir="$(pkg-config --variable=libdir ooxmlwriter)"
[ "$(realpath "$libdir")" = "$(realpath "$root/usr/lib/$multiarch")" ] || fail "pkg-config libdir is $libdir"
# shellcheck disable=SC2046
c++ -std=c++17 -Wall -Wextra -pedantic -Werror "$source_dir/examples/host/memo_host.cpp" -o "$work/memo-host" \
  $(pkg-config --cflags --libs ooxmlwriter) -Wl,-rpath,"$libdir"
unset PKG_CONFIG_SYSROOT_DIR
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
unzip -l "$work/showcase.docx" | grep ' word/document.xml$' > /dev/null || fail "showcase.docx holds no word/document.xml"
[ "$("$root/usr/bin/ooxml-replay" --version)" = "$(printf 'ooxml-replay %s\nlibooxmlwriter %s' "${version%-*}" "${version%-*}")" ] ||
  fail "ooxml-replay --version: $("$root/usr/bin/ooxml-replay" --version)"
"$root/usr/bin/ooxml-replay" --help | grep "see /usr/share/doc/ooxmlwriter-tools/docs/script-format.md" > /dev/null ||
  fail "ooxml-replay --help does not name the installed script format"
# The man page names the installed files, every one of which is there, and
# the environment variables the library reads.
man_page="$(zcat "$root/usr/share/man/man1/ooxml-replay.1.gz")"
grep -q '^\.SH EXIT STATUS' <<< "$man_page" || fail "no man page"
for variable in OOXMLWRITER_TRACE OOXMLWRITER_DIAGNOSTICS SOURCE_DATE_EPOCH; do
  grep -q "^\.B $variable\$" <<< "$man_page" || fail "the man page does not list $variable"
done
for path in $(grep -o '/usr/share/doc/[^ ,;]*' <<< "$man_page" | sed 's/\\-/-/g; s/[.]$//' | sort -u); do
  [ -e "$root$path" ] || fail "the man page names $path, which no package installs"
done

if command -v lintian > /dev/null; then
  lintian_out="$(lintian "$debs"/*.deb 2>&1)" || fail "lintian failed: $lintian_out"
  echo "$lintian_out"
  ! grep -E '^[EW]: ' <<< "$lintian_out" || fail "lintian reports warnings or errors"
else
  echo "lintian is not installed: the packages were not linted"
fi
echo "packages: $(cd "$debs" && echo *.deb)"
