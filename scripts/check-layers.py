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
def includes(source, file):
    """The game's own headers, by their path under `source`, and the platform's."""
    found = []
    for name in re.findall(r'^\s*#\s*include\s*["<](.+?)[">]', (source / file).read_text(), re.MULTILINE):
        own = [path for path in ((source / file).parent / name, source / name) if path.is_file()]
        if own:
            found.append(str(own[0].resolve().relative_to(source)))
        elif re.match(PLATFORM, name):
            found.append(name)
    return found


def trespasses(source, file, allowed, seen):
    for header in includes(source, file):
        if header in seen:
            continue
        seen.add(header)
        if not re.match(allowed, header):
            yield header
        elif (source / header).is_file():
            yield from (f"{each}, through {header}" for each in trespasses(source, header, allowed, seen))


def mistakes_under(source):
    """Each file under the folder `source` that reaches what its layer may not use, with what it reaches."""
    source = source.resolve()
    mistakes = []
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        file = str(path.relative_to(source))
        allowed = next(allowed for layer, allowed in LAYERS if re.match(layer, file))
        mistakes += [f"src/{file} may not use {header}" for header in trespasses(source, file, allowed, set())]
    return mistakes


if __name__ == "__main__":
    sys.exit("\n".join(mistakes_under(SOURCE)) or None)
