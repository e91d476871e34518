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


# Every state is a light disc with a dark rim: the disc reads on a dark face,
# the rim on a light one, in every frame. What moves (a pulsing halo, a
# blinking mark, travelling dashes) stays inside the disc, so no frame leaves
# a faint part of the picture's outline against either face.
def disc():
    return f'<circle cx="16" cy="16" r="14" fill="#dfe6ee" {STROKE}/>'


def halo(opacity, colour):
    # The halo that pulses just inside the rim.
    return (f'<circle cx="16" cy="16" r="11.75" fill="none" stroke="{colour}" stroke-width="2" '
            f'opacity="{opacity:.2f}"/>')


def pulse(t):
    return 0.25 + 0.75 * (0.5 + 0.5 * math.cos(2 * math.pi * t))


def play(t):
    return (disc() + halo(pulse(t), '#2e9d4a') +
            f'<path d="M12.5 9.5l10 6.5-10 6.5z" fill="#2e9d4a" {STROKE}/>')


def stop(t):
    return (disc() + halo(pulse(t), '#c9302c') +
            f'<rect x="11" y="11" width="10" height="10" rx="1.5" fill="#c9302c" {STROKE}/>')


def error(t):
    # The exclamation mark blinks.
    mark = '#ffffff' if t < 0.5 else '#40464f'
    return (disc() + halo(1.0 if t < 0.5 else 0.3, '#e39a2d') +
            f'<path d="M16 7.5l8 14H8z" fill="#e39a2d" {STROKE}/>'
            f'<path d="M16 12.5v4.5" stroke="{mark}" stroke-width="2" stroke-linecap="round"/>'
            f'<circle cx="16" cy="19.25" r="1.1" fill="{mark}"/>')


def offline(t):
    # A plug pulled apart; the gap's dashes travel.
    dash = 4 * t
    return (disc() +
            f'<rect x="6.5" y="12.5" width="6" height="7" rx="1.5" fill="#9aa3ad" {STROKE}/>'
            f'<rect x="19.5" y="12.5" width="6" height="7" rx="1.5" fill="#9aa3ad" {STROKE}/>'
            f'<path d="M12.5 16h7" stroke="#9aa3ad" stroke-width="2" stroke-dasharray="2 2" '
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
