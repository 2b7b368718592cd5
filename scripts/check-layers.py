#!/usr/bin/env python3
"""Fails when a file under src reaches, itself or through other headers, what its layer may not use."""
import functools
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
PLATFORM = r"SDL|box2d/|emscripten"
# A file's layer is the first that matches its path, and may reach the headers that match beside it.
LAYERS = [
    (r"Engine/", rf"Engine/|{PLATFORM}"),
    (r"Kiv", r"Engine/|Kiv"),
    (r"Game/Gameplay/", r"Engine/|Game/(Gameplay/|Constants/|Metagame/Datas/|Utils/Saturate)"),
    (r"Game/Layouts/", r"Engine/|Kiv|Game/"),
    (r"Game/", r"Engine/|Kiv|Game/(?!Layouts/)"),
]


@functools.cache
def includes(file):
    """The game's own headers, by their path under src, and the platform's."""
    found = []
    for name in re.findall(r'^\s*#\s*include\s*["<](.+?)[">]', (SOURCE / file).read_text(), re.MULTILINE):
        own = [path for path in ((SOURCE / file).parent / name, SOURCE / name) if path.is_file()]
        if own:
            found.append(str(own[0].resolve().relative_to(SOURCE)))
        elif re.match(PLATFORM, name):
            found.append(name)
    return found


def trespasses(file, allowed, seen):
    for header in includes(file):
        if header in seen:
            continue
        seen.add(header)
        if not re.match(allowed, header):
            yield header
        elif (SOURCE / header).is_file():
            yield from (f"{each}, through {header}" for each in trespasses(header, allowed, seen))


mistakes = []
for path in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
    file = str(path.relative_to(SOURCE))
    allowed = next(allowed for layer, allowed in LAYERS if re.match(layer, file))
    mistakes += [f"src/{file} may not use {header}" for header in trespasses(file, allowed, set())]
sys.exit("\n".join(mistakes) or None)
