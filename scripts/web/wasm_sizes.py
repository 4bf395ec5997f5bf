#!/usr/bin/env python3
"""Where a wasm module's bytes go: the size of each section, and the code section by library and
by function. Function names come from the module's name section, so link the module with
--profiling-funcs (names only; the code is the same) for the per-function figures.

    wasm_sizes.py MODULE.wasm [--top N]
"""
import subprocess
import sys


def leb(data, i):
    result = shift = 0
    while True:
        b = data[i]
        i += 1
        result |= (b & 0x7F) << shift
        shift += 7
        if b < 0x80:
            return result, i


SECTION_NAMES = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory",
                 6: "global", 7: "export", 8: "start", 9: "element", 10: "code", 11: "data",
                 12: "datacount"}

# The first matching prefix of a (demangled) name decides its library.
LIBRARIES = [
    ("sqlite3", "SQLite"), ("SDL_", "SDL2"), ("Emscripten_", "SDL2"), ("GLES2_", "SDL2"),
    ("SW_", "SDL2"), ("Mix_", "SDL2_mixer"), ("music_", "SDL2_mixer"), ("FT_", "FreeType"),
    ("ft_", "FreeType"), ("tt_", "FreeType"), ("TT_", "FreeType"), ("af_", "FreeType"),
    ("sfnt_", "FreeType"), ("ps_", "FreeType"), ("gray_", "FreeType"), ("pixman", "pixman"),
    ("_pixman", "pixman"), ("fast_", "pixman"), ("combine_", "pixman"), ("bits_", "pixman"),
    ("cairo", "cairo"), ("_cairo", "cairo"), ("png_", "libpng"), ("inflate", "zlib"),
    ("deflate", "zlib"), ("crc32", "zlib"), ("adler32", "zlib"), ("b2", "Box2D"),
    ("bp::", "game"), ("std::", "C++ library"), ("operator new", "C++ library"),
]


def library(name):
    for prefix, lib in LIBRARIES:
        if name.startswith(prefix):
            return lib
    return "other (libc, SDL/pixman/cairo statics, runtime)"


def main():
    args = sys.argv[1:]
    top = 25
    if "--top" in args:
        k = args.index("--top")
        top = int(args[k + 1])
        del args[k:k + 2]
    data = open(args[0], "rb").read()
    i = 8
    sections = []
    code = None
    names = {}
    imported_funcs = 0
    while i < len(data):
        sid = data[i]
        size, j = leb(data, i + 1)
        body = (j, j + size)
        label = SECTION_NAMES.get(sid, str(sid))
        if sid == 0:
            n, k = leb(data, j)
            cname = data[k:k + n].decode()
            label = "custom " + cname
            if cname == "name":
                k += n
                while k < body[1]:
                    sub = data[k]
                    ssize, k2 = leb(data, k + 1)
                    if sub == 1:
                        count, p = leb(data, k2)
                        for _ in range(count):
                            idx, p = leb(data, p)
                            ln, p = leb(data, p)
                            names[idx] = data[p:p + ln].decode(errors="replace")
                            p += ln
                    k = k2 + ssize
        if sid == 2:
            count, p = leb(data, j)
            for _ in range(count):
                for _ in range(2):
                    ln, p = leb(data, p)
                    p += ln
                kind = data[p]
                p += 1
                if kind == 0:
                    _, p = leb(data, p)
                    imported_funcs += 1
                elif kind == 1:
                    p += 1
                    flags, p = leb(data, p)
                    _, p = leb(data, p)
                    if flags & 1:
                        _, p = leb(data, p)
                elif kind == 2:
                    flags, p = leb(data, p)
                    _, p = leb(data, p)
                    if flags & 1:
                        _, p = leb(data, p)
                elif kind == 3:
                    p += 2
        if sid == 10:
            code = body
        sections.append((label, size))
        i = body[1]

    total = len(data)
    print(f"{args[0]}: {total} bytes")
    for label, size in sorted(sections, key=lambda s: -s[1]):
        print(f"  {label:<24} {size:>9}  {100 * size / total:5.1f} %")
    if not code:
        return
    count, p = leb(data, code[0])
    funcs = []
    for n in range(count):
        size, q = leb(data, p)
        funcs.append((names.get(imported_funcs + n, f"function {imported_funcs + n}"), q + size - p))
        p = q + size
    if not names:
        print("(no name section: link with --profiling-funcs for the code by library)")
        return
    mangled = [f for f, _ in funcs]
    try:
        out = subprocess.run(["c++filt"], input="\n".join(mangled), capture_output=True,
                             text=True, check=True).stdout.split("\n")
        demangled = out[:len(mangled)]
    except (OSError, subprocess.CalledProcessError):
        demangled = mangled
    by_lib = {}
    for (_, size), name in zip(funcs, demangled):
        lib = library(name)
        by_lib[lib] = by_lib.get(lib, 0) + size
    code_total = sum(s for _, s in funcs)
    print(f"code by library ({code_total} bytes):")
    for lib, size in sorted(by_lib.items(), key=lambda s: -s[1]):
        print(f"  {lib:<48} {size:>9}  {100 * size / code_total:5.1f} %")
    print(f"largest functions:")
    for (_, size), name in sorted(zip(funcs, demangled), key=lambda s: -s[0][1])[:top]:
        print(f"  {size:>8}  {name[:110]}")


if __name__ == "__main__":
    main()
