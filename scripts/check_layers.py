#!/usr/bin/env python3
"""Checks every include of the repository's C++ files against the table of
allowed include edges (cmake/layers.txt; its header says how to read it).

Includes are written from the repository root, which is on every target's
include path, so the compiler cannot keep a layer from reaching upwards: this
check does. It prints one line per include that the table does not allow,
naming the file, the line and the edge, and fails when there is one.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
# Build trees hold generated and copied files that are not ours to check.
SKIPPED_DIRS = {"build", ".git"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SUPPORT = "tests/support"


class TableError(Exception):
    pass


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


class Table:
    def __init__(self, path, shown):
        self.path = shown
        self.rows = {}
        self.sealed = set()
        self._effective = {}
        with open(path, encoding="utf-8") as table:
            for number, line in enumerate(table, 1):
                line = line.split("#", 1)[0].strip()
                if not line:
                    continue
                if ":" not in line:
                    raise TableError(f"{shown}:{number}: a row is 'folder: what its files may include'")
                folder, targets = line.split(":", 1)
                folder = folder.strip().strip("/")
                targets = [t.strip("/") if t != "*" else t for t in targets.split()]
                if folder == "sealed":
                    self.sealed.update(targets)
                    continue
                if folder in self.rows:
                    raise TableError(f"{shown}:{number}: {folder} has a row already")
                self.rows[folder] = targets
        for folder, targets in self.rows.items():
            for target in targets:
                if target.startswith("@") and target[1:] not in self.rows:
                    raise TableError(f"{shown}: the row of {folder} names {target}, which has no row")

    def node(self, path):
        """The longest folder or file with a row that holds the path, or None."""
        best = None
        for folder in self.rows:
            if under(path, folder) and (best is None or len(folder) > len(best)):
                best = folder
        return best

    def parent(self, node):
        head = os.path.dirname(node)
        return self.node(head) if head else None

    def effective(self, node, seen=()):
        """What the files of a row may include: the row's folder itself, what
        the row names, and what the row of its parent folder allows."""
        if node in self._effective:
            return self._effective[node]
        if node in seen:
            raise TableError(f"{self.path}: the rows of {' -> '.join(seen + (node,))} name each other")
        seen = seen + (node,)
        allowed = {node}
        for target in self.rows[node]:
            if target.startswith("@"):
                subject = target[1:]
                allowed |= self.effective(subject, seen) | {SUPPORT}
            else:
                allowed.add(target)
        parent = self.parent(node)
        if parent:
            allowed |= self.effective(parent, seen)
        self._effective[node] = allowed
        return allowed

    def allows(self, node, target):
        for folder in self.effective(node):
            if folder == "*":
                return True
            if not under(target, folder):
                continue
            # A sealed folder is reached only through a row that names it.
            if any(under(target, s) and not under(folder, s) for s in self.sealed):
                continue
            return True
        return False


def sources(root):
    for directory, subdirs, files in os.walk(root):
        subdirs[:] = sorted(d for d in subdirs if d not in SKIPPED_DIRS and not d.startswith("."))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def resolve(root, source, kind, written, ours):
    """The repository path an include names, or None for a header not of ours.
    A quoted include is looked up beside the including file first."""
    if kind == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(source), written)).replace(os.sep, "/")
        if not beside.startswith("../") and os.path.isfile(os.path.join(root, beside)):
            return beside
    path = os.path.normpath(written).replace(os.sep, "/")
    return path if path.split("/", 1)[0] in ours else None


def check(root, table):
    ours = {folder.split("/", 1)[0] for folder in table.rows}
    faults = []
    for source in sources(root):
        node = table.node(source)
        if node is None:
            faults.append(f"{source}: no row of {table.path} holds this file")
            continue
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, source, match.group(1), match.group(2), ours)
                if target is None or table.allows(node, target):
                    continue
                edge = f"{node} -> {table.node(target) or os.path.dirname(target)}"
                faults.append(f"{source}:{number}: includes {match.group(2)}: {edge} is not an edge of {table.path}")
    return faults


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=here, help="the repository to check")
    parser.add_argument("--table", help="the table of edges (default: ROOT/cmake/layers.txt)")
    args = parser.parse_args()
    table_path = os.path.abspath(args.table or os.path.join(args.root, "cmake", "layers.txt"))
    shown = os.path.relpath(table_path, os.path.abspath(args.root))
    if shown.startswith(".."):
        shown = table_path
    try:
        table = Table(table_path, shown)
        faults = check(args.root, table)
    except (OSError, TableError) as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} include(s) break the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
