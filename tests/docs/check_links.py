#!/usr/bin/env python3
"""The documentation points at what is there.

Reads README.md, CONTRIBUTING.md and docs/*.md under ROOT and fails, naming the file and the
line, on:
  - a relative link or image, [text](path) or ![alt](path), whose file or folder is missing
    (resolved from the folder of the page that holds it, as a repository browser does), or
    whose #anchor names no heading of the page it points at;
  - a path of the project named in the text, in backticks or not (scripts/..., tests/..., src/...,
    bench/..., packaging/..., cross/..., fuzz/..., docs/...), that is not in ROOT. A glob such as
    src/window/translations/corvantis_*.ts must match something; a trailing / names a folder.
What a build makes (build/..., build-windows/..., release/...) is no path of the project, and an
absolute path (/usr/share/doc/corvantis/) is the installed system's: neither is checked.

Usage: check_links.py ROOT
"""
import glob
import os
import re
import sys
import unicodedata

# The top folders of the project whose paths the pages may name.
PROJECT_ROOTS = ("scripts", "tests", "src", "bench", "packaging", "cross", "fuzz", "docs")

# [text](target) and ![alt](target); the target may carry a "title". Nested brackets in the
# text (an image inside a link) are allowed one level deep.
LINK = re.compile(r"(!?)\[((?:[^\[\]]|\[[^\[\]]*\])*)\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
# A reference definition: [name]: target
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+.*)?$")
# A project path: one of the top folders at the start of a word (not inside another path, an
# address or a build folder's name), then path characters. A <placeholder> counts as a glob.
NAMED_PATH = re.compile(r"(?<![\w./~:@$-])((?:%s)/[\w.*?<>{},/+-]*)" % "|".join(PROJECT_ROOTS))
FENCE = re.compile(r"^\s{0,3}(```|~~~)")
HEADING = re.compile(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$")


def slug(heading):
    """The anchor a repository browser gives a heading: lower case, punctuation gone, spaces
    made hyphens (letters of every script kept)."""
    text = re.sub(r"`|\*\*|__|\[([^\]]*)\]\([^)]*\)", r"\1", heading).strip().lower()
    kept = "".join(c for c in text
                   if c in " -_" or unicodedata.category(c)[0] in "LNM")
    return kept.replace(" ", "-")


_anchors = {}


def anchors(path):
    """Every heading anchor of a page, with -1, -2... for repeated headings."""
    if path not in _anchors:
        seen, found = {}, set()
        in_fence = False
        with open(path, encoding="utf-8") as page:
            for line in page:
                if FENCE.match(line):
                    in_fence = not in_fence
                    continue
                heading = HEADING.match(line)
                if in_fence or not heading:
                    continue
                base = slug(heading.group(1))
                count = seen.get(base, 0)
                seen[base] = count + 1
                found.add(base if count == 0 else "%s-%d" % (base, count))
        _anchors[path] = found
    return _anchors[path]


def check_target(root, page, target):
    """What is wrong with a link's target, or None."""
    if re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", target) or target.startswith("//"):
        return None  # an address on the web (https:, mailto:): not the project's to keep
    path, _, anchor = target.partition("#")
    if not path:
        destination = page
    else:
        destination = os.path.normpath(os.path.join(os.path.dirname(page), path))
        if os.path.relpath(destination, root).split(os.sep)[0] == "..":
            return "%s leads out of the project" % target
        if not os.path.exists(destination):
            return "%s: no such file or folder" % target
    if anchor and destination.endswith(".md") and os.path.isfile(destination):
        if anchor.lower() not in anchors(destination):
            return "%s: no heading with the anchor #%s" % (target, anchor)
    return None


def check_named_path(root, named):
    """What is wrong with a project path named in the text, or None."""
    named = named.rstrip(".,:;")
    while named.endswith((")", "'")) and "(" not in named:
        named = named[:-1].rstrip(".,:;")
    pattern = re.sub(r"<[^>]*>", "*", named)  # a <placeholder> stands for any name
    if any(c in pattern for c in "*?{"):
        for variant in expand_braces(pattern):
            if glob.glob(os.path.join(root, variant)):
                return None
        return "%s: matches nothing in the project" % named
    if not os.path.exists(os.path.join(root, pattern)):
        return "%s: no such file or folder in the project" % named
    if pattern.endswith("/") and not os.path.isdir(os.path.join(root, pattern)):
        return "%s: not a folder" % named
    return None


def expand_braces(pattern):
    """a_{x,y}.cpp as a_x.cpp and a_y.cpp, as the shell reads it."""
    match = re.search(r"\{([^{}]*)\}", pattern)
    if not match:
        return [pattern]
    return [v for choice in match.group(1).split(",")
            for v in expand_braces(pattern[:match.start()] + choice + pattern[match.end():])]


def check_page(root, page):
    faults = []
    shown = os.path.relpath(page, root)
    in_fence = False
    with open(page, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            if FENCE.match(line):
                in_fence = not in_fence
                continue
            prose = line
            if not in_fence:
                # Links and images are Markdown's only outside code; a code span's text is
                # the command or the name it shows, not a link.
                bare = re.sub(r"`[^`]*`", "", line)
                targets = [(m.group(1), m.group(3)) for m in LINK.finditer(bare)]
                reference = REFERENCE.match(bare)
                if reference:
                    targets.append(("", reference.group(1)))
                for image, target in targets:
                    fault = check_target(root, page, target)
                    if fault:
                        kind = "image" if image else "link"
                        faults.append("%s:%d: %s %s" % (shown, number, kind, fault))
                # A link's target was checked as a link, from its page's folder.
                prose = LINK.sub(lambda m: m.group(2), line)
            for named in NAMED_PATH.findall(prose):
                fault = check_named_path(root, named)
                if fault:
                    faults.append("%s:%d: path %s" % (shown, number, fault))
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_links.py ROOT")
    root = os.path.abspath(sys.argv[1])
    readme = os.path.join(root, "README.md")
    if not os.path.isfile(readme):
        sys.exit("%s: missing" % readme)
    pages = [readme]
    contributing = os.path.join(root, "CONTRIBUTING.md")
    if os.path.isfile(contributing):
        pages.append(contributing)
    pages += sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    faults = [fault for page in pages for fault in check_page(root, page)]
    for fault in faults:
        print(fault)
    if faults:
        print("%d fault(s) in the documentation's links and paths" % len(faults))
        return 1
    print("%d pages: every link, image and named path is there" % len(pages))
    return 0


if __name__ == "__main__":
    sys.exit(main())
