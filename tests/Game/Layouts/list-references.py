#!/usr/bin/env python3
"""Writes the C++ that names every reference a layout fills: the public pointer fields that start empty
(`T* name = nullptr;`) of the game's classes. Left out are the fields that the code fills as the game
runs (a field of that name is assigned outside the layouts, never in them), and those that their class
compares with nullptr in its header, which may stay empty, such as a button's optional text.

Usage: list-references.py OUTPUT.cpp
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SOURCE = ROOT / "src"
HIDDEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"', re.DOTALL)
CLASS = re.compile(r"(?<!enum )\b(class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{")
FIELD = re.compile(r"^\s*(?:const\s+)?[\w:]+(?:<[\w:, ]*>)?\s*\*\s*(\w+)\s*=\s*nullptr\s*;", re.MULTILINE)
MEMBER = re.compile(r"^\s*(\w+)\s+(\w+)\s*;", re.MULTILINE)


def closing(text, start):
    depth = 0
    for place in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[place], 0)
        if depth == 0:
            return place
    return len(text)


def public_parts(kind, body):
    """The text of a class body where its members are public, nested classes left out."""
    while match := CLASS.search(body):
        body = body[: match.start()] + body[closing(body, match.end() - 1) + 1 :]
    parts, public = [], kind == "struct"
    for piece in re.split(r"^\s*(public|protected|private)\s*:", body, flags=re.MULTILINE):
        if piece in ("public", "protected", "private"):
            public = piece == "public"
        elif public:
            parts.append(piece)
    return "".join(parts)


def classes_in(text):
    """Each class of a header that is no template, nested ones too, by its name in the namespace, with
    its public fields and members."""
    spans = []
    for match in CLASS.finditer(text):
        end = closing(text, match.end() - 1)
        outer = [name for start, stop, name, _ in spans if start < match.start() < stop]
        is_template = re.search(r">\s*$", text[: match.start()]) or any(
            template for start, stop, _, template in spans if start < match.start() < stop)
        spans.append((match.start(), end, "::".join([*outer, match.group(2)]), bool(is_template)))
        if is_template:
            continue
        body = text[match.end() : end]
        public = public_parts(match.group(1), body)
        optional = set(re.findall(r"\b(\w+)\s*[!=]=\s*nullptr", body))
        yield spans[-1][2], [field for field in FIELD.findall(public) if field not in optional], \
            MEMBER.findall(public)


def main(output):
    classes, headers = {}, {}
    for header in sorted([*SOURCE.glob("Game/**/*.h"), *SOURCE.glob("Kiv*/**/*.h")]):
        text = HIDDEN.sub(" ", header.read_text(encoding="utf-8"))
        for name, fields, members in classes_in(text):
            classes[name] = (fields, members)
            headers[name] = header.relative_to(SOURCE)
    assigned = {True: set(), False: set()}
    for path in sorted(SOURCE.rglob("*.cpp")):
        code = HIDDEN.sub(" ", path.read_text(encoding="utf-8"))
        assigned["Layouts" in path.parts].update(re.findall(r"(?:\.|->)(\w+)\s*=(?!=)", code))
    at_run_time = assigned[False] - assigned[True]

    checks, included = [], set()
    for name, (fields, members) in sorted(classes.items()):
        if "::" in name:
            continue
        # The pointers of a member whose class has some, such as a set of effects.
        paths = [field for field in fields if field not in at_run_time]
        paths += [f"{member}.{field}" for kind, member in members if kind in classes and kind != name
                  for field in classes[kind][0] if field not in at_run_time]
        if not paths:
            continue
        included.add(headers[name])
        lines = "".join(f'\n    check("{path}", object.{path});' for path in paths)
        checks.append(f'  Check<{name}>(script, found, "{name}", [](const {name}& object, const auto& check) {{{lines}\n  }});')

    includes = "".join(f'#include "{header}"\n' for header in sorted(map(str, included)))
    Path(output).write_text(f"""// Made by tests/Game/Layouts/list-references.py from the headers and the layouts: do not edit.
{includes}#include "Game/Layouts/EmptyReferences.h"

namespace dizerod {{

void FindEmptyReferences(const Script& script, const EmptyReferenceCallback& found) {{
{chr(10).join(checks)}
}}

}}  // namespace dizerod
""", encoding="utf-8")


main(sys.argv[1])
