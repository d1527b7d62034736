"""The eyes' raw input: the X server's picture of its screen, and pictures saved from it.

The virtual X server is started with a folder for its frame buffer, which it keeps as an XWD file in memory; reading
that file gives the screen's pixels exactly as a screenshot would, without a process per picture.
"""

import struct
import time
import zlib

import numpy as np


class Screen:
    def __init__(self, buffer_path):
        self.path = buffer_path
        self.pixels = None

    def _open(self):
        raw = np.memmap(self.path, dtype=np.uint8, mode="r")
        header = struct.unpack(">25I", bytes(raw[:100]))
        header_size, width, height, bits, line = header[0], header[4], header[5], header[11], header[12]
        colours = header[19]
        if bits != 32:
            raise RuntimeError(f"the screen has {bits} bits a pixel; start it with depth 24")
        start = header_size + colours * 12
        self.pixels = raw[start : start + line * height].reshape(height, line // 4, 4)[:, :width]
        self.size = (width, height)

    def grab(self):
        """The screen now, as a height x width x 3 array of red, green and blue, and when it was taken."""
        if self.pixels is None:
            self._open()
        taken = time.monotonic()
        return self.pixels[:, :, 2::-1].copy(), taken


def save_png(rgb, path):
    height, width, _ = rgb.shape
    rows = np.zeros((height, width * 3 + 1), np.uint8)
    rows[:, 1:] = rgb.reshape(height, -1)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows.tobytes(), 3)))
        out.write(chunk(b"IEND", b""))


def load_png_via_convert(path):
    """For calibrating on saved pictures: decodes any picture with ImageMagick."""
    import subprocess

    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True).stdout
    width, height = map(int, size.split())
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, np.uint8).reshape(height, width, 3).copy()
