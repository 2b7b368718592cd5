#!/usr/bin/python3
"""Gathers the page and the WebAssembly build into GAME_FOLDER/site, a static site.

usage: build_site.py PAGE_FOLDER BUILD_FOLDER [GAME_FOLDER]

GAME_FOLDER holds dizerod.js, .wasm and .data, and is BUILD_FOLDER unless given.
"""

import base64
import gzip
import hashlib
import io
import json
import shutil
import struct
import sys
from pathlib import Path
from string import Template

from PIL import Image

try:
    import brotli
except ImportError:
    brotli = None

# The page counts these off on its loading bar.
DOWNLOADS = ["dizerod.wasm", "dizerod.data"]
# What the title does not need, fetched while it plays, in packs (see pack_later).
LATER = "later-{}.data"
# What the page shows before the game is there.
PAGE_ASSETS = {
    "icon.png": "art/icon/app.png",
    "logo.png": "art/scenes/logo.png",
    "hexagons.png": "art/scenes/hexagons.png",
    "zunira.png": "art/portraits/zunira.png",
    "Quicksand-Bold.ttf": "fonts/Quicksand-Bold.ttf",
}
# Those of them that the title needs too, which the game takes from the page (see cmake/Site.cmake).
SHARED = ["logo.png", "Quicksand-Bold.ttf"]
# Asked for by these names, by the browser and by a phone's home screen. The rest is in a folder of its own.
TOP = ["index.html", "manifest.json", "icon.png"]
# A smaller file is sent as it is, and so is one that compressing does not make a twentieth smaller.
SMALLEST_TO_COMPRESS = 1024
LEAST_SAVING = 1 / 20


def inline_icon(path):
    """An icon in a file of its own is fetched again at every back gesture."""
    png = io.BytesIO()
    Image.open(path).convert("RGBA").resize((64, 64), Image.LANCZOS).save(png, "PNG")
    return "data:image/png;base64," + base64.b64encode(png.getvalue()).decode()


def pack_later(assets, folder):
    """The files listed in coming.txt, in a pack for each number there and in its order: the length of a
    JSON list of [path, size], the list, then each file's bytes. The page writes each file as soon as its
    bytes are in. Returns the names of the packs."""
    packs = {}
    for line in (assets / "coming.txt").read_text().splitlines():
        number, path = line.split()
        packs.setdefault(int(number), []).append(path)
    names = [LATER.format(number) for number in range(max(packs, default=-1) + 1)]
    for number, name in enumerate(names):
        paths = packs.get(number, [])
        files = [(assets / path).read_bytes() for path in paths]
        index = json.dumps([[path, len(data)] for path, data in zip(paths, files)]).encode()
        (folder / name).write_bytes(struct.pack("<I", len(index)) + index + b"".join(files))
    return names


def gather(page, build, game, folder):
    shutil.copytree(page, folder)
    for name in ["dizerod.js", *DOWNLOADS]:
        shutil.copyfile(game / name, folder / name)
    for name, asset in PAGE_ASSETS.items():
        shutil.copyfile(build / "assets" / asset, folder / name)
    return pack_later(build / "assets", folder)


def brotli_of(data, cache, used):
    """Compressing the game this hard takes seconds, so each result is kept for the next build."""
    kept = cache / (hashlib.sha256(data).hexdigest() + ".br")
    used.add(kept)
    if not kept.exists():
        cache.mkdir(exist_ok=True)
        kept.write_bytes(brotli.compress(data, quality=11))
    return kept.read_bytes()


def compress(site, cache):
    """Beside each file, a copy for each encoding that a browser may take instead."""
    used = set()
    for path in sorted(site.rglob("*")):
        if not path.is_file() or path.stat().st_size < SMALLEST_TO_COMPRESS:
            continue
        data = path.read_bytes()
        copies = {".gz": gzip.compress(data, compresslevel=9, mtime=0)}
        if brotli:
            copies[".br"] = brotli_of(data, cache, used)
        for suffix, copy in copies.items():
            if len(copy) <= len(data) * (1 - LEAST_SAVING):
                path.with_name(path.name + suffix).write_bytes(copy)
    for kept in set(cache.glob("*.br")) - used:
        kept.unlink()


def main(page, build, game):
    site = game / "site"
    # Else the folders of earlier builds pile up.
    shutil.rmtree(site, ignore_errors=True)
    files = site / "files"
    packs = gather(page, build, game, files)
    for name in TOP:
        (files / name).rename(site / name)

    # Named after what it holds, so that a page of one build, kept in a cache, never fetches another's.
    version = hashlib.sha256(b"".join(path.read_bytes() for path in sorted(files.iterdir()))).hexdigest()[:10]
    download_bytes = sum((files / name).stat().st_size for name in DOWNLOADS)
    files.rename(site / version)
    index = site / "index.html"
    shared = json.dumps({name: PAGE_ASSETS[name] for name in SHARED})
    fields = {
        "build": version,
        "download_bytes": download_bytes,
        "favicon": inline_icon(site / "icon.png"),
        "shared": shared,
        "packs": json.dumps(packs),
    }
    index.write_text(Template(index.read_text()).substitute(fields))
    compress(site, game / "compressed")


if __name__ == "__main__":
    page_folder, build_folder = Path(sys.argv[1]), Path(sys.argv[2])
    main(page_folder, build_folder, Path(sys.argv[3]) if len(sys.argv) > 3 else build_folder)
