#!/usr/bin/python3
"""Gathers the page and the WebAssembly build into BUILD_FOLDER/site, a static site.

usage: build_site.py PAGE_FOLDER BUILD_FOLDER
"""

import base64
import hashlib
import io
import shutil
import sys
from pathlib import Path
from string import Template

from PIL import Image

# The page counts these off on its loading bar.
DOWNLOADS = ["dizerod.wasm", "dizerod.data"]
# What the page shows before the game is there.
PAGE_ASSETS = {
    "icon.png": "art/icon/app.png",
    "logo.png": "art/scenes/logo.png",
    "hexagons.png": "art/scenes/hexagons.png",
    "zunira.png": "art/portraits/zunira.png",
    "Quicksand-Bold.ttf": "fonts/Quicksand-Bold.ttf",
}
# Asked for by these names, by the browser and by a phone's home screen. The rest is in a folder of its own.
TOP = ["index.html", "manifest.json", "icon.png"]


def inline_icon(path):
    """An icon in a file of its own is fetched again at every back gesture."""
    png = io.BytesIO()
    Image.open(path).convert("RGBA").resize((64, 64), Image.LANCZOS).save(png, "PNG")
    return "data:image/png;base64," + base64.b64encode(png.getvalue()).decode()


def gather(page, build, folder):
    shutil.copytree(page, folder)
    for name in ["dizerod.js", *DOWNLOADS]:
        shutil.copyfile(build / name, folder / name)
    for name, asset in PAGE_ASSETS.items():
        shutil.copyfile(build / "assets" / asset, folder / name)


def main(page, build):
    site = build / "site"
    # Else the folders of earlier builds pile up.
    shutil.rmtree(site, ignore_errors=True)
    files = site / "files"
    gather(page, build, files)
    for name in TOP:
        (files / name).rename(site / name)

    # Named after what it holds, so that a page of one build, kept in a cache, never fetches another's.
    version = hashlib.sha256(b"".join(path.read_bytes() for path in sorted(files.iterdir()))).hexdigest()[:10]
    download_bytes = sum((files / name).stat().st_size for name in DOWNLOADS)
    files.rename(site / version)
    index = site / "index.html"
    fields = {"build": version, "download_bytes": download_bytes, "favicon": inline_icon(site / "icon.png")}
    index.write_text(Template(index.read_text()).substitute(fields))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
