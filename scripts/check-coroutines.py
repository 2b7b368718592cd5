#!/usr/bin/env python3
"""Fails when a coroutine takes a parameter by reference, or when a lambda with captures is a coroutine.

A coroutine outlives the call that started it: what a reference parameter or a lambda's capture points
at may be gone by the time it resumes. A function or lambda is a coroutine when its own body, not that of
a lambda inside it, says co_await, co_return or co_yield.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = ["src", "apps", "benchmarks", "tests", "tools"]
# Comments, texts and characters, which hide no code; a preprocessor line; or one character of code.
HIDDEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\''
                    r"|^[ \t]*#[^\n]*", re.DOTALL | re.MULTILINE)
CONTROL = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "noexcept"}
# What may stand between a parameter list and the body.
TRAILING = re.compile(r"(?:->[\w:<>,\s*&]*|\b(?:mutable|constexpr|const|noexcept|override|final)|&&?)\s*$")


def blank(match):
    """The same text with only its line breaks, so that places keep their line numbers."""
    return re.sub(r"[^\n]", " ", match.group(0))


def opening(text, end, pair):
    """The place of the bracket that the one at `end` closes."""
    depth = 0
    for place in range(end, -1, -1):
        if text[place] == pair[1]:
            depth += 1
        elif text[place] == pair[0]:
            depth -= 1
            if depth == 0:
                return place
    return None


def top_level_parts(text, separator=","):
    parts, depth, start = [], 0, 0
    for place, character in enumerate(text):
        if character in "<([{":
            depth += 1
        elif character in ">)]}":
            depth -= 1
        elif character == separator and depth == 0:
            parts.append(text[start:place])
            start = place + 1
    return [*parts, text[start:]]


def by_reference(parameter):
    """Whether a parameter's own type is a reference; one inside its template arguments does not count."""
    declaration = top_level_parts(parameter, "=")[0]
    while (inner := re.sub(r"<[^<>]*>|\([^()]*\)", "", declaration)) != declaration:
        declaration = inner
    return "&" in declaration


def kind_of(code, brace):
    """For the block that opens at `brace`: ("lambda", captures, parameters), ("function", name,
    parameters), or None for any other block."""
    head = code[max(0, brace - 1500) : brace].rstrip()
    while trailing := TRAILING.search(head):
        head = head[: trailing.start()].rstrip()
    if not head:
        return None
    parameters = ""
    if head.endswith(")"):
        start = opening(head, len(head) - 1, "()")
        if start is None:
            return None
        parameters = head[start + 1 : -1]
        head = head[:start].rstrip()
        if head.endswith("]"):
            start = opening(head, len(head) - 1, "[]")
            return ("lambda", head[start + 1 : -1].strip(), parameters) if start is not None else None
        name = re.search(r"[\w:~<>]+$", head)
        if not name or name.group(0).split("::")[-1] in CONTROL or head.endswith(("]", ")")):
            return None
        return ("function", name.group(0), parameters)
    if head.endswith("]"):
        start = opening(head, len(head) - 1, "[]")
        if start is not None and not re.search(r"[\w)\]]\s*$", head[:start]):
            return ("lambda", head[start + 1 : -1].strip(), "")
    return None


def mistakes_in(path):
    code = HIDDEN.sub(blank, path.read_text(encoding="utf-8"))
    # Every block, innermost last, as (opening place, kind).
    opened, functions, found = [], [], []
    for match in re.finditer(r"[{}]|(?<!operator )\bco_(?:await|return|yield)\b", code):
        if match.group(0) == "{":
            opened.append((match.start(), kind_of(code, match.start())))
        elif match.group(0) == "}":
            if opened:
                opened.pop()
        else:
            enclosing = next(((place, kind) for place, kind in reversed(opened) if kind), None)
            if enclosing and enclosing not in functions:
                functions.append(enclosing)
    for place, (kind, name, parameters) in functions:
        line = code.count("\n", 0, place) + 1
        where = f"{path.relative_to(ROOT)}:{line}"
        if kind == "lambda" and name:
            found.append(f"{where}: a lambda that captures [{name}] is a coroutine")
        for parameter in top_level_parts(parameters):
            if by_reference(parameter):
                what = "a lambda" if kind == "lambda" else name
                found.append(f"{where}: {what} is a coroutine and takes '{' '.join(parameter.split())}' by reference")
    return found


mistakes = []
for folder in FOLDERS:
    for path in sorted([*(ROOT / folder).rglob("*.h"), *(ROOT / folder).rglob("*.cpp")]):
        mistakes += mistakes_in(path)
sys.exit("\n".join(mistakes) or None)
