#!/usr/bin/env python3
"""Draws the kind icons, the tool-bar glyphs, the splash picture and the program icon of
Tavimor as PNG files under resources/, and writes resources/resources.qrc.

Only the Python standard library is used. The pictures use the 16 colours of the classic
Windows palette; the kind icons and glyphs stand on a teal (0,128,128) background that the
program makes transparent when it loads them.

    scripts/draw-icons.py                 # (re)writes resources/
    scripts/draw-icons.py --sheet FILE    # also writes an enlarged contact sheet to look at
"""

import os
import struct
import sys
import zlib

PALETTE = {
    ".": (0, 128, 128),  # teal: the transparent background
    "k": (0, 0, 0),
    "m": (128, 0, 0),
    "g": (0, 128, 0),
    "o": (128, 128, 0),
    "n": (0, 0, 128),
    "p": (128, 0, 128),
    "s": (192, 192, 192),
    "d": (128, 128, 128),
    "r": (255, 0, 0),
    "l": (0, 255, 0),
    "y": (255, 255, 0),
    "b": (0, 0, 255),
    "f": (255, 0, 255),
    "a": (0, 255, 255),
    "w": (255, 255, 255),
}

# A 3 x 5 pixel font for the letters drawn into icons.
FONT = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"], "D": ["110", "101", "101", "101", "110"],
    "E": ["111", "100", "110", "100", "111"], "F": ["111", "100", "110", "100", "100"],
    "G": ["011", "100", "101", "101", "011"], "L": ["100", "100", "100", "100", "111"],
    "M": ["101", "111", "111", "101", "101"], "N": ["101", "111", "111", "111", "101"],
    "O": ["010", "101", "101", "101", "010"], "P": ["110", "101", "110", "100", "100"],
    "Q": ["010", "101", "101", "111", "011"], "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"], "T": ["111", "010", "010", "010", "010"],
    "U": ["101", "101", "101", "101", "111"], "W": ["101", "101", "111", "111", "101"],
    "X": ["101", "101", "010", "101", "101"], "a": ["000", "011", "101", "101", "011"],
    "b": ["100", "110", "101", "101", "110"], "f": ["011", "010", "111", "010", "010"],
    "x": ["000", "101", "010", "101", "101"], "9": ["111", "101", "111", "001", "111"],
    "?": ["110", "001", "010", "000", "010"], "(": ["01", "10", "10", "10", "01"],
    ")": ["10", "01", "01", "01", "10"], "-": ["000", "000", "111", "000", "000"],
    "/": ["001", "001", "010", "100", "100"], "V": ["101", "101", "101", "101", "010"],
    "I": ["111", "010", "010", "010", "111"], "1": ["010", "110", "010", "010", "111"],
}


class Canvas:
    def __init__(self, w, h, bg="."):
        self.w, self.h = w, h
        self.p = [[bg] * w for _ in range(h)]

    def px(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.px(x, y0, c)
            self.px(x, y1, c)
        for y in range(y0, y1 + 1):
            self.px(x0, y, c)
            self.px(x1, y, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.px(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ellipse(self, x0, y0, x1, y1, edge, inside=None):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        rx, ry = (x1 - x0) / 2 + 0.5, (y1 - y0) / 2 + 0.5
        def within(x, y):
            return ((x + 0.5 - cx - 0.5) / rx) ** 2 + ((y + 0.5 - cy - 0.5) / ry) ** 2 <= 1.0
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if not within(x, y):
                    continue
                border = not (within(x - 1, y) and within(x + 1, y) and within(x, y - 1) and within(x, y + 1))
                if border:
                    self.px(x, y, edge)
                elif inside:
                    self.px(x, y, inside)

    def text(self, x, y, s, c):
        for ch in s:
            glyph = FONT[ch]
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.px(x + gx, y + gy, c)
            x += len(glyph[0]) + 1

    def art(self, x, y, rows):
        """Overlays ASCII art; a blank leaves the pixel as it is."""
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c != " ":
                    self.px(x + dx, y + dy, c)

    # Windows-style 3D shapes.
    def raised(self, x0, y0, x1, y1, face="s"):
        self.fill(x0, y0, x1, y1, face)
        self.fill(x0, y0, x1, y0, "w")
        self.fill(x0, y0, x0, y1, "w")
        self.fill(x0, y1, x1, y1, "k")
        self.fill(x1, y0, x1, y1, "k")
        self.fill(x0 + 1, y1 - 1, x1 - 1, y1 - 1, "d")
        self.fill(x1 - 1, y0 + 1, x1 - 1, y1 - 1, "d")

    def field(self, x0, y0, x1, y1, inside="w"):
        self.fill(x0, y0, x1, y1, inside)
        self.frame(x0, y0, x1, y1, "d")

    def scaled(self, factor):
        out = Canvas(self.w * factor, self.h * factor)
        for y in range(out.h):
            for x in range(out.w):
                out.p[y][x] = self.p[y // factor][x // factor]
        return out


def write_png(path, canvas):
    raw = bytearray()
    for row in canvas.p:
        raw.append(0)
        for c in row:
            raw.extend(PALETTE[c])
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------- kind icons (16 x 15)

def icon():
    return Canvas(16, 15)


def window_shape(c, x0=1, y0=1, x1=14, y1=13, title="n"):
    c.fill(x0, y0, x1, y1, "w")
    c.frame(x0, y0, x1, y1, "k")
    c.fill(x0 + 1, y0 + 1, x1 - 1, y0 + 2, title)
    c.fill(x1 - 3, y0 + 1, x1 - 2, y0 + 2, "s")


def page(c, x0, y0, x1, y1, lines="k", paper="w"):
    """A sheet of script text with a folded corner."""
    c.fill(x0, y0, x1, y1, paper)
    c.frame(x0, y0, x1, y1, "k")
    c.px(x1, y0, ".")
    c.px(x1 - 1, y0, "k")
    c.px(x1, y0 + 1, "k")
    c.px(x1 - 1, y0 + 1, "k")
    for y in range(y0 + 3, y1 - 1, 2):
        c.fill(x0 + 2, y, x1 - 2 - (y % 3), y, lines)


def k_unknown():
    c = icon()
    c.ellipse(2, 0, 13, 14, "n", "b")
    c.art(5, 3, [
        " wwww ",
        "ww  ww",
        "    ww",
        "   ww ",
        "  ww  ",
        "      ",
        "  ww  ",
        "  ww  ",
    ])
    return c


def k_app():
    c = icon()
    # A stack of windows with a spark: the application that holds them all.
    window_shape(c, 4, 0, 15, 9, "d")
    window_shape(c, 0, 4, 11, 14, "n")
    c.art(3, 8, [
        " y ",
        "yry",
        " y ",
    ])
    c.art(6, 9, ["rr", "rr"])
    return c


def k_uo():
    c = icon()
    # A cube: the user object, a building block of its own.
    c.art(1, 1, [
        "     kkkkkkkkk",
        "    kffffffffkk",
        "   kffffffffkpk",
        "  kffffffffkppk",
        " kkkkkkkkkkpppk",
        " kwwwwwwwwkpppk",
        " kwppppppwkpppk",
        " kwppppppwkpppk",
        " kwppppppwkppk ",
        " kwppppppwkpk  ",
        " kwwwwwwwwkk   ",
        " kkkkkkkkkk    ",
    ])
    c.text(4, 7, "U", "w")
    return c


def k_cbx():
    c = icon()
    c.field(1, 3, 8, 10)
    c.art(2, 4, [
        "     k",
        "    kk",
        "k  kk ",
        "kkkk  ",
        " kk   ",
    ])
    c.fill(10, 6, 15, 7, "k")
    return c


def k_cb():
    c = icon()
    c.raised(0, 2, 15, 12)
    c.text(4, 5, "O", "k")
    c.art(8, 5, ["k k", "kk ", "k  ", "kk ", "k k"])
    return c


def k_dw():
    c = icon()
    # A grid of rows and columns with a header band.
    c.fill(0, 1, 15, 13, "w")
    c.frame(0, 1, 15, 13, "k")
    c.fill(1, 2, 14, 4, "y")
    c.fill(1, 5, 14, 5, "k")
    for y in (8, 11):
        c.fill(1, y, 14, y, "s")
    for x in (5, 10):
        c.fill(x, 2, x, 12, "d")
    c.fill(1, 6, 4, 7, "a")
    c.fill(6, 6, 9, 7, "a")
    c.fill(11, 6, 14, 7, "a")
    return c


def k_ddlb():
    c = icon()
    c.field(0, 0, 15, 5)
    c.fill(2, 2, 8, 3, "k")
    c.raised(10, 1, 14, 4)
    c.art(11, 2, ["kkk", " k "])
    c.fill(0, 6, 11, 14, "w")
    c.frame(0, 6, 11, 14, "k")
    c.fill(1, 7, 10, 9, "n")
    c.fill(2, 8, 8, 8, "w")
    c.fill(2, 11, 8, 11, "k")
    c.fill(2, 13, 7, 13, "k")
    return c


def k_ddplb():
    c = k_ddlb()
    # Small pictures in front of the list items.
    c.fill(1, 7, 10, 13, "w")
    c.frame(0, 6, 11, 14, "k")
    c.fill(2, 7, 4, 9, "r")
    c.fill(6, 8, 10, 8, "k")
    c.fill(2, 11, 4, 13, "l")
    c.fill(6, 12, 10, 12, "k")
    return c


def k_em():
    c = icon()
    c.field(0, 3, 15, 11)
    c.text(2, 5, "9", "n")
    c.text(6, 5, "/", "k")
    c.text(10, 5, "9", "n")
    return c


def event_page(mark):
    c = icon()
    page(c, 0, 0, 10, 14)
    if mark == "new":
        c.art(8, 6, [
            "  yy  ",
            "  yy  ",
            "yyyyyy",
            "yyyyyy",
            "  yy  ",
            "  yy  ",
        ])
    elif mark == "ancestor":
        # Only inherited: a greyed page with an arrow coming down from the ancestor.
        c = icon()
        page(c, 0, 0, 10, 14, lines="d", paper="s")
        c.art(9, 2, [
            "  n  ",
            " nnn ",
            "nnnnn",
            "  n  ",
            "  n  ",
            "  n  ",
            "  n  ",
        ])
    elif mark == "extend":
        # Extends: a second, grey page behind the own script, joined by a plus.
        c = icon()
        page(c, 5, 0, 15, 10, lines="d", paper="s")
        page(c, 0, 4, 10, 14)
        c.art(10, 10, [
            " g ",
            "ggg",
            " g ",
        ])
    elif mark == "override":
        # Overrides: the ancestor's page is struck through by the own one.
        c = icon()
        page(c, 5, 0, 15, 10, lines="d", paper="s")
        c.line(6, 1, 14, 9, "r")
        c.line(7, 1, 14, 8, "r")
        page(c, 0, 4, 10, 14)
    return c


def k_scrnew():
    c = icon()
    page(c, 0, 0, 10, 14)
    c.art(9, 7, [
        "  gg  ",
        "  gg  ",
        "gggggg",
        "gggggg",
        "  gg  ",
        "  gg  ",
    ])
    return c


def function_icon(face, letter_colour):
    c = icon()
    c.ellipse(0, 0, 15, 14, "k", face)
    c.art(3, 3, [
        "     kk ",
        "    k   ",
        "    k   ",
        "  kkkkk ",
        "    k   ",
        "    k   ",
        "    k   ",
        "   k    ",
        " kk     ",
    ])
    for y in range(15):
        for x in range(16):
            if c.p[y][x] == "k" and 3 <= x <= 11 and 3 <= y <= 11:
                c.p[y][x] = letter_colour
    c.art(10, 7, ["k k", " k ", "k k"])
    return c


def k_func():
    return function_icon("y", "n")


def k_funca():
    # A function reached through an ancestor: the same sign, greyed.
    return function_icon("s", "d")


def k_globals():
    c = icon()
    c.ellipse(1, 0, 14, 14, "n", "b")
    c.art(3, 2, [
        "  ll      ",
        " lllll  l ",
        "llllll  ll",
        " llll   ll",
        "  ll   lll",
        "   l  lll ",
        "       l  ",
        "   ll     ",
        "  llll    ",
    ])
    c.line(2, 7, 13, 7, "a")
    return c


def k_graph():
    c = icon()
    c.fill(1, 0, 1, 13, "k")
    c.fill(1, 13, 15, 13, "k")
    c.fill(3, 7, 5, 12, "r")
    c.fill(7, 3, 9, 12, "b")
    c.fill(11, 5, 13, 12, "y")
    for (x0, x1, y) in ((3, 5, 7), (7, 9, 3), (11, 13, 5)):
        c.frame(x0, y, x1, 12, "k")
    return c


def k_gbx():
    c = icon()
    c.frame(0, 3, 15, 14, "d")
    c.frame(1, 4, 14, 13, "w")
    c.fill(2, 1, 10, 5, ".")
    c.text(3, 1, "G", "k")
    c.text(7, 1, "B", "k")
    return c


def k_hsb():
    c = icon()
    c.fill(0, 4, 15, 10, "s")
    c.raised(0, 4, 4, 10)
    c.raised(11, 4, 15, 10)
    c.art(1, 6, ["  k", " kk", "  k"])
    c.art(12, 6, ["k  ", "kk ", "k  "])
    c.raised(6, 4, 9, 10)
    return c


def k_vsb():
    c = icon()
    c.fill(4, 0, 11, 14, "s")
    c.raised(4, 0, 11, 4)
    c.raised(4, 10, 11, 14)
    c.art(6, 1, [" k ", "kkk"])
    c.art(6, 11, ["kkk", " k "])
    c.raised(4, 5, 11, 9)
    return c


def k_line():
    c = icon()
    c.line(1, 13, 14, 1, "k")
    c.line(2, 13, 14, 2, "k")
    return c


def k_lbx():
    c = icon()
    c.field(0, 0, 15, 14)
    c.fill(11, 1, 14, 13, "s")
    c.raised(11, 1, 14, 4)
    c.raised(11, 10, 14, 13)
    c.fill(1, 2, 10, 4, "n")
    c.fill(2, 3, 8, 3, "w")
    for y in (6, 9, 12):
        c.fill(2, y, 8, y, "k")
    return c


def k_lv():
    c = icon()
    c.field(0, 0, 15, 14)
    for (x, y, col) in ((2, 2, "r"), (9, 2, "b"), (2, 8, "g"), (9, 8, "p")):
        c.fill(x + 1, y, x + 3, y + 2, col)
        c.frame(x + 1, y, x + 3, y + 2, "k")
        c.fill(x, y + 4, x + 4, y + 4, "k")
    return c


def k_mle():
    c = icon()
    c.field(0, 0, 15, 14)
    for i, y in enumerate((3, 5, 7, 9, 11)):
        c.fill(2, y, 12 - (i % 2) * 3, y, "k")
    c.fill(10, 10, 10, 12, "k")
    return c


def k_menu():
    c = icon()
    # A menu bar with a pulled-down menu.
    c.fill(0, 0, 15, 3, "s")
    c.frame(0, 0, 15, 3, "k")
    c.fill(1, 1, 6, 2, "n")
    c.fill(2, 1, 5, 1, "w")
    c.fill(9, 2, 13, 2, "k")
    c.fill(1, 4, 11, 14, "w")
    c.frame(1, 4, 11, 14, "k")
    c.fill(12, 5, 12, 14, "d")
    c.fill(3, 6, 9, 6, "k")
    c.fill(2, 8, 10, 9, "n")
    c.fill(3, 9, 8, 9, "w")
    c.fill(3, 11, 7, 11, "k")
    c.fill(3, 13, 9, 13, "k")
    return c


def k_oval():
    c = icon()
    c.ellipse(0, 2, 15, 12, "k", "y")
    return c


def k_p():
    c = icon()
    # A framed landscape: sun, hills and sky.
    c.fill(0, 1, 15, 13, "a")
    c.frame(0, 1, 15, 13, "k")
    c.ellipse(10, 3, 13, 6, "y", "y")
    c.art(1, 6, [
        "    g         ",
        "   ggg    g   ",
        "  ggggg  ggg  ",
        " ggggggggggggg",
        "gggggggggggggg",
        "gggggggggggggg",
    ])
    return c


def k_pb():
    c = icon()
    c.raised(0, 1, 15, 13)
    c.fill(3, 4, 12, 10, "a")
    c.frame(3, 4, 12, 10, "d")
    c.ellipse(9, 5, 11, 7, "y", "y")
    c.art(4, 7, ["  g    ", " ggg g ", "ggggggg"])
    return c


def k_plb():
    c = icon()
    c.field(0, 0, 15, 14)
    for (y, col) in ((2, "r"), (6, "b"), (10, "g")):
        c.fill(2, y, 4, y + 2, col)
        c.fill(6, y + 1, 12, y + 1, "k")
    return c


def k_pipe():
    c = icon()
    # Two data stores joined by a pipe: data flows from one to the other.
    for x0 in (0, 10):
        c.ellipse(x0, 1, x0 + 5, 3, "k", "s")
        c.fill(x0, 2, x0 + 5, 11, "s")
        c.fill(x0, 2, x0, 11, "k")
        c.fill(x0 + 5, 2, x0 + 5, 11, "k")
        c.ellipse(x0, 10, x0 + 5, 12, "k", "s")
        c.fill(x0 + 1, 2, x0 + 4, 10, "s")
        c.ellipse(x0, 1, x0 + 5, 3, "k", "d")
    c.fill(6, 6, 9, 8, "y")
    c.fill(6, 5, 9, 5, "k")
    c.fill(6, 9, 9, 9, "k")
    c.art(7, 6, ["r ", "rr", "r "])
    return c


def k_proj():
    c = icon()
    # A package tied with string: the project that builds the executable.
    c.art(0, 0, [
        "    kkkkkkkkk   ",
        "   kooooooookk  ",
        "  kooooooookok  ",
        " kkkkkkkkkkook  ",
        " kyyyyyyyyk ok  ",
        " kyyyyyyyykook  ",
        " kyyyyyyyykook  ",
        " kmmmmmmmmkook  ",
        " kyyyyyyyykook  ",
        " kyyyyyyyykook  ",
        " kyyyyyyyykok   ",
        " kyyyyyyyykk    ",
        " kkkkkkkkkk     ",
    ])
    c.fill(5, 4, 6, 11, "m")
    c.fill(2, 4, 9, 4, "y")
    return c


def k_query():
    c = icon()
    # A table with a magnifying glass: a query.
    c.fill(0, 0, 10, 10, "w")
    c.frame(0, 0, 10, 10, "k")
    c.fill(1, 1, 9, 2, "y")
    for y in (5, 8):
        c.fill(1, y, 9, y, "s")
    c.fill(5, 1, 5, 9, "d")
    c.ellipse(7, 6, 13, 12, "k", "a")
    c.line(12, 11, 15, 14, "k")
    c.line(13, 11, 15, 13, "k")
    return c


def k_rb():
    c = icon()
    c.ellipse(0, 3, 8, 11, "d", "w")
    c.fill(3, 6, 5, 8, "k")
    c.px(3, 6, "d")
    c.fill(10, 6, 15, 7, "k")
    return c


def k_rect():
    c = icon()
    c.fill(1, 2, 14, 12, "r")
    c.frame(1, 2, 14, 12, "k")
    return c


def k_rrect():
    c = icon()
    c.fill(1, 2, 14, 12, "l")
    c.frame(1, 2, 14, 12, "k")
    for (x, y) in ((1, 2), (14, 2), (1, 12), (14, 12)):
        c.px(x, y, ".")
    for (x, y) in ((2, 3), (13, 3), (2, 11), (13, 11)):
        c.px(x, y, "k")
    return c


def k_rte():
    c = icon()
    c.field(0, 0, 15, 14)
    c.text(2, 2, "A", "r")
    c.fill(6, 3, 13, 3, "b")
    c.fill(6, 5, 11, 5, "b")
    c.fill(2, 8, 13, 8, "k")
    c.fill(2, 10, 10, 10, "g")
    c.fill(2, 12, 12, 12, "k")
    return c


def k_sle():
    c = icon()
    c.field(0, 3, 15, 11)
    c.text(2, 5, "ab", "k")
    c.fill(10, 4, 10, 10, "k")
    return c


def k_st():
    c = icon()
    c.art(1, 2, [
        "    kk    ",
        "   kkkk   ",
        "   k  k   ",
        "  kk  kk  ",
        "  k    k  ",
        " kkkkkkkk ",
        " k      k ",
        "kk      kk",
        "k        k",
    ])
    c.text(12, 6, "a", "k")
    return c


def k_struc():
    c = icon()
    # A record of typed fields, braced.
    c.art(0, 0, [
        "  kk            ",
        " k              ",
        " k  gggggggggg  ",
        " k  gwwwwwwwwg  ",
        " k  gggggggggg  ",
        "k   gwwwwwwwwg  ",
        " k  gggggggggg  ",
        " k  gwwwwwwwwg  ",
        " k  gggggggggg  ",
        " k  gwwwwwwwwg  ",
        " k  gggggggggg  ",
        " k              ",
        "  kk            ",
    ])
    c.art(14, 0, ["k ", " k", " k", " k", " k", "  ", " k", " k", " k", " k", " k", " k", "k "])
    c.px(15, 5, "k")
    c.px(14, 5, ".")
    return c


def k_tab():
    c = icon()
    c.fill(0, 4, 15, 14, "s")
    c.frame(0, 4, 15, 14, "k")
    c.fill(0, 1, 6, 4, "s")
    c.frame(0, 1, 6, 4, "k")
    c.fill(1, 4, 5, 4, "s")
    c.fill(7, 2, 12, 4, "d")
    c.frame(7, 2, 12, 4, "k")
    c.fill(2, 8, 12, 8, "k")
    c.fill(2, 11, 9, 11, "k")
    return c


def k_tv():
    c = icon()
    c.field(0, 0, 15, 14, "w")
    c.fill(3, 4, 3, 12, "d")
    for y in (6, 9, 12):
        c.fill(4, y, 6, y, "d")
    c.fill(2, 2, 4, 4, "n")
    for (y, col) in ((5, "y"), (8, "r"), (11, "g")):
        c.fill(7, y, 9, y + 2, col)
        c.frame(7, y, 9, y + 2, "k")
    c.fill(11, 3, 13, 3, "k")
    return c


def k_win():
    c = icon()
    window_shape(c, 0, 1, 15, 13)
    c.fill(2, 6, 8, 6, "k")
    c.raised(9, 9, 13, 11)
    return c


KIND_ICONS = {
    "UNKNOWN": k_unknown, "APP": k_app, "UO": k_uo, "CBX": k_cbx, "CB": k_cb, "DW": k_dw,
    "DDLB": k_ddlb, "DDPLB": k_ddplb, "EM": k_em,
    "SCRANC": lambda: event_page("ancestor"), "SCREXT": lambda: event_page("extend"),
    "SCRNEW": k_scrnew, "SCRANO": lambda: event_page("override"),
    "FUNCA": k_funca, "FUNC": k_func, "GLOBALS": k_globals, "GRAPH": k_graph, "GBX": k_gbx,
    "HSB": k_hsb, "LINE": k_line, "LBX": k_lbx, "LV": k_lv, "MLE": k_mle, "MENU": k_menu,
    "OVAL": k_oval, "P": k_p, "PB": k_pb, "PLB": k_plb, "PIPE": k_pipe, "PROJ": k_proj,
    "QUERY": k_query, "RB": k_rb, "RECT": k_rect, "RRECT": k_rrect, "RTE": k_rte, "SLE": k_sle,
    "ST": k_st, "STRUC": k_struc, "TAB": k_tab, "TV": k_tv, "VSB": k_vsb, "WIN": k_win,
}


# ---------------------------------------------------------------- tool-bar glyphs (16 x 16)

def glyph():
    return Canvas(16, 16)


def g_close():
    c = glyph()
    window_shape(c, 0, 1, 13, 12)
    c.art(7, 7, [
        "rr   rr",
        " rr rr ",
        "  rrr  ",
        " rr rr ",
        "rr   rr",
    ])
    return c


def g_open():
    c = glyph()
    # An opening folder.
    c.art(0, 2, [
        " kkkk           ",
        "kyyyyk          ",
        "kyyyyykkkkkkk   ",
        "kyyyyyyyyyyyk   ",
        "kyyykkkkkkkkkkkk",
        "kyykoooooooooook",
        "kyykoooooooooook",
        "kykoooooooooook ",
        "kykoooooooooook ",
        "kkoooooooooook  ",
        "kkkkkkkkkkkkkk  ",
    ])
    return c


def g_refresh():
    c = glyph()
    c.art(1, 1, [
        "     gggg     ",
        "   gg    gg g ",
        "  g        ggg",
        " g         ggg",
        " g       gggg ",
        "g             ",
        "g            g",
        "g            g",
        " gggg       g ",
        "ggg         g ",
        "ggg        g  ",
        " g gg    gg   ",
        "     gggg     ",
    ])
    return c


def g_cancel():
    c = glyph()
    c.ellipse(0, 0, 15, 15, "m", "r")
    c.art(4, 4, [
        "ww  ww",
        "www www"[:6],
        " wwww ",
        " wwww ",
        "www ww"[:6],
        "ww  ww",
    ])
    c.art(4, 4, ["ww  ww", "wwwwww", " wwww ", " wwww ", "wwwwww", "ww  ww"])
    c.fill(6, 5, 9, 5, "w")
    c.fill(6, 8, 9, 8, "w")
    return c


def printer(c, y=6):
    c.fill(3, y - 5, 11, y, "w")
    c.frame(3, y - 5, 11, y, "k")
    c.fill(5, y - 3, 9, y - 3, "k")
    c.fill(0, y, 14, y + 6, "s")
    c.frame(0, y, 14, y + 6, "k")
    c.fill(1, y + 1, 13, y + 1, "w")
    c.fill(2, y + 4, 12, y + 4, "k")
    c.px(12, y + 2, "l")


def g_preview():
    c = glyph()
    page(c, 0, 0, 10, 14)
    c.ellipse(7, 6, 13, 12, "k", "a")
    c.line(12, 11, 15, 14, "m")
    c.line(13, 11, 15, 13, "m")
    return c


def g_print():
    c = glyph()
    printer(c, 7)
    return c


def g_find():
    c = glyph()
    # A class tree under a magnifying glass.
    c.fill(0, 1, 4, 3, "n")
    c.fill(2, 4, 2, 10, "k")
    c.fill(3, 6, 5, 6, "k")
    c.fill(3, 10, 5, 10, "k")
    c.fill(6, 5, 8, 7, "n")
    c.fill(6, 9, 8, 11, "n")
    c.ellipse(7, 0, 14, 7, "k", "a")
    c.line(13, 7, 15, 10, "k")
    c.line(12, 7, 14, 10, "k")
    return c


def arrow(c, up, colour):
    rows = [
        "      kk      ",
        "     kyyk     ",
        "    kyyyyk    ",
        "   kyyyyyyk   ",
        "  kyyyyyyyyk  ",
        " kkkkyyyykkkk ",
        "    kyyyyk    ",
        "    kyyyyk    ",
        "    kyyyyk    ",
        "    kyyyyk    ",
        "    kkkkkk    ",
    ]
    rows = [r.replace("y", colour) for r in rows]
    if not up:
        rows = rows[::-1]
    c.art(1, 2, rows)


def g_ancestor():
    c = glyph()
    arrow(c, True, "b")
    return c


def g_descendent():
    c = glyph()
    arrow(c, False, "b")
    return c


def toggle_base(letter_icon):
    c = glyph()
    # A small up-arrow (from the ancestor) beside the thing that is inherited.
    letter_icon(c)
    c.art(11, 0, [
        "  k  ",
        " kbk ",
        "kbbbk",
        " kbk ",
        " kbk ",
        " kkk ",
    ])
    return c


def g_ancestor_events():
    def draw(c):
        page(c, 0, 3, 9, 15)
    return toggle_base(draw)


def g_ancestor_variables():
    def draw(c):
        c.fill(0, 5, 10, 14, "w")
        c.frame(0, 5, 10, 14, "k")
        c.text(2, 7, "x", "n")
        c.art(6, 8, ["k", "", "k"])
        c.fill(6, 8, 8, 8, "k")
        c.fill(6, 10, 8, 10, "k")
    return toggle_base(draw)


def g_ancestor_functions():
    def draw(c):
        c.ellipse(0, 4, 10, 14, "k", "y")
        c.text(3, 6, "f", "n")
        c.art(6, 9, ["k k", " k ", "k k"])
    return toggle_base(draw)


def g_show_arguments():
    c = glyph()
    c.text(0, 5, "f", "n")
    c.text(4, 5, "(", "k")
    c.text(7, 5, "a", "m")
    c.text(11, 5, ")", "k")
    c.fill(0, 12, 15, 12, "d")
    return c


def g_jump():
    c = glyph()
    # The PowerBuilder painter (a window) with an arrow leaping out of it.
    window_shape(c, 0, 4, 10, 15, "m")
    c.art(6, 0, [
        "      bbbb",
        "        bb",
        "       b b",
        "      b  b",
        "     b    ",
        "    b     ",
        "   b      ",
    ])
    return c


def pb_logo(c, x, y):
    c.ellipse(x, y, x + 9, y + 9, "n", "b")
    c.text(x + 1, y + 3, "P", "w")
    c.text(x + 5, y + 3, "B", "y")


def g_switch():
    c = glyph()
    pb_logo(c, 6, 6)
    c.art(0, 0, [
        "   k      ",
        "   kk     ",
        "kkkkyk    ",
        "kyyyyyk   ",
        "kkkkyk    ",
        "   kk     ",
        "   k      ",
    ])
    return c


def g_preferences():
    c = glyph()
    # A check list with a pencil.
    c.fill(0, 0, 11, 15, "w")
    c.frame(0, 0, 11, 15, "k")
    for y in (3, 7, 11):
        c.frame(2, y - 1, 4, y + 1, "k")
        c.fill(6, y, 9, y, "k")
    c.art(2, 2, ["", " g"])
    c.px(3, 3, "g")
    c.px(3, 7, "g")
    c.line(15, 4, 9, 14, "m")
    c.line(14, 4, 8, 14, "y")
    c.line(15, 5, 9, 15, "m")
    c.px(8, 15, "k")
    return c


def g_help():
    c = glyph()
    c.ellipse(0, 0, 15, 15, "n", "b")
    c.art(4, 2, [
        "  yyyy  ",
        " yy  yy ",
        " yy  yy ",
        "    yy  ",
        "   yy   ",
        "   yy   ",
        "        ",
        "   yy   ",
        "   yy   ",
    ])
    return c


# Index in the tool bar's image list = position in this list.
TOOLBAR_GLYPHS = [
    ("close", g_close), ("open", g_open), ("refresh", g_refresh), ("cancel", g_cancel),
    ("printpreview", g_preview), ("print", g_print), ("find", g_find), ("ancestor", g_ancestor),
    ("descendent", g_descendent), ("ancestorevents", g_ancestor_events),
    ("ancestorvariables", g_ancestor_variables), ("ancestorfunctions", g_ancestor_functions),
    ("showarguments", g_show_arguments), ("jumptopbobject", g_jump), ("switchtopb", g_switch),
    ("preferences", g_preferences), ("help", g_help),
]


# ---------------------------------------------------------------- splash (90 x 128) and program icon

def splash():
    c = Canvas(90, 128, "n")
    # Night-blue ground with a lighter band: a class hierarchy as a tree of windows.
    for y in range(128):
        if y % 4 == 0 and y > 96:
            c.fill(0, y, 89, y, "b")
    c.frame(0, 0, 89, 127, "k")
    c.frame(1, 1, 88, 126, "s")

    def node(x, y, colour):
        c.fill(x, y, x + 17, y + 11, "w")
        c.frame(x, y, x + 17, y + 11, "k")
        c.fill(x + 1, y + 1, x + 16, y + 3, colour)

    # Root, two children, three grandchildren, joined by lines.
    c.fill(44, 22, 44, 30, "y")
    c.fill(20, 30, 68, 30, "y")
    c.fill(20, 30, 20, 38, "y")
    c.fill(68, 30, 68, 38, "y")
    c.fill(20, 50, 20, 58, "y")
    c.fill(8, 58, 32, 58, "y")
    c.fill(8, 58, 8, 64, "y")
    c.fill(32, 58, 32, 64, "y")
    c.fill(68, 50, 68, 64, "y")
    node(35, 10, "r")
    node(11, 38, "g")
    node(59, 38, "g")
    node(0 + 2, 64, "p")
    node(23, 64, "p")
    node(59, 64, "p")
    # A magnifying glass over the lower branch.
    c.ellipse(40, 72, 72, 104, "s")
    c.ellipse(41, 73, 71, 103, "w")
    c.ellipse(42, 74, 70, 102, "s")
    for d in range(5):
        c.line(68 + d, 100, 82 + d, 116, "o" if d in (0, 4) else "y")
    c.text(6, 110, "TAVIMOR", "y")
    return c


def program_icon():
    c = Canvas(32, 32, "n")
    c.frame(0, 0, 31, 31, "k")
    def node(x, y, colour):
        c.fill(x, y, x + 9, y + 6, "w")
        c.frame(x, y, x + 9, y + 6, "k")
        c.fill(x + 1, y + 1, x + 8, y + 2, colour)
    c.fill(15, 9, 15, 13, "y")
    c.fill(7, 13, 24, 13, "y")
    c.fill(7, 13, 7, 17, "y")
    c.fill(24, 13, 24, 17, "y")
    node(11, 3, "r")
    node(3, 17, "g")
    node(20, 17, "g")
    c.text(8, 26, "TAV", "y")
    return c


# ---------------------------------------------------------------- output

def main(argv):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    root = os.path.normpath(root)
    os.makedirs(os.path.join(root, "kinds"), exist_ok=True)
    os.makedirs(os.path.join(root, "toolbar"), exist_ok=True)
    files = []
    kinds = {}
    for name, draw in sorted(KIND_ICONS.items()):
        pic = draw()
        assert (pic.w, pic.h) == (16, 15), name
        rel = "kinds/%s.png" % name
        write_png(os.path.join(root, rel), pic)
        files.append(rel)
        kinds[name] = pic
    glyphs = []
    for i, (name, draw) in enumerate(TOOLBAR_GLYPHS):
        pic = draw()
        rel = "toolbar/%02d-%s.png" % (i, name)
        write_png(os.path.join(root, rel), pic)
        files.append(rel)
        glyphs.append(pic)
    write_png(os.path.join(root, "TVSPLASH.png"), splash())
    files.append("TVSPLASH.png")
    write_png(os.path.join(root, "tavimor.png"), program_icon())
    files.append("tavimor.png")

    with open(os.path.join(root, "resources.qrc"), "w") as f:
        f.write("<!DOCTYPE RCC>\n<!-- Written by scripts/draw-icons.py -->\n<RCC version=\"1.0\">\n")
        f.write("  <qresource prefix=\"/\">\n")
        for rel in files:
            f.write("    <file>%s</file>\n" % rel)
        f.write("  </qresource>\n</RCC>\n")

    if len(argv) > 2 and argv[1] == "--sheet":
        pics = list(kinds.items()) + [(n, g) for (n, _), g in zip(TOOLBAR_GLYPHS, glyphs)]
        cols = 10
        cell = 16 * 4 + 6
        rows = (len(pics) + cols - 1) // cols
        sheet = Canvas(cols * cell, rows * cell + 128 * 2 + 8, "s")
        for i, (_, pic) in enumerate(pics):
            big = pic.scaled(4)
            ox, oy = (i % cols) * cell + 3, (i // cols) * cell + 3
            for y in range(big.h):
                for x in range(big.w):
                    sheet.px(ox + x, oy + y, big.p[y][x])
        big = splash().scaled(2)
        for y in range(big.h):
            for x in range(big.w):
                sheet.px(4 + x, rows * cell + 4 + y, big.p[y][x])
        icon32 = program_icon().scaled(4)
        for y in range(icon32.h):
            for x in range(icon32.w):
                sheet.px(200 + x, rows * cell + 4 + y, icon32.p[y][x])
        write_png(argv[2], sheet)
        print("order:", " ".join(n for n, _ in pics))


if __name__ == "__main__":
    main(sys.argv)
