#!/usr/bin/env python3
"""Writes the C++ that names every reference a layout fills: the public pointer fields that start empty
(`T* name = nullptr;`, `T* name{};`, `T* a = nullptr, *b = nullptr;`) or have no initializer (`T* name;`)
of the game's classes, and those of their members. Left out are, for each class, the fields that the code
fills as the game runs (a field of that class is assigned outside the layouts, never in them), and those
that the class compares with nullptr in its header, which may stay empty, such as a button's optional text.

An assignment is of the class of the object that it is made on, as found from the declarations of the
file and of the class whose function makes it. One made on an object whose class is not found exempts no
field as filled at run time, and one made by a layout keeps the fields of that name in every class.

Usage: list-references.py OUTPUT.cpp
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SOURCE = ROOT / "src"
HIDDEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|^[ \t]*#[^\n]*',
                    re.DOTALL | re.MULTILINE)
CLASS = re.compile(r"(?<!enum )\b(class|struct)\s+(\w+)\s*(?:final\s*)?(:[^;{]*)?\{")
ACCESS = re.compile(r"\s*(public|protected|private)\s*:(?!:)")
# What may stand between the parameters of a function and its body.
TRAILING = re.compile(r"\)\s*(?:const|noexcept|override|final|->\s*[\w:<>,\s*&]+|\s)*$")
# The declarations that are no fields.
NO_FIELD = re.compile(r"\s*(?:using|friend|typedef|template|enum|static|virtual|explicit|operator|~)\b|.*[()]")
DECLARATOR = re.compile(r"\s*(\*?)\s*(?:const\s+)?(\w+)\s*(.*)", re.DOTALL)
EMPTY = re.compile(r"(?:=\s*)?(?:nullptr|\{\s*(?:nullptr)?\s*\})?")
# An assignment to a field: on a named object (`a.b->name =`), on what a call gives (`f()->name =`), named
# in a braced initializer (`{.name =`), or bare in a function of its class.
ASSIGNED = re.compile(r"(?:\b(?P<chain>\w+(?:\s*(?:\.|->)\s*\w+)*)\s*(?:\.|->)|(?P<call>(?<=[)\]])\s*(?:\.|->))|"
                      r"(?P<braced>(?<=[{,(])\s*\.)|(?<=[;{}:)]))\s*(?P<field>\w+)\s*=(?!=)")
# The definition of a function of a class, which starts a line.
FUNCTION = re.compile(r"^[^\s#}][^;{}()]*?\b((?:\w+::)+)~?\w+\s*\([^;{}]*\)[^;{}()]*\{", re.MULTILINE)


def closing(text, start):
    depth = 0
    for place in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[place], 0)
        if depth == 0:
            return place
    return len(text)


def top_level_parts(text):
    parts, depth, start = [], 0, 0
    for place, character in enumerate(text):
        if character in "<([{":
            depth += 1
        elif character in ">)]}":
            depth -= 1
        elif character == "," and depth == 0:
            parts.append(text[start:place])
            start = place + 1
    return [*parts, text[start:]]


def members_of(kind, body):
    """Each field that a class body declares, nested classes and the bodies of functions left out, as
    (name, type, whether a pointer, whether it starts empty, whether public), and the text of the bodies
    of its functions."""
    while match := CLASS.search(body):
        body = body[: match.start()] + ";" + body[closing(body, match.end() - 1) + 1 :]
    fields, functions, public, statement, place = [], [], kind == "struct", "", 0
    while place < len(body):
        character = body[place]
        if character == "{":
            end = closing(body, place)
            if TRAILING.search(statement) or re.search(r"\b(?:enum|namespace)\b", statement):
                functions.append(body[place : end + 1])
                statement, place = "", end + 1
                continue
            statement += body[place : end + 1]
            place = end + 1
            continue
        if character == ";":
            fields += [(*field, public) for field in fields_in(statement)]
            statement = ""
        elif character == ":" and (access := ACCESS.fullmatch(statement + ":")):
            public, statement = access.group(1) == "public", ""
        else:
            statement += character
        place += 1
    return fields, "".join(functions)


def fields_in(statement):
    """The fields of one declaration, as (name, type, whether a pointer, whether it starts empty)."""
    statement = re.sub(r"^\s*(?:mutable|inline|constexpr)\s+", "", statement.strip())
    if not statement or NO_FIELD.match(statement) or "&" in statement.split("=")[0]:
        return []
    first, *others = top_level_parts(statement)
    head = re.match(r"((?:const\s+)?[\w:]+\s*(?:<.*>)?(?:\s*const\b)?)(\s*\*?\s*(?:const\s+)?\w+.*)", first,
                    re.DOTALL)
    if not head:
        return []
    kind, found = head.group(1).strip(), []
    for declarator in [head.group(2), *others]:
        if parts := DECLARATOR.fullmatch(declarator):
            pointer, name, rest = parts.groups()
            found.append((name, kind, bool(pointer), bool(pointer) and EMPTY.fullmatch(rest.strip()) is not None))
    return found


class Class:
    def __init__(self, name, kind, bases, body, header):
        self.name, self.header = name, header
        self.bases = [re.sub(r"<.*", "", base).split()[-1] for base in top_level_parts(bases)] if bases else []
        fields, functions = members_of(kind, body)
        self.types = {name: type for name, type, *_ in fields}
        optional = set(re.findall(r"\b(\w+)\s*[!=]=\s*nullptr", body))
        self.references = [name for name, _, _, empty, public in fields if empty and public and name not in optional]
        self.members = [(name, type) for name, type, pointer, _, public in fields if public and not pointer]
        self.functions = functions


def classes_in(text, header):
    """Each class of a header that is no template, nested ones too, by its name in the namespace."""
    spans = []
    for match in CLASS.finditer(text):
        end = closing(text, match.end() - 1)
        outer = [name for start, stop, name, _ in spans if start < match.start() < stop]
        is_template = re.search(r">\s*$", text[: match.start()]) or any(
            template for start, stop, _, template in spans if start < match.start() < stop)
        spans.append((match.start(), end, "::".join([*outer, match.group(2)]), bool(is_template)))
        if not is_template:
            yield Class(spans[-1][2], match.group(1), match.group(3)[1:] if match.group(3) else "",
                        text[match.end() : end], header)


class Classes:
    def __init__(self, classes):
        self.classes = classes

    def named(self, type, scope="", held=False):
        """The class that the type `type` names where `scope` is the class of the code; with `held`, also
        the one that it holds, as `Ref<T>` or `std::unique_ptr<T>` do."""
        type = re.sub(r"\b(?:const|struct|class)\b|[*&\s]", "", type)
        inner = re.fullmatch(r"[\w:]+<([\w:]+)>", type)
        if held and inner and not self.named(re.sub(r"<.*", "", type), scope):
            type = inner.group(1)
        type = re.sub(r"^(?:::)?(?:dizerod::)?", "", type)
        parts = scope.split("::") if scope else []
        for depth in range(len(parts), -1, -1):
            name = "::".join([*parts[:depth], type])
            if name in self.classes:
                return self.classes[name]
        return None

    def owner(self, type, field):
        """The class among `type` and its bases that declares `field`."""
        if type is None:
            return None
        if field in type.types:
            return type
        for base in type.bases:
            if owner := self.owner(self.named(base, type.name.rpartition("::")[0]), field):
                return owner
        return None

    def of_object(self, chain, code, place, scope):
        """The class of the object `chain` (`a`, `a.b`, `this->a`) at `place` in `code`, in the code of the
        class `scope`."""
        names = [name for name in re.split(r"\s*(?:\.|->)\s*", chain) if name != "this"]
        if not names:
            return self.named(scope) if scope else None
        current = self.declared(names[0], code, place, scope)
        for name in names[1:]:
            owner = self.owner(current, name)
            current = owner and self.named(owner.types[name], owner.name, held=True)
        return current

    def declared(self, name, code, place, scope):
        """The class of the variable `name`: the nearest declaration before `place`, or a field of `scope`."""
        before = code[:place]
        declarations = list(re.finditer(
            rf"([\w:]+(?:<[\w:<>, *]*>)?)\s*(?:const\s*)?[&*]*\s*(?:const\s+)?\b{name}\b\s*(?=[=;,){{\[:])",
            before))
        for declaration in reversed(declarations):
            type = declaration.group(1)
            if type in ("return", "else", "case", "delete", "new", "throw", "co_return", "co_await"):
                continue
            if type == "auto":
                made = re.match(r"[^;]*?<([\w:]+)\s*\*?>\s*\(", code[declaration.end() :])
                return self.named(made.group(1), scope) if made else None
            return self.named(type, scope, held=True)
        own = self.owner(self.named(scope), name) if scope else None
        return own and self.named(own.types[name], own.name, held=True)

    def braced(self, code, place, scope):
        """The class of the braced initializer whose field is named at `place`."""
        depth = 0
        for start in range(place - 1, -1, -1):
            depth += {"}": 1, "{": -1}.get(code[start], 0)
            if depth < 0:
                break
        else:
            return None
        head = code[:start].rstrip()
        if named := re.search(r"([\w:]+(?:<[\w:<>, *]*>)?)\s*$", head):
            if found := self.named(named.group(1), scope):
                return found
        if target := re.search(r"(\w+(?:\s*(?:\.|->)\s*\w+)*)\s*=\s*$", head):
            return self.of_object(target.group(1), code, target.start(), scope)
        return None


def assignments(classes, code, scope=None):
    """Each assignment to a field in `code`, as (class or None, field). Code outside the functions of a
    class is of `scope`."""
    functions = [(match.end(), closing(code, match.end() - 1), match.group(1)[:-2])
                 for match in FUNCTION.finditer(code)]
    for match in ASSIGNED.finditer(code):
        chain, field = match.group("chain"), match.group("field")
        place = match.start()
        own = next((name for start, end, name in functions if start <= place < end), scope)
        if chain is not None:
            type = classes.of_object(chain, code, place, own)
        elif match.group("call") is not None:
            type = None
        elif match.group("braced") is not None:
            type = classes.braced(code, place, own)
        elif own:
            type = classes.named(own)
        else:
            # A variable of a function of no class.
            continue
        owner = classes.owner(type, field)
        yield (owner.name if owner else None), field


def references_under(source):
    """The references that the layouts fill, for each class of the headers under the folder `source` that
    has some, as (class, its header, the paths of its references)."""
    found = {}
    for header in sorted([*source.glob("Game/**/*.h"), *source.glob("Kiv*/**/*.h")]):
        for each in classes_in(HIDDEN.sub(" ", header.read_text(encoding="utf-8")), header.relative_to(source)):
            found[each.name] = each
    classes = Classes(found)

    at_run_time, by_layouts, named_by_layouts = set(), set(), set()
    for path in sorted(source.rglob("*.cpp")):
        code = HIDDEN.sub(" ", path.read_text(encoding="utf-8"))
        for owner, field in assignments(classes, code):
            if "Layouts" in path.parts:
                by_layouts.add((owner, field))
                if owner is None:
                    named_by_layouts.add(field)
            elif owner is not None:
                at_run_time.add((owner, field))
    # What the functions in a class's header assign is of that class.
    for each in found.values():
        at_run_time.update((owner, field) for owner, field in assignments(classes, each.functions, each.name)
                           if owner is not None)

    def filled_by_layouts(owner, field):
        return (owner, field) not in at_run_time or (owner, field) in by_layouts or field in named_by_layouts

    def paths(each, seen):
        own = [field for field in each.references if filled_by_layouts(each.name, field)]
        for member, type in each.members:
            kind = classes.named(type, each.name)
            if kind and kind.name not in seen:
                own += [f"{member}.{path}" for path in paths(kind, {*seen, kind.name})]
        return own

    listed = [(name, each.header, paths(each, {name})) for name, each in sorted(found.items()) if "::" not in name]
    return [(name, header, references) for name, header, references in listed if references]


def main(output):
    checks, included = [], set()
    for name, header, references in references_under(SOURCE):
        included.add(header)
        lines = "".join(f'\n    check("{path}", object.{path});' for path in references)
        checks.append(f'  Check<{name}>(script, found, "{name}", [](const {name}& object, const auto& check) {{{lines}\n  }});')

    includes = "".join(f'#include "{header}"\n' for header in sorted(map(str, included)))
    Path(output).write_text(f"""// Made by tests/Game/Layouts/list-references.py from the headers and the sources: do not edit.
{includes}#include "Game/Layouts/EmptyReferences.h"

namespace dizerod {{

void FindEmptyReferences(const Script& script, const EmptyReferenceCallback& found) {{
{chr(10).join(checks)}
}}

}}  // namespace dizerod
""", encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1])
