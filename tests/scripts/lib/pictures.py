"""Pictures for the window scripts: PNG read and write, an X window dump made a PNG, and a
count of pixels near a colour. The standard library only, so the scripts need no packages."""
import struct
import zlib


def read_png(path):
    """(width, height, channels, rows) of an 8-bit RGB or RGBA PNG, its rows unfiltered."""
    data = open(path, "rb").read()
    w, h, depth, kind = struct.unpack(">IIBB", data[16:26])
    assert depth == 8 and kind in (2, 6), (path, depth, kind)
    n = 4 if kind == 6 else 3
    raw, pos = b"", 8
    while pos < len(data):
        size, tag = struct.unpack(">I4s", data[pos:pos + 8])
        if tag == b"IDAT":
            raw += data[pos + 8:pos + 8 + size]
        pos += 12 + size
    raw = zlib.decompress(raw)
    rows, prev, stride = [], bytearray(w * n), w * n
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - n] if i >= n else 0
            b, c = prev[i], prev[i - n] if i >= n else 0
            p = a + b - c
            paeth = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else (b if abs(p - b) <= abs(p - c) else c)
            line[i] = (line[i] + [0, a, b, (a + b) // 2, paeth][f]) & 255
        rows.append(line)
        prev = line
    return w, h, n, rows


def write_png(path, w, h, rgb_rows):
    """An RGB PNG of rows of w * 3 bytes each."""
    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xffffffff)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(b"\0" + bytes(r) for r in rgb_rows))) + chunk(b"IEND", b"")
    open(path, "wb").write(png)


def xwd_to_png(src, dst):
    """A 32-bit X window dump (xwd -silent) written as a PNG."""
    data = open(src, "rb").read()
    head = struct.unpack(">25I", data[:100])
    size, width, height, order, bpp, stride, ncolors = head[0], head[4], head[5], head[7], head[11], head[12], head[19]
    assert bpp == 32, bpp
    pixels = data[size + ncolors * 12:]
    b, g, r = (0, 1, 2) if order == 0 else (3, 2, 1)
    rows = []
    for y in range(height):
        line = pixels[y * stride:y * stride + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[r::4], line[g::4], line[b::4]
        rows.append(rgb)
    write_png(dst, width, height, rows)


def near(path, box, rgb, tol=40):
    """Pixels (every second one each way) within tol of rgb inside box, a (x0, y0, x1, y1) of
    fractions of the picture."""
    w, h, n, rows = read_png(path)
    count = 0
    for y in range(int(box[1] * h), int(box[3] * h), 2):
        for x in range(int(box[0] * w), int(box[2] * w), 2):
            px = rows[y][x * n:x * n + 3]
            count += all(abs(px[k] - rgb[k]) < tol for k in range(3))
    return count
