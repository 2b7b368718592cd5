#!/usr/bin/python3
"""Turns assets/art/**/*.svg into trimmed, palette PNGs and the index that the game reads.

usage: build_art.py SOURCE_FOLDER OUTPUT_FOLDER
"""

import hashlib
import io
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageStat

# Pictures that are drawn among each other share an atlas, so that they share draw calls.
INTERFACE_FOLDERS = {"ui", "icons", "portraits", "hub", "icon"}
LARGEST_ATLAS_SIDE = 660


def run(*command, data=None):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def numbers(text):
    return [float(word) for word in text.split()]


def painted_box(picture):
    """What is not transparent, with one clear pixel around it for the filter to fade into."""
    box = picture.getchannel("A").getbbox()
    if not box:
        raise ValueError("it paints nothing")
    left, top, right, bottom = box
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, picture.width), min(bottom + 1, picture.height)


def edge_colour(picture):
    """Filtering mixes the colour of clear pixels into an edge, so they get the edge's own."""
    alpha = picture.getchannel("A")
    faint = alpha.point(lambda value: 255 if 8 < value < 160 else 0)
    return [round(mean) for mean in ImageStat.Stat(picture.convert("RGB"), faint if faint.getbbox() else alpha).mean]


def save_with_palette(picture, path):
    raw = io.BytesIO()
    picture.save(raw, "PNG", compress_level=0)
    quantised = Image.open(io.BytesIO(run("pngquant", "--floyd=0.4", "--strip", "256", "-", data=raw.getvalue())))
    palette = quantised.getpalette()
    clear = quantised.info.get("transparency", b"")
    for index in [clear] if isinstance(clear, int) else [i for i, alpha in enumerate(clear) if alpha == 0]:
        palette[3 * index : 3 * index + 3] = edge_colour(picture)
    quantised.putpalette(palette)
    path.parent.mkdir(parents=True, exist_ok=True)
    quantised.save(path, bits=8, compress_level=9)


def rasterise(svg, name, png):
    """Writes the picture and gives its line of the index."""
    if " " in name:
        raise ValueError("the index cannot hold a name with a space")
    attributes = ElementTree.parse(svg).getroot().attrib
    width, height = float(attributes["width"]), float(attributes["height"])
    pivot_x, pivot_y = numbers(attributes.get("data-pivot", f"{width / 2} {height / 2}"))
    borders = numbers(attributes.get("data-slice", "0 0 0 0"))

    whole = Image.open(io.BytesIO(run("rsvg-convert", "--zoom", attributes.get("data-scale", "1"), svg)))
    whole = whole.convert("RGBA")
    left, top, right, bottom = (0, 0, *whole.size) if any(borders) else painted_box(whole)
    picture = whole.crop((left, top, right, bottom))
    save_with_palette(picture, png)

    sheet = "ui" if name.split("/")[0] in INTERFACE_FOLDERS else "stage"
    fields = [
        name,
        sheet if max(picture.size) <= LARGEST_ATLAS_SIDE else "-",
        *picture.size,
        int(picture.getchannel("A").getextrema()[0] == 255),
        *(width, height),
        *(pivot_x / width, 1 - pivot_y / height),
        *(left / whole.width, 1 - bottom / whole.height, right / whole.width, 1 - top / whole.height),
        *borders,
    ]
    return " ".join(f"{field:.6g}" if isinstance(field, float) else str(field) for field in fields) + "\n"


def fingerprint(svg):
    """Of all that a picture is made from. Dates would not do: a file keeps its date when it is renamed."""
    inputs = [svg, Path(__file__), *sorted(svg.parent.glob("_*.svg"))]
    return hashlib.sha256(b"".join(path.name.encode() + path.read_bytes() for path in inputs)).hexdigest()


def main(source, output):
    index = output / "index.txt"
    pictures = {
        svg.relative_to(source).with_suffix("").as_posix(): svg
        for svg in sorted(source.rglob("*.svg"))
        if not svg.name.startswith("_")
    }

    def build(name):
        # The stamp holds the picture's line of the index and its fingerprint.
        svg, png, stamp = pictures[name], output / f"{name}.png", output / f"{name}.stamp"
        current = fingerprint(svg)
        if not (png.exists() and stamp.exists() and stamp.read_text().endswith(current)):
            # Both go first, so that a run that stops half way leaves nothing that is untrue.
            index.unlink(missing_ok=True)
            stamp.unlink(missing_ok=True)
            try:
                stamp.write_text(rasterise(svg, name, png) + current)
            except Exception as error:
                sys.exit(f"{svg}: {error}")
        return stamp.read_text().removesuffix(current)

    for path in [*output.rglob("*.png"), *output.rglob("*.stamp")]:
        if path.relative_to(output).with_suffix("").as_posix() not in pictures:
            path.unlink()
    with ThreadPoolExecutor() as pool:
        text = "".join(pool.map(build, pictures))
    # The page is linked again whenever the index is written.
    if not index.exists() or index.read_text() != text:
        index.write_text(text)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
