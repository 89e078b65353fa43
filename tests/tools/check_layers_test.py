#!/usr/bin/env python3
"""The check of the includes against the layers (tools/check_layers.py), run as the build runs
it on small trees of rooms: each case changes a tree that passes, and gives every line the
check must print for it."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', '..', 'tools', 'check_layers.py')

LAYERS = ['layer app', 'layer game editor codecs', 'layer maze', 'layer base']
ROOMS = {
    'app': 'room app src/app game editor',
    'game': 'room game src/game maze base',
    'editor': 'room editor src/editor maze',
    'codecs': 'room codecs web/codecs.cpp maze',
    'maze': 'room maze src/maze base',
    'base': 'room base src/base',
}
TREE = {
    'src/app/main.cpp': '#include "app/menu.h"\n#include "game/play.h"\n'
                        '#include "editor/edit.h"\n#include <vector>\n',
    'src/app/menu.h': '#pragma once\n',
    'src/game/play.h': '#pragma once\n#include "maze/maze.h"\n#include "base/result.h"\n',
    'src/editor/edit.h': '#pragma once\n#include "maze/maze.h"\n',
    'src/editor/edit.cpp': '#include "edit.h"\n#include <sys/stat.h>\n',
    'web/codecs.cpp': '#include "maze/maze.h"\n',
    'src/maze/maze.h': '#pragma once\n#include "base/result.h"\n',
    'src/base/result.h': '#pragma once\n#include <string>\n',
}

# name, files changed (None takes one away), rooms' lines changed (None takes one away),
# layers in place of LAYERS (or None), the faults of --declarations, the faults of the whole
# check besides those
CASES = [
    ('a tree that keeps to its layers', {}, {}, None, [], []),
    ('an include upwards, after a blank line',
     {'src/maze/maze.h': '#pragma once\n#include "base/result.h"\n\n#include "game/play.h"\n'},
     {}, None, [],
     ['src/maze/maze.h:4: maze includes game/play.h, but game is not in a layer below maze']),
    ('an include sideways, and one in angle brackets',
     {'src/game/play.cpp': '#include "game/play.h"\n  #  include <editor/edit.h>\n'}, {}, None,
     [], ['src/game/play.cpp:2: game includes editor/edit.h, '
          'but editor is not in a layer below game']),
    ('an include from a file of its own beside the folders', {'web/codecs.cpp':
                                                              '#include "app/menu.h"\n'},
     {}, None, [],
     ['web/codecs.cpp:1: codecs includes app/menu.h, but app is not in a layer below codecs',
      'CMakeLists.txt: codecs uses maze, but no file of codecs includes it']),
    ('an include through a path from the including file',
     {'src/maze/grid.cpp': '// #include "game/play.h" is not an include\n'
                           '#include "../game/play.h"\n'}, {}, None, [],
     ['src/maze/grid.cpp:2: maze includes ../game/play.h, but game is not in a layer below maze']),
    ('an include of a lower room that is not declared',
     {'src/app/menu.h': '#pragma once\n#include "maze/maze.h"\n'}, {}, None, [],
     ['src/app/menu.h:2: app includes maze/maze.h, '
      'but maze is not among the rooms app uses in CMakeLists.txt']),
    ('a room declared but not included', {}, {'editor': 'room editor src/editor maze base'},
     None, [], ['CMakeLists.txt: editor uses base, but no file of editor includes it']),
    ('a folder under src that is no room', {'src/tool/tool.h': '#include "app/menu.h"\n'}, {},
     None, ['src/tool: a folder that is no room: declare it in CMakeLists.txt '
            '(its library and its layer) before it builds'], []),
    ('a room that uses its own layer, and one that uses a higher one',
     {'src/maze/maze.h': '#pragma once\n#include "base/result.h"\n#include "game/play.h"\n',
      'src/game/play.h': '#pragma once\n#include "maze/maze.h"\n#include "base/result.h"\n'
                         '#include "editor/edit.h"\n'},
     {'maze': 'room maze src/maze base game', 'game': 'room game src/game maze base editor'},
     None,
     ['CMakeLists.txt: game uses editor, which is not in a layer below game',
      'CMakeLists.txt: maze uses game, which is not in a layer below maze'],
     ['src/game/play.h:4: game includes editor/edit.h, but editor is not in a layer below game',
      'src/maze/maze.h:3: maze includes game/play.h, but game is not in a layer below maze']),
    ('the rooms and the layers at odds',
     {'src/tool/tool.h': '#pragma once\n'},
     {'tool': 'room tool src/tool maze', 'codecs': 'room codecs web/missing.cpp maze',
      'game': 'room game src/game maze base shapes'},
     ['layer app', 'layer game editor codecs app', 'layer maze gone', 'layer base'],
     ['CMakeLists.txt: app is in two layers',
      'CMakeLists.txt: gone is in the layers, but no room is declared by that name',
      'CMakeLists.txt: game uses shapes, which is no room',
      'CMakeLists.txt: room tool is in none of the layers',
      'web/missing.cpp: room codecs has no such folder or file'], None),
]


def run_check(root, declarations_only):
    arguments = [sys.executable, SCRIPT] + (['--declarations'] if declarations_only else [])
    result = subprocess.run(arguments + [root, os.path.join(root, 'layers.txt')],
                            capture_output=True, text=True, check=False)
    return result.returncode, result.stdout, sorted(result.stderr.splitlines())


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for name, files, rooms, layers, declaration_faults, include_faults in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                tree = {**TREE, **files}
                for path, text in tree.items():
                    if text is not None:
                        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                        with open(os.path.join(root, path), 'w', encoding='utf-8') as file:
                            file.write(text)
                declared = [line for line in {**ROOMS, **rooms}.values() if line is not None]
                with open(os.path.join(root, 'layers.txt'), 'w', encoding='utf-8') as file:
                    file.write('\n'.join(['# a comment'] + (layers or LAYERS) + declared) + '\n')
                self.assertEqual(run_check(root, True),
                                 (1 if declaration_faults else 0, '',
                                  sorted(declaration_faults)))
                if include_faults is not None:
                    faults = declaration_faults + include_faults
                    self.assertEqual(run_check(root, False),
                                     (1 if faults else 0, '', sorted(faults)))


if __name__ == '__main__':
    unittest.main()
