#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the AI chat panel (PNG and
# animated GIF) with the standard library only. Not part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from placeholderpng import blank, fill_rect, frame_rect, disc, save_png, save_gif  # noqa: E402


TEAL = (44, 210, 219, 255)
INK = (37, 42, 51, 255)
SOFT = (200, 204, 210, 255)
RED = (255, 71, 55, 255)


def icon(kind, size=24, colour=INK):
    img = blank(size, size)
    s = size
    if kind == "plus":
        disc(img, s // 2, s // 2, s // 2 - 1, (18, 19, 25, 200))
        fill_rect(img, s // 2 - 1, s // 4, s // 2 + 1, 3 * s // 4, (255, 255, 255, 255))
        fill_rect(img, s // 4, s // 2 - 1, 3 * s // 4, s // 2 + 1, (255, 255, 255, 255))
    elif kind == "frame":
        frame_rect(img, 3, 3, s - 3, s - 3, colour)
    elif kind == "dot":
        disc(img, s // 2, s // 2, s // 3, colour)
    elif kind == "ring":
        disc(img, s // 2, s // 2, s // 2 - 2, colour)
        disc(img, s // 2, s // 2, s // 2 - 5, (0, 0, 0, 0))
    elif kind == "arrow":
        for i in range(s // 3):
            fill_rect(img, s // 3 + i, s // 2 - i, s // 3 + i + 2, s // 2 - i + 2, colour)
            fill_rect(img, s // 3 + i, s // 2 + i - 2, s // 3 + i + 2, s // 2 + i, colour)
    return img


def spinner_gif(path, size):
    palette = [(255, 255, 255), (200, 204, 210), (44, 210, 219)]
    frames = []
    for k in range(4):
        f = [[0] * size for _ in range(size)]
        c = size // 2
        for y in range(size):
            for x in range(size):
                d = (x - c) ** 2 + (y - c) ** 2
                if (size // 3) ** 2 <= d <= (size // 2 - 1) ** 2:
                    quad = (1 if x >= c else 0) + (2 if y >= c else 0)
                    f[y][x] = 2 if quad == k else 1
        frames.append(f)
    save_gif(frames, palette, path)


if __name__ == "__main__":
    a = "AI"
    save_png(icon("plus", 36), f"{a}/aiAdd.png")
    save_png(icon("ring", 24), f"{a}/aiHistory.png")
    save_png(icon("ring", 24, RED), f"{a}/aiSendFail.png")
    save_png(icon("arrow", 16), f"{a}/aiRedo.png")
    save_png(icon("dot", 24, SOFT), f"{a}/aiLike.png")
    save_png(icon("dot", 24, TEAL), f"{a}/aiLike_sel.png")
    save_png(icon("ring", 24, SOFT), f"{a}/aiUnlike.png")
    save_png(icon("ring", 24, TEAL), f"{a}/aiUnlike_sel.png")
    save_png(icon("arrow", 24), f"{a}/back.png")
    save_png(icon("frame", 132, SOFT), f"{a}/aiNoneContent.png")
    for name in ("aiScale1_1", "aiScale2_3", "aiScale3_2"):
        save_png(icon("frame", 16), f"{a}/{name}.png")
    save_png(icon("frame", 18, TEAL), f"{a}/imgStyle_cut.png")
    save_png(icon("dot", 18, TEAL), f"{a}/imgStyle_pen.png")
    save_png(icon("ring", 18, TEAL), f"{a}/imgStyle_printThenCut.png")
    for name in ("loading23", "losing32", "loading11", "starRotation", "buttonLoading"):
        spinner_gif(f"{a}/{name}.gif", 24)
    save_png(icon("frame", 120, SOFT), "calication/networerror.png")
    spinner_gif("help/about/loading.gif", 36)
    save_png(icon("plus", 28), "settingpage/close_black.png")
