#!/usr/bin/env python3
"""Times a user's action from outside the program, as the user sees it: runs
the trigger command given (e.g. xdotool key Return), then reads the whole X
screen ($DISPLAY, W x H pixels, 1280 x 1024 unless set) until it has not
changed for QUIET seconds (3 unless set), and prints the time from just
before the trigger to the last change seen. A screen read takes some 50 ms,
so that is the figure's grain.

    DISPLAY=:77 tools/screen-settle.py xdotool key Return
"""
import ctypes, ctypes.util, os, subprocess, sys, time, zlib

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

def main():
    quiet = float(os.environ.get("QUIET", "3"))
    w, h = int(os.environ.get("W", "1280")), int(os.environ.get("H", "1024"))
    dpy = xlib.XOpenDisplay(None)
    root = xlib.XDefaultRootWindow(dpy)
    def shot():
        p = xlib.XGetImage(dpy, root, 0, 0, w, h, 0xFFFFFFFF, 2)
        img = ctypes.cast(p, ctypes.POINTER(XImage)).contents
        crc = zlib.crc32(ctypes.string_at(img.data, img.bytes_per_line * img.height))
        libc.free(ctypes.c_void_p(img.data)); libc.free(ctypes.c_void_p(p))
        return crc
    before = shot()
    t0 = time.monotonic()
    subprocess.run(sys.argv[1:], check=True)
    last, last_change, n = before, None, 0
    while True:
        now = time.monotonic()
        c = shot(); n += 1
        if c != last:
            last, last_change = c, now
        if now - (last_change or t0) > quiet:
            break
    if last_change is None:
        print("no change seen"); return 1
    print(f"last screen change {1000*(last_change - t0):.0f} ms after the trigger ({n} screens read)")

libc = ctypes.CDLL(ctypes.util.find_library("c"))
sys.exit(main())
