# Drawing helpers of the placeholder-picture scripts (app/*/images/
# makeimages.py): RGBA rows, rectangles, discs, PNG and animated GIF writers,
# with the standard library only. Not part of the build.
import os
import struct
import zlib


def blank(w, h):
    return [[(0, 0, 0, 0)] * w for _ in range(h)]


def fill_rect(img, x0, y0, x1, y1, rgba):
    for y in range(max(0, y0), min(len(img), y1)):
        row = img[y]
        for x in range(max(0, x0), min(len(row), x1)):
            row[x] = rgba


def frame_rect(img, x0, y0, x1, y1, rgba, t=2):
    fill_rect(img, x0, y0, x1, y0 + t, rgba)
    fill_rect(img, x0, y1 - t, x1, y1, rgba)
    fill_rect(img, x0, y0, x0 + t, y1, rgba)
    fill_rect(img, x1 - t, y0, x1, y1, rgba)


def disc(img, cx, cy, r, rgba):
    for y in range(len(img)):
        for x in range(len(img[0])):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = rgba


def save_png(img, path):
    h, w = len(img), len(img[0])
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in img)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def lzw_codes(indices, min_size):
    # Every pixel goes out as its own code, with a clear code often enough
    # that the code width never grows: valid, if not small.
    clear, end = 1 << min_size, (1 << min_size) + 1
    per_clear = (1 << min_size) - 2
    codes = []
    for i, v in enumerate(indices):
        if i % per_clear == 0:
            codes.append(clear)
        codes.append(v)
    codes.append(end)
    width = min_size + 1
    acc, bits, out = 0, 0, bytearray()
    for c in codes:
        acc |= c << bits
        bits += width
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    return bytes(out)


def save_gif(frames, palette, path, delay=40):
    h, w = len(frames[0]), len(frames[0][0])
    min_size = 3
    pal = list(palette) + [(0, 0, 0)] * ((1 << min_size) - len(palette))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", w, h, 0x80 | (min_size - 1), 0, 0)
    for r, g, b in pal:
        out += bytes((r, g, b))
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        out += b"\x21\xf9\x04\x00" + struct.pack("<H", delay) + b"\x00\x00"
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        data = lzw_codes([v for row in frame for v in row], min_size)
        out += bytes((min_size,))
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            out += bytes((len(block),)) + block
        out += b"\x00"
    out += b"\x3b"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(out)
