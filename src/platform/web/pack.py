#!/usr/bin/env python3
"""Gathers the browser game into one static folder: the page, the compiled game, every picture of
the sprite manifests in one bundle, the font, the icons and a service worker that keeps it all for
playing offline. Usage: pack.py --game DIR_WITH_fray.js --assets assets --out build/web"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = ['/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf']


def sprite_bundle(assets):
    """{sprite name: [width, height, svg text]} from every manifest.txt under the asset folder."""
    sprites = {}
    for folder, _, files in sorted(os.walk(assets)):
        if 'manifest.txt' not in files:
            continue
        with open(os.path.join(folder, 'manifest.txt'), encoding='utf-8') as f:
            for line in f:
                line = line.strip()
                if not line or line.startswith('#') or '=' not in line:
                    continue
                name, file = (part.strip() for part in line.split('=', 1))
                path = os.path.join(folder, file)
                if not name or not file.endswith('.svg') or not os.path.isfile(path):
                    continue
                with open(path, encoding='utf-8') as svg:
                    text = svg.read()
                sprites[name] = [*svg_size(text), text]
    return sprites


def svg_size(text):
    tag = re.search(r'<svg\b[^>]*>', text)
    if not tag:
        return 0, 0
    def attr(name):
        m = re.search(r'\s' + name + r'\s*=\s*["\']([^"\']*)["\']', tag.group(0))
        return m.group(1) if m else None
    def number(v):
        m = re.match(r'\s*([0-9.]+)', v or '')
        return float(m.group(1)) if m else 0
    w, h = number(attr('width')), number(attr('height'))
    box = attr('viewBox')
    if (not w or not h) and box:
        parts = box.replace(',', ' ').split()
        if len(parts) == 4:
            w, h = number(parts[2]), number(parts[3])
    return round(w), round(h)


def icon_svg(box_svg, size, maskable):
    """The home-screen icon: the game's box on the backdrop's deep blue."""
    inner = re.sub(r'<\?xml[^>]*\?>', '', box_svg)
    share = 0.62 if maskable else 0.74
    side = size * share
    at = (size - side) / 2
    inner = re.sub(r'<svg\b', f'<svg x="{at:.1f}" y="{at + size * 0.02:.1f}" width="{side:.1f}" height="{side:.1f}"',
                   inner, count=1)
    inner = re.sub(r'(<svg[^>]*?)\swidth="512"\sheight="512"', r'\1', inner, count=1)
    radius = 0 if maskable else size * 0.18
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">'
            '<defs><linearGradient id="back" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#2a3f96"/><stop offset="1" stop-color="#0b1238"/></linearGradient></defs>'
            f'<rect width="{size}" height="{size}" rx="{radius:.1f}" fill="url(#back)"/>'
            f'<circle cx="{size / 2}" cy="{size * 0.54}" r="{size * 0.34}" fill="#2fc8ff" opacity="0.18"/>'
            f'{inner}</svg>')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--game', required=True)
    parser.add_argument('--assets', required=True)
    parser.add_argument('--out', required=True)
    args = parser.parse_args()
    out = args.out
    os.makedirs(out, exist_ok=True)

    for name in ('fray.js', 'fray.wasm'):
        shutil.copyfile(os.path.join(args.game, name), os.path.join(out, name))
    for name in os.listdir(os.path.join(HERE, 'site')):
        shutil.copyfile(os.path.join(HERE, 'site', name), os.path.join(out, name))

    # The game's own pages (privacy, content policy), opened in a tab of their own.
    pages = os.path.join(args.assets, 'pages')
    if os.path.isdir(pages):
        shutil.copytree(pages, os.path.join(out, 'pages'), dirs_exist_ok=True)

    sprites = sprite_bundle(args.assets)
    with open(os.path.join(out, 'sprites.json'), 'w', encoding='utf-8') as f:
        json.dump(sprites, f, ensure_ascii=False, separators=(',', ':'))

    font = next((f for f in FONTS if os.path.isfile(f)), None)
    if font:
        shutil.copyfile(font, os.path.join(out, 'font.ttf'))
    else:
        print('pack: no DejaVu Sans Bold; the page falls back to the browser\'s bold sans', file=sys.stderr)

    box = sprites.get('Box1', [0, 0, ''])[2]
    icons = [('icon-192.png', 192, False), ('icon-512.png', 512, False), ('icon-maskable-512.png', 512, True)]
    for name, size, maskable in icons:
        svg = icon_svg(box, size, maskable)
        svg_path = os.path.join(out, name[:-4] + '.svg')
        with open(svg_path, 'w', encoding='utf-8') as f:
            f.write(svg)
        subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), '-o', os.path.join(out, name), svg_path],
                       check=True)
        os.remove(svg_path)

    # The service worker keeps exactly these files; a new build has a new version, so a page
    # that loads it replaces the old copies at once.
    files = sorted(os.path.relpath(os.path.join(folder, f), out) for folder, _, names in os.walk(out) for f in names
                   if f != 'sw.js' or folder != out)
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(out, name), 'rb') as f:
            digest.update(name.encode() + b'\0' + f.read())
    with open(os.path.join(HERE, 'site', 'sw.js'), encoding='utf-8') as f:
        worker = f.read()
    worker = worker.replace('@VERSION@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(['./'] + files))
    with open(os.path.join(out, 'sw.js'), 'w', encoding='utf-8') as f:
        f.write(worker)

    total = sum(os.path.getsize(os.path.join(out, f)) for f in files + ['sw.js'])
    print(f'pack: {len(sprites)} pictures, {len(files) + 1} files, {total / 1e6:.2f} MB in {out}')


if __name__ == '__main__':
    main()
