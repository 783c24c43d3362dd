#!/bin/sh
# The compiler launcher of every tree the Makefile configures, when the
# machine has ccache: runs the compiler through the cache with paths taken
# relative to the project folder (this script's parent), so that a clone or
# worktree in another folder hits the same entries, and with the sloppiness
# that lets the cache take files compiled with precompiled headers. Set here
# rather than in make's environment, so that a `cmake --build` started
# directly uses the cache as make does.
CCACHE_BASEDIR="$(cd "$(dirname "$0")/.." && pwd)"
# Debug objects name their build folder; without this a clone in another
# folder would miss every entry of the cache.
CCACHE_NOHASHDIR=1
CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR CCACHE_NOHASHDIR CCACHE_SLOPPINESS
exec ccache "$@"
