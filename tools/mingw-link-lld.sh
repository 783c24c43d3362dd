#!/usr/bin/env bash
# Links a Windows program with LLD instead of the GNU linker: a test program
# that takes GNU ld 15 seconds to link takes LLD about one.
#
# The cross compiler is configured with a fixed GNU linker, so it ignores
# -fuse-ld=lld. This script asks the compiler driver (first argument, the
# rest its usual link arguments) for the link line it would run (-###),
# takes the collect2 command out of it and runs the same arguments through
# ld.lld, which understands the GNU linker's MinGW options. The linker
# plugin's options are dropped: nothing is built with link-time optimisation.
set -euo pipefail

driver=$1
shift

link_line=$("$driver" -### "$@" 2>&1 | grep -E '^ "?[^ "]*/collect2(\.exe)?"? ' || true)
if [[ -z $link_line ]]; then
    echo "mingw-link-lld.sh: $driver printed no link line for these arguments" >&2
    exit 1
fi

# The driver prints the arguments as a shell would read them: those with
# spaces or quotes in double quotes, with \ and " escaped.
eval "set -- $link_line"
shift   # collect2 itself

lld_args=()
while (($#)); do
    case $1 in
        -plugin) shift ;;        # and the plugin's path after it
        -plugin-opt=*) ;;
        *) lld_args+=("$1") ;;
    esac
    shift
done

exec ld.lld "${lld_args[@]}"
