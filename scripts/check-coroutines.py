#!/usr/bin/env python3
"""Fails when a coroutine takes a parameter by reference or as a view, or when a lambda with captures is a
coroutine.

A coroutine outlives the call that started it: what a reference parameter, a std::string_view, a
std::span or a lambda's capture points at may be gone by the time it resumes. A function or lambda is a
coroutine when its own body, not that of a lambda inside it, says co_await, co_return or co_yield.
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
# Types that point into what the caller holds, as a reference does.
VIEW = re.compile(r"(?:std::)?(?:\w*string_view|span)")
# What may stand before a type, which is then the last word of a parameter without a name.
QUALIFIERS = {"const", "volatile", "struct", "class"}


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


def into_caller(parameter):
    """How a parameter's own type points into what the caller holds: "by reference", "as a view", or None.
    One inside its template arguments does not count."""
    declaration = top_level_parts(parameter, "=")[0]
    while (inner := re.sub(r"<[^<>]*>|\([^()]*\)", "", declaration)) != declaration:
        declaration = inner
    if "&" in declaration:
        return "by reference"
    words = re.findall(r"[\w:]+", declaration)
    # The last word is the parameter's name when a type stands before it.
    if len(words) > 1 and words[-2] not in QUALIFIERS:
        words.pop()
    return "as a view" if any(VIEW.fullmatch(word) for word in words) else None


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


def mistakes_in(text, file):
    """The mistakes in the code `text` of `file`, as lines that name the file and the line."""
    code = HIDDEN.sub(blank, text)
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
        where = f"{file}:{line}"
        if kind == "lambda" and name:
            found.append(f"{where}: a lambda that captures [{name}] is a coroutine")
        for parameter in top_level_parts(parameters):
            if how := into_caller(parameter):
                what = "a lambda" if kind == "lambda" else name
                found.append(f"{where}: {what} is a coroutine and takes '{' '.join(parameter.split())}' {how}")
    return found


if __name__ == "__main__":
    mistakes = []
    for folder in FOLDERS:
        for path in sorted([*(ROOT / folder).rglob("*.h"), *(ROOT / folder).rglob("*.cpp")]):
            mistakes += mistakes_in(path.read_text(encoding="utf-8"), path.relative_to(ROOT))
    sys.exit("\n".join(mistakes) or None)
