"""The content pack's maker, run by scripts/make-content.

Reads every assets/content/*.json: its "clips" (name -> {"text": what is said, "sound": an effect made
here instead of speech}) and "pictures" (name -> {"width", "height", "emoji": a Fluent Emoji flat name,
"svg": one of our own drawings below, and that drawing's settings}). Writes assets/<clip>.mp3,
assets/<picture>.png and assets/manifest.json.

A picture of a thing in a colour ("a blue bike") is its emoji recoloured: "recolour" gives the colour,
"paint" the emoji's fills that take it (its paint: every clearly coloured fill when not given), each
keeping its shade against the first one, and "repaint" {fill: colour} sets single fills as given. The
same applies wherever a drawing of that picture places its emoji.
"""
import argparse
import colorsys
import json
import math
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(ROOT, "assets")
TABLE = os.path.join(ASSETS, "content")
RATE = 22050
VOICE = "voice_cmu_us_slt_arctic_hts"

# One palette for every drawing.
INK = "#2b2d42"
WHITE = "#ffffff"
SHADOW = "#000000"
SKY, GRASS, HILL, SUN, CLOUD = "#bfe6ff", "#7ccf6b", "#5cb85c", "#ffd34d", "#ffffff"
RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK, BROWN = (
    "#e8553f", "#f29b30", "#f2c530", "#3cb043", "#3f7fd6", "#7e5bd6", "#f08fb0", "#8a5a32")


def load_table():
    clips, pictures = {}, {}
    for f in sorted(os.listdir(TABLE)):
        if not f.endswith(".json"):
            continue
        with open(os.path.join(TABLE, f), encoding="utf-8") as fh:
            doc = json.load(fh)
        for kind, into in (("clips", clips), ("pictures", pictures)):
            for name, entry in doc.get(kind, {}).items():
                if name in into:
                    sys.exit("make-content: %s %s is in the table twice (%s)" % (kind[:-1], name, f))
                into[name] = entry
    return clips, pictures


# ------------------------------------------------------------------------------------------ sound

def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def envelope(i, n, attack=0.005, release=0.05):
    t, total = i / RATE, n / RATE
    return min(1.0, t / attack if attack else 1.0, (total - t) / release if release else 1.0)


def tone(freq, seconds, volume=0.6, shape="sine", release=0.05, bend=0.0):
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = freq * (1 + bend * i / n)
        phase += 2 * math.pi * f / RATE
        v = math.sin(phase)
        if shape == "soft":
            v = 0.7 * v + 0.3 * math.sin(2 * phase)
        out.append(volume * v * max(0.0, envelope(i, n, release=release)))
    return out


def noise(seconds, volume, seed, bursts=0):
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out, low = [], 0.0
    for i in range(n):
        low = 0.7 * low + 0.3 * rnd.uniform(-1, 1)
        level = envelope(i, n, attack=0.05, release=0.2)
        if bursts:
            level *= 0.5 + 0.5 * abs(math.sin(math.pi * bursts * i / n + rnd.uniform(0, 0.3)))
        out.append(volume * low * max(0.0, level))
    return out


def tune(seconds):
    # A cheerful loop in C major: melody over a plucked bass, four notes a second.
    notes = [0, 4, 7, 12, 7, 4, 5, 9, 12, 9, 5, 2, 7, 11, 14, 11, 7, 4, 0, 4, 7, 4, 2, 0]
    bass = [0, 0, 5, 5, 7, 7, 0, 0]
    step = 0.25
    out = []
    for k in range(int(seconds / step)):
        f = 523.25 * 2 ** (notes[k % len(notes)] / 12)
        b = 130.81 * 2 ** (bass[(k // 3) % len(bass)] / 12)
        m, lo = tone(f, step, 0.35, "soft", release=0.12), tone(b, step, 0.25, "sine", release=0.2)
        out += [x + y for x, y in zip(m, lo)]
    return out


SOUNDS = {
    "click": lambda: tone(1800, 0.3, 0.7, release=0.27),
    "click_low": lambda: tone(900, 0.3, 0.7, release=0.27),
    "beep": lambda: tone(1000, 0.4, 0.6, release=0.05),
    "boing": lambda: tone(220, 0.4, 0.7, "soft", release=0.3, bend=1.5),
    "whoosh": lambda: noise(0.4, 0.8, seed=1),
    "whirr": lambda: [a + b for a, b in zip(noise(0.8, 0.4, seed=2), tone(110, 0.8, 0.4, "soft"))],
    "applause": lambda: noise(2.0, 0.9, seed=3, bursts=23),
    "tune": lambda: tune(48.0),
}


def make_clip(name, entry, tmp):
    out = os.path.join(ASSETS, name + ".mp3")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    wav = os.path.join(tmp, "clip.wav")
    if entry.get("sound"):
        write_wav(wav, SOUNDS[entry["sound"]]())
    else:
        text = os.path.join(tmp, "text.txt")
        with open(text, "w", encoding="utf-8") as f:
            f.write(entry["text"] + "\n")
        spoken = os.path.join(tmp, "spoken.wav")
        subprocess.run(["text2wave", "-eval", "(%s)" % VOICE, "-o", spoken, text], check=True,
                       stdout=subprocess.DEVNULL)
        # Mono at the pack's rate, the synthesiser's silence trimmed to a short breath either side,
        # peak at -1 dB; no dither.
        subprocess.run(["sox", "-R", "-D", spoken, "-r", str(RATE), "-c", "1", "-b", "16", wav,
                        "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse",
                        "pad", "0.04", "0.08", "gain", "-n", "-1"], check=True)
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", "32", "--resample", "22.05", "--noreplaygain",
                    wav, out], check=True)
    # Old sample files of the same name (a clip is one file).
    old = os.path.join(ASSETS, name + ".wav")
    if os.path.exists(old):
        os.remove(old)


MP3_RATES = {3: [44100, 48000, 32000], 2: [22050, 24000, 16000], 0: [11025, 12000, 8000]}
MP3_BITRATES = {1: [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320],
                2: [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160]}


def mp3_length(path):
    """Seconds of an MP3 layer III file: the Info/Xing frame count when present, else the frames."""
    with open(path, "rb") as f:
        data = f.read()
    pos, frames, first = 0, 0, True
    while pos + 4 <= len(data):
        h = int.from_bytes(data[pos:pos + 4], "big")
        if (h >> 21) & 0x7FF != 0x7FF:
            pos += 1
            continue
        version, bitrate_index, rate_index = (h >> 19) & 3, (h >> 12) & 15, (h >> 10) & 3
        padding, mono = (h >> 9) & 1, ((h >> 6) & 3) == 3
        rate = MP3_RATES[version][rate_index]
        per_frame = 1152 if version == 3 else 576
        bitrate = MP3_BITRATES[1 if version == 3 else 2][bitrate_index] * 1000
        size = (144 if version == 3 else 72) * bitrate // rate + padding
        if first:
            side = (17 if mono else 32) if version == 3 else (9 if mono else 17)
            tag = data[pos + 4 + side:pos + 8 + side]
            if tag in (b"Xing", b"Info"):
                flags = int.from_bytes(data[pos + 8 + side:pos + 12 + side], "big")
                if flags & 1:
                    count = int.from_bytes(data[pos + 12 + side:pos + 16 + side], "big")
                    return count * per_frame / rate
            first = False
        frames += 1
        pos += size
    return frames * per_frame / rate


# --------------------------------------------------------------------------------------- pictures

HEX = re.compile(r'((?:fill|stop-color|stroke)=")(#[0-9A-Fa-f]{6}|#[0-9A-Fa-f]{3})(")')


def rgb(colour):
    c = colour.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hexed(r, g, b):
    return "#%02x%02x%02x" % tuple(int(round(max(0.0, min(1.0, v)) * 255)) for v in (r, g, b))


def paint_of(colour):
    """A fill that is clearly a colour (not white, grey, black or a faint tint): the paint of a thing."""
    h, l, s = colorsys.rgb_to_hls(*rgb(colour))
    return s >= 0.45 and 0.25 <= l <= 0.8


def recolour(body, p):
    """The emoji's SVG with its paint in the picture's colour (the module's notes)."""
    target = p.get("recolour")
    repaint = {k.lower(): v for k, v in p.get("repaint", {}).items()}
    if not target and not repaint:
        return body
    fills = [m.group(2).lower() for m in HEX.finditer(body)]
    paint = [c.lower() for c in p["paint"]] if "paint" in p else [c for c in dict.fromkeys(fills) if paint_of(c)]
    missing = [c for c in paint + list(repaint) if c not in fills]
    if missing:
        sys.exit("make-content: the emoji %s has no fill %s" % (p.get("emoji"), ", ".join(missing)))
    shades = {}
    if target and paint:
        th, tl, ts = colorsys.rgb_to_hls(*rgb(target))
        base = colorsys.rgb_to_hls(*rgb(paint[0]))[1]
        for c in paint:  # each paint keeps how much lighter or darker than the first it is
            l = min(0.92, max(0.1, tl + colorsys.rgb_to_hls(*rgb(c))[1] - base))
            shades[c] = hexed(*colorsys.hls_to_rgb(th, l, ts))
    shades.update(repaint)
    return HEX.sub(lambda m: m.group(1) + shades.get(m.group(2).lower(), m.group(2)) + m.group(3), body)


class Emoji:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        self.icons, self.aliases = doc["icons"], doc.get("aliases", {})
        self.size = doc.get("width", 32)
        self.picture = {}  # the settings of the picture being drawn

    def body(self, name):
        seen, asked = 0, name
        while name not in self.icons and name in self.aliases and seen < 8:
            name, seen = self.aliases[name]["parent"], seen + 1
        if name not in self.icons:
            sys.exit("make-content: the emoji set has no picture %r" % name)
        body = self.icons[name]["body"]
        return recolour(body, self.picture) if asked == self.picture.get("emoji") else body

    def placed(self, name, x, y, size, turn=0):
        """The emoji as a group filling the square at (x, y) of side size."""
        s = size / self.size
        rot = ' rotate(%g %g %g)' % (turn, self.size / 2, self.size / 2) if turn else ""
        return '<g transform="translate(%g %g) scale(%g)%s">%s</g>' % (x, y, s, rot, self.body(name))


def svg(w, h, inner):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
            % (w, h, w, h, inner))


def shadowed(shape, dy=0.04, opacity=0.25):
    """A shape with a soft drop shadow under it (things that can be tapped)."""
    return ('<g transform="translate(0 %g)" opacity="%g" fill="%s">%s</g>%s'
            % (dy, opacity, SHADOW, shape.replace('fill="', 'data-fill="'), shape))


def unit(w, h, inner):
    """A drawing on a 1 x 1 square, scaled to the picture."""
    return svg(w, h, '<g transform="scale(%g %g)">%s</g>' % (w, h, inner))


def star(cx, cy, r, fill, extra=""):
    """A five-pointed star of radius r about cx, cy (y down), its inner points at 0.45 r."""
    pts = []
    for k in range(10):
        a = math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append("%g,%g" % (cx + rr * math.cos(a), cy - rr * math.sin(a)))
    return '<polygon points="%s" fill="%s"%s/>' % (" ".join(pts), fill, " " + extra if extra else "")


def cloud(x, y, s):
    return "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + dx * s, y + dy * s, r * s, CLOUD)
                   for dx, dy, r in ((0, 0, 50), (55, -20, 60), (115, 0, 48), (55, 15, 50)))


DRAWINGS = {}


def draws(kind):
    """Registers a drawing under the name a picture of the table gives as its "svg"."""
    def register(fn):
        if kind in DRAWINGS:
            sys.exit("make-content: two drawings are called %r" % kind)
        DRAWINGS[kind] = fn
        return fn
    return register


def load_drawings():
    """Reads scripts/drawings/*.py, each with this file's kit in scope."""
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "drawings")
    for f in sorted(os.listdir(folder)):
        if f.endswith(".py"):
            path = os.path.join(folder, f)
            with open(path, encoding="utf-8") as fh:
                exec(compile(fh.read(), path, "exec"), dict(globals()))


def drawing(kind, p, emoji):
    if kind not in DRAWINGS:
        sys.exit("make-content: no drawing %r" % kind)
    return DRAWINGS[kind](p, emoji)


def picture_svg(name, p, emoji):
    w, h = p["width"], p["height"]
    if "svg" in p:
        return drawing(p["svg"], p, emoji)
    m = min(w, h) * 0.06  # a little room round the picture
    s = min(w, h) - 2 * m
    return svg(w, h, emoji.placed(p["emoji"], (w - s) / 2, (h - s) / 2, s, p.get("turn", 0)))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def strip_png(path):
    """Keeps only the chunks that draw the picture (no time or text chunks)."""
    with open(path, "rb") as f:
        data = f.read()
    out, pos = [data[:8]], 8
    while pos < len(data):
        length = struct.unpack(">I", data[pos:pos + 4])[0]
        kind = data[pos + 4:pos + 8]
        chunk = data[pos:pos + 12 + length]
        if kind in (b"IHDR", b"PLTE", b"tRNS", b"IDAT", b"IEND"):
            out.append(chunk)
        pos += 12 + length
    with open(path, "wb") as f:
        f.write(b"".join(out))


def make_picture(name, p, emoji, tmp):
    out = os.path.join(ASSETS, name + ".png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    src = os.path.join(tmp, "picture.svg")
    emoji.picture = p
    with open(src, "w", encoding="utf-8") as f:
        f.write(picture_svg(name, p, emoji))
    emoji.picture = {}
    subprocess.run(["rsvg-convert", "-w", str(p["width"]), "-h", str(p["height"]), "-o", out, src], check=True)
    strip_png(out)


# --------------------------------------------------------------------------------------- manifest

def write_manifest(clips, pictures):
    lines = ["{", '  "clips": {']
    entries = []
    for name in sorted(clips):
        path = os.path.join(ASSETS, name + ".mp3")
        if not os.path.exists(path):
            sys.exit("make-content: no file for clip %s" % name)
        entries.append('    "%s": {"length": %.3f}' % (name, mp3_length(path)))
    lines.append(",\n".join(entries))
    lines += ["  },", '  "pictures": {']
    entries = []
    for name in sorted(pictures):
        w, h = png_size(os.path.join(ASSETS, name + ".png"))
        entries.append('    "%s": {"width": %d, "height": %d}' % (name, w, h))
    lines.append(",\n".join(entries))
    lines += ["  }", "}"]
    with open(os.path.join(ASSETS, "manifest.json"), "w") as f:
        f.write("\n".join(lines) + "\n")


FONTS = "/usr/share/fonts/truetype/andika"
FONT_COPYRIGHT = "/usr/share/doc/fonts-sil-andika/copyright"


def copy_fonts():
    """The typeface of every text (regular and bold faces) with its licence, from the Debian package."""
    folder = os.path.join(ASSETS, "fonts")
    os.makedirs(folder, exist_ok=True)
    for face in ("Andika-Regular.ttf", "Andika-Bold.ttf"):
        shutil.copyfile(os.path.join(FONTS, face), os.path.join(folder, face))
    # The licence text is the last paragraph of the package's copyright file.
    with open(FONT_COPYRIGHT, encoding="utf-8") as f:
        text = f.read()
    body = text[text.rindex("License: OFL-1.1-RFN\n") + len("License: OFL-1.1-RFN\n"):]
    lines = [("" if l.strip() == "." else l[1:]) for l in body.splitlines()]
    with open(os.path.join(folder, "OFL.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines).strip() + "\n")


def pack_size():
    total = 0
    for folder, _, files in os.walk(ASSETS):
        total += sum(os.path.getsize(os.path.join(folder, f)) for f in files)
    return total


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--emoji", required=True)
    ap.add_argument("only", nargs="*")
    args = ap.parse_args()
    clips, pictures = load_table()
    load_drawings()
    emoji = Emoji(args.emoji)
    wanted = lambda n: not args.only or any(n.startswith(o) for o in args.only)
    with tempfile.TemporaryDirectory() as tmp:
        for name in sorted(clips):
            if wanted(name):
                make_clip(name, clips[name], tmp)
        for name in sorted(pictures):
            if wanted(name):
                make_picture(name, pictures[name], emoji, tmp)
    write_manifest(clips, pictures)
    copy_fonts()
    print("make-content: %d clips, %d pictures; the pack (assets/) is %.2f MB"
          % (len(clips), len(pictures), pack_size() / 1e6))


if __name__ == "__main__":
    main()
