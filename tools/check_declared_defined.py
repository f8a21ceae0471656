#!/usr/bin/env python3
"""Lists functions that a header under src/ declares but no object file defines.

Usage: tools/check_declared_defined.py BUILD_DIR
Reads the headers' declarations (outside function bodies; pure virtual, defaulted and deleted ones
skipped) and the defined symbols of BUILD_DIR's static libraries (nm -C). Prints one line per
declaration without a definition and exits 1 when there is any.
"""
import pathlib
import re
import subprocess
import sys

SKIP_PREFIXES = ("using ", "typedef ", "friend ", "return ", "static_assert", "template")
# A "name" that is a type: the signature inside std::function<...> of a data member.
TYPE_WORDS = {"void", "bool", "int", "float", "double", "char", "auto"}


def strip(text):
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\])*"', '""', text)
    return "\n".join(l for l in text.splitlines() if not l.lstrip().startswith("#"))


def declarations(text):
    """(scope, name) of every function declared without a body."""
    found, scopes, statement = [], [], ""
    i = 0
    while i < len(text):
        c = text[i]
        if c == "{":
            head = statement.strip()
            m = re.search(r"\b(?:class|struct|union)\s+(\w+)[^()]*$", head)
            if m and not head.endswith(")"):
                scopes.append(m.group(1))
            elif re.search(r"\bnamespace\b", head) or re.search(r"\benum\b", head):
                scopes.append(None)
            else:  # a body or an initialiser: skip to its closing brace
                depth = 1
                i += 1
                while i < len(text) and depth:
                    depth += {"{": 1, "}": -1}.get(text[i], 0)
                    i += 1
                statement = ""
                continue
            statement = ""
        elif c == "}":
            if scopes:
                scopes.pop()
            statement = ""
        elif c == ";":
            head = " ".join(statement.split())
            statement = ""
            if "(" in head and not head.startswith(SKIP_PREFIXES):
                tail = head[head.rfind(")") + 1:]
                if not re.search(r"=\s*(0|default|delete)\s*$", tail) and "=" not in head.split("(")[0]:
                    # Not the signature inside std::function<...> of a data member.
                    m = re.search(r"(?<![<\w])(operator\s*\S+?|~?\w+)\s*\(", head)
                    if m and m.group(1) not in TYPE_WORDS:
                        scope = next((s for s in reversed(scopes) if s), None)
                        found.append((scope, m.group(1).replace(" ", "")))
        elif c == ":" and re.search(r"\b(public|private|protected)\s*$", statement):
            statement = ""
        else:
            statement += c
        i += 1
    return found


def defined_symbols(build):
    names = set()
    for lib in pathlib.Path(build).glob("*.a"):
        out = subprocess.run(["nm", "-C", "--defined-only", str(lib)], capture_output=True,
                             text=True).stdout
        for line in out.splitlines():
            parts = line.split(" ", 2)
            if len(parts) < 3:
                continue
            symbol = parts[2].replace("(anonymous namespace)", "anonymous")
            symbol = re.sub(r"\[abi:\w+\]", "", symbol)
            symbol = re.sub(r"operator\(\)", "operator@", symbol).split("(")[0].replace("operator@", "operator()")
            pieces = [p for p in re.split(r"::", re.sub(r"<[^<>]*>", "", symbol)) if p]
            if pieces:
                names.add(pieces[-1])
                if len(pieces) > 1:
                    names.add(pieces[-2] + "::" + pieces[-1])
    return names


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    defined = defined_symbols(build)
    missing = []
    for header in sorted(pathlib.Path("src").rglob("*.h")):
        for scope, name in declarations(strip(header.read_text())):
            key = f"{scope}::{name}" if scope else name
            if key not in defined:
                missing.append(f"{header}: {key}")
    print("\n".join(missing))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
