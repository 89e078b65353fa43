#!/usr/bin/env python3
"""Writes the site's service worker: the template with the site's files and a version made from
their contents, so that any change to the site is a new version.

usage: make_service_worker.py TEMPLATE SITE_FOLDER [FILE...]

The files are every file in the folder but the compressed copies beside them (FILE.br,
FILE.gz: a browser fetches the file, and the host picks the copy), or, where they are named
(relative to it), those alone: a folder built into again may hold files an earlier build made and
this one does not.
"""
import hashlib
import json
import os
import sys

WORKER = "service_worker.js"
COMPRESSED_COPIES = (".br", ".gz")


def site_files(folder):
    found = []
    for root, folders, files in os.walk(folder):
        folders.sort()
        for name in sorted(files):
            path = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
            if path != WORKER and not path.endswith(COMPRESSED_COPIES):
                found.append(path)
    return found


def main():
    template_path, folder = sys.argv[1:3]
    files = sorted(sys.argv[3:]) if len(sys.argv) > 3 else site_files(folder)
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(folder, path), "rb") as file:
            digest.update(hashlib.sha256(file.read()).digest())
    with open(template_path, encoding="utf-8") as file:
        text = file.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(files))
    output = os.path.join(folder, WORKER)
    with open(output + ".part", "w", encoding="utf-8") as file:
        file.write(text)
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main()
