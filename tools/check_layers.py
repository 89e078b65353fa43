#!/usr/bin/env python3
"""Holds every include of TORVIN's code to the layers that CMakeLists.txt declares.

Usage: check_layers.py [--declarations] SOURCE_FOLDER MANIFEST

MANIFEST is what CMake writes from its declarations (layers.txt in the build folder), one
line each:
    layer ROOM...            a layer of rooms, from the top down
    room ROOM PATH USED...   a room, its folder or file under SOURCE_FOLDER, the rooms it uses

A room uses rooms of lower layers only, names each room it includes among those it uses, and
names none that it does not include; every folder under src/ is a room. Each fault is one line
on standard error, and the status is then 1. With --declarations only the declarations and the
folders are checked, as CMake configures; the includes are checked as the build runs.
"""
import os
import re
import sys

DECLARED_IN = "CMakeLists.txt"
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".cpp")


class Room:
    def __init__(self, name, path, uses):
        self.name = name
        self.path = path
        self.uses = uses
        self.layer = None


def read_manifest(path):
    layers, rooms = [], {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "layer":
                layers.append(words[1:])
            elif words[0] == "room" and len(words) >= 3:
                rooms[words[1]] = Room(words[1], words[2], words[3:])
            else:
                raise SystemExit(f"{path}: a line neither a layer nor a room: {line.strip()}")
    return layers, rooms


def declaration_faults(source, layers, rooms):
    faults = []
    for depth, layer in enumerate(layers):
        for name in layer:
            room = rooms.get(name)
            if room is None:
                faults.append(f"{DECLARED_IN}: {name} is in the layers, but no room is declared "
                              f"by that name")
            elif room.layer is not None:
                faults.append(f"{DECLARED_IN}: {name} is in two layers")
            else:
                room.layer = depth
    for room in rooms.values():
        if room.layer is None:
            faults.append(f"{DECLARED_IN}: room {room.name} is in none of the layers")
        if not os.path.exists(os.path.join(source, room.path)):
            faults.append(f"{room.path}: room {room.name} has no such folder or file")
    for room in rooms.values():
        for used in room.uses:
            other = rooms.get(used)
            if other is None:
                faults.append(f"{DECLARED_IN}: {room.name} uses {used}, which is no room")
            elif None not in (room.layer, other.layer) and other.layer <= room.layer:
                faults.append(f"{DECLARED_IN}: {room.name} uses {used}, which is not in a layer "
                              f"below {room.name}")
    folders = {room.path for room in rooms.values()}
    src = os.path.join(source, "src")
    for entry in sorted(os.listdir(src)) if os.path.isdir(src) else []:
        if os.path.isdir(os.path.join(src, entry)) and f"src/{entry}" not in folders:
            faults.append(f"src/{entry}: a folder that is no room: declare it in {DECLARED_IN} "
                          f"(its library and its layer) before it builds")
    return faults


def room_files(source, room):
    """The room's sources, as paths from the source folder."""
    if not os.path.isdir(os.path.join(source, room.path)):
        return [room.path]
    found = []
    for folder, _, names in os.walk(os.path.join(source, room.path)):
        for name in names:
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(folder, name), source))
    return sorted(found)


def included_room(source, including, target, quoted, room_folders):
    """The room that an include names, or None for a header outside the rooms."""
    # Quoted, a header beside the including file comes first, as the compiler takes it.
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(including), target))
        if os.path.isfile(os.path.join(source, beside)):
            parts = beside.split(os.sep)
            return room_folders.get("/".join(parts[:2])) if len(parts) > 2 else None
    parts = os.path.normpath(target).split(os.sep)
    return room_folders.get(f"src/{parts[0]}") if len(parts) > 1 else None


def include_faults(source, rooms):
    faults = []
    room_folders = {room.path: room for room in rooms.values()}
    for room in rooms.values():
        included = set()
        for path in room_files(source, room):
            with open(os.path.join(source, path), encoding="utf-8", errors="replace") as file:
                text = file.read()
            for match in INCLUDE.finditer(text):
                target = match.group(2)
                other = included_room(source, path, target, match.group(1) == '"',
                                      room_folders)
                if other is None or other is room:
                    continue
                included.add(other.name)
                line = text.count("\n", 0, match.start()) + 1
                where = f"{path}:{line}: {room.name} includes {target}"
                if other.layer is not None and room.layer is not None \
                        and other.layer <= room.layer:
                    faults.append(f"{where}, but {other.name} is not in a layer below "
                                  f"{room.name}")
                elif other.name not in room.uses:
                    faults.append(f"{where}, but {other.name} is not among the rooms "
                                  f"{room.name} uses in {DECLARED_IN}")
        for used in room.uses:
            if used not in included and used in rooms:
                faults.append(f"{DECLARED_IN}: {room.name} uses {used}, but no file of "
                              f"{room.name} includes it")
    return faults


def main(arguments):
    declarations_only = arguments[:1] == ["--declarations"]
    if declarations_only:
        arguments = arguments[1:]
    if len(arguments) != 2:
        raise SystemExit(__doc__.split("\n\n")[1])
    source, manifest = arguments
    layers, rooms = read_manifest(manifest)
    faults = declaration_faults(source, layers, rooms)
    if not declarations_only:
        faults += include_faults(source, rooms)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
