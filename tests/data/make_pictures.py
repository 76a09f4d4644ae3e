#!/usr/bin/env python3
"""Writes the small PNG fixtures of the picture tests into this folder.

    python3 tests/data/make_pictures.py

Pictures whose header asks for far more pixels than the game can use are
only a few hundred bytes: the header is whole, the pixel data is cut short
(a decoder that trusted the header would allocate gigabytes first).
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(
        ">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, idat):
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # RGBA8
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", idat) + chunk(b"IEND", b""))


def pixels(width, height):
    """Rows of opaque pixels, filter byte 0 first on each row."""
    row = b"\x00" + bytes([10, 20, 30, 255]) * width
    return zlib.compress(row * height, 9)


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# Refused from the header alone.
write("huge_60000x60000.png", png(60000, 60000, zlib.compress(b"\0" * 4096)[:400]))
write("too_many_pixels_4000x4001.png",
      png(4000, 4001, zlib.compress(b"\0" * 4096)[:400]))
write("too_wide_4097x1.png", png(4097, 1, pixels(4097, 1)))
# The largest side still decoded.
write("widest_4096x2.png", png(4096, 2, pixels(4096, 2)))
# Whole chunks, but pixel data whose checksum is wrong: libpng reports it.
good = bytearray(pixels(8, 8))
good[-1] ^= 0xFF
write("bad_pixel_data_8x8.png", png(8, 8, bytes(good)))
