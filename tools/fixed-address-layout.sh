#!/usr/bin/env bash
# fixed-address-layout.sh <command> [<argument>...]: runs the command, and
# every process it starts, with the same address layout at each start (no
# randomisation, as `setarch -R` sets it); on a machine that refuses that,
# as it is (`AddressLayoutTest` then fails and says so).
#
# Wine as Debian builds it (wine64 8.0, without its preloader) maps the page
# of the system's shared data at its fixed address 0x7ffe0000 as a program
# starts. The loader lies at 0x7d000000 and the kernel puts the heap at a
# random place in the gigabyte above it: about once in a few thousand starts
# the heap covers that page, and Wine ends the program with status 1 before
# any of its code ran, its one error line ("failed to map the shared user
# data") silenced by WINEDEBUG=-all. With the layout fixed the heap begins
# right after the loader, far below the page.
if setarch "$(uname -m)" -R true 2>/dev/null; then
    exec setarch "$(uname -m)" -R "$@"
fi
exec "$@"
