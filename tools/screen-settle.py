#!/usr/bin/env python3
"""Times a user's action from outside the program, as the user sees it: runs
the trigger command given (e.g. xdotool key Return), then reads the whole X
screen ($DISPLAY, W x H pixels, 1280 x 1024 unless set) until it has not
changed for QUIET seconds (3 unless set), and prints the time from just
before the trigger to the last change seen. A screen read takes some 50 ms,
so that is the figure's grain.

With CHANGES=1 it also lists every change seen: its time after the trigger,
the time of day at the read that saw it (seconds since 1970, as a program
under Wine reads it with GetSystemTimePreciseAsFileTime, so that marks the
program writes can be set beside it) and the rectangle of pixels that differ
from the screen read before.

    DISPLAY=:77 tools/screen-settle.py xdotool key Return
"""
import ctypes, ctypes.util, os, subprocess, sys, time

xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]

class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]

def first_difference(a, b, lo, hi):
    """The first index in [lo, hi) where the byte strings differ (they do)."""
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if a[lo:mid] != b[lo:mid]:
            hi = mid
        else:
            lo = mid
    return lo

def last_difference(a, b, lo, hi):
    """The last index in [lo, hi) where the byte strings differ (they do)."""
    reversed_a, reversed_b = a[lo:hi][::-1], b[lo:hi][::-1]
    return hi - 1 - first_difference(reversed_a, reversed_b, 0, hi - lo)

def changed_rectangle(old, new, stride, bytes_per_pixel):
    """Left, top, right, bottom (inclusive) of the pixels that differ."""
    rows = [y for y in range(len(new) // stride) if old[y * stride:(y + 1) * stride] != new[y * stride:(y + 1) * stride]]
    left, right = stride, 0
    for y in rows:
        row = y * stride
        left = min(left, first_difference(old, new, row, row + stride) - row)
        right = max(right, last_difference(old, new, row, row + stride) - row)
    return left // bytes_per_pixel, rows[0], right // bytes_per_pixel, rows[-1]

def main():
    quiet = float(os.environ.get("QUIET", "3"))
    w, h = int(os.environ.get("W", "1280")), int(os.environ.get("H", "1024"))
    list_changes = os.environ.get("CHANGES") == "1"
    dpy = xlib.XOpenDisplay(None)
    root = xlib.XDefaultRootWindow(dpy)
    def shot():
        p = xlib.XGetImage(dpy, root, 0, 0, w, h, 0xFFFFFFFF, 2)
        img = ctypes.cast(p, ctypes.POINTER(XImage)).contents
        pixels = ctypes.string_at(img.data, img.bytes_per_line * img.height)
        stride, bytes_per_pixel = img.bytes_per_line, img.bits_per_pixel // 8
        libc.free(ctypes.c_void_p(img.data)); libc.free(ctypes.c_void_p(p))
        return pixels, stride, bytes_per_pixel
    before, stride, bytes_per_pixel = shot()
    t0, t0_of_day = time.monotonic(), time.time()
    subprocess.run(sys.argv[1:], check=True)
    last, last_change, n = before, None, 0
    while True:
        now = time.monotonic()
        pixels = shot()[0]; n += 1
        if pixels != last:
            if list_changes:
                left, top, right, bottom = changed_rectangle(last, pixels, stride, bytes_per_pixel)
                print(f"  change {1000*(now - t0):6.0f} ms (at {t0_of_day + now - t0:.3f}): "
                      f"x {left}-{right}, y {top}-{bottom}")
            last, last_change = pixels, now
        if now - (last_change or t0) > quiet:
            break
    if last_change is None:
        print("no change seen"); return 1
    print(f"last screen change {1000*(last_change - t0):.0f} ms after the trigger ({n} screens read)"
          + (f"; trigger at {t0_of_day:.3f}" if list_changes else ""))

libc = ctypes.CDLL(ctypes.util.find_library("c"))
sys.exit(main())
