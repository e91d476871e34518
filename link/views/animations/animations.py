#!/usr/bin/env python3
"""Draws the four state animations of the status panel (play, stop, error,
offline) as SVG frames in the style of the card icons, renders each frame with
the build's picture renderer and joins the frames into the looping GIF files
the panel plays.

    link/views/animations/animations.py <build folder>

Needs the build's hardware/lumera_renderpicture and ImageMagick's convert. The
GIF files are kept in the repository beside this script; run it again after
changing a drawing.
"""
import math
import os
import subprocess
import sys
import tempfile

FRAMES = 8
DELAY = 12  # hundredths of a second per frame
STROKE = 'stroke="#40464f" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'


def ring(opacity, colour):
    # The halo that pulses round every state picture.
    return f'<circle cx="16" cy="16" r="14.5" fill="none" stroke="{colour}" stroke-width="2" opacity="{opacity:.2f}"/>'


def play(t):
    o = 0.25 + 0.75 * (0.5 + 0.5 * math.cos(2 * math.pi * t))
    return (ring(o, '#2e9d4a') + f'<circle cx="16" cy="16" r="11.5" fill="#dfe6ee" {STROKE}/>'
            f'<path d="M13 10l9 6-9 6z" fill="#2e9d4a" {STROKE}/>')


def stop(t):
    o = 0.25 + 0.75 * (0.5 + 0.5 * math.cos(2 * math.pi * t))
    return (ring(o, '#c9302c') + f'<circle cx="16" cy="16" r="11.5" fill="#dfe6ee" {STROKE}/>'
            f'<rect x="11" y="11" width="10" height="10" rx="1.5" fill="#c9302c" {STROKE}/>')


def error(t):
    # The exclamation mark blinks.
    mark = '#ffffff' if t < 0.5 else '#40464f'
    return (ring(1.0 if t < 0.5 else 0.3, '#e39a2d') +
            f'<path d="M16 5l11 20H5z" fill="#e39a2d" {STROKE}/>'
            f'<path d="M16 12v6" stroke="{mark}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<circle cx="16" cy="21.5" r="1.4" fill="{mark}"/>')


def offline(t):
    # A plug pulled apart; the gap's dashes travel.
    dash = 4 * t
    return (f'<circle cx="16" cy="16" r="11.5" fill="#dfe6ee" {STROKE}/>'
            f'<rect x="6" y="12.5" width="6" height="7" rx="1.5" fill="#9aa3ad" {STROKE}/>'
            f'<rect x="20" y="12.5" width="6" height="7" rx="1.5" fill="#9aa3ad" {STROKE}/>'
            f'<path d="M12 16h8" stroke="#9aa3ad" stroke-width="2" stroke-dasharray="2 2" '
            f'stroke-dashoffset="{dash:.2f}"/>')


DRAWINGS = {'play': play, 'stop': stop, 'error': error, 'offline': offline}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    renderer = os.path.join(build, 'hardware', 'lumera_renderpicture')
    here = os.path.dirname(os.path.abspath(__file__))
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    with tempfile.TemporaryDirectory() as work:
        for name, draw in DRAWINGS.items():
            frames = []
            for i in range(FRAMES):
                svg = os.path.join(work, f'{name}{i}.svg')
                png = os.path.join(work, f'{name}{i}.png')
                with open(svg, 'w') as f:
                    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
                            + draw(i / FRAMES) + '</svg>\n')
                subprocess.run([renderer, svg, png], check=True, env=env)
                frames.append(png)
            target = os.path.join(here, f'{name}.gif')
            subprocess.run(['convert', '-delay', str(DELAY), '-loop', '0', '-dispose', 'Background',
                            '-background', 'none'] + frames + [target], check=True)
            print(target)


if __name__ == '__main__':
    main()
