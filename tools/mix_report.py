#!/usr/bin/env python3
"""Measures a WAV the game wrote with --audio-out against the mix's goals.

  python3 tools/mix_report.py FILE.wav [--run FROM TO] [--sections A:B,...]

Prints, for the whole file:
  full-scale samples   samples at +-32767 or -32768 (goal: 0)
  true peak (dBTP)     from ffmpeg's ebur128 filter with peak=true (goal: <= -1)
  integrated (LUFS)    from the same filter (goal: -17 .. -15)
  side / mid           RMS of L-R over RMS of L+R (goal: >= 0.1)
  DC (dBFS)            the mean of each channel (goal: under -70)
and for the run (seconds FROM to TO, the whole file by default) the quietest
2-second stretch against the run's median (goal: >= 0.4). --sections names
stretches (seconds A to B) whose level, width and spectral balance are listed,
for listening to the sections one by one.
"""

import argparse
import array
import math
import re
import subprocess
import sys
import wave


def read(path):
    with wave.open(path, "rb") as w:
        if w.getnchannels() != 2 or w.getsampwidth() != 2:
            sys.exit(f"{path}: not 16-bit stereo")
        rate = w.getframerate()
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder != "little":
        data.byteswap()
    return rate, data[0::2], data[1::2]


def ebur128(path):
    """Integrated loudness (LUFS) and true peak (dBTP) from ffmpeg."""
    out = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af",
                          "ebur128=peak=true", "-f", "null", "-"],
                         capture_output=True, text=True).stderr
    summary = out[out.rfind("Summary:"):]
    lufs = float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    return lufs, peak


def db(x):
    return 20.0 * math.log10(x) if x > 0 else float("-inf")


def block_energy(left, right, rate, block):
    """Mean square of the mid (L+R)/2 in blocks of `block` seconds."""
    n = int(rate * block)
    out = []
    for at in range(0, len(left) - n + 1, n):
        s = 0.0
        for i in range(at, at + n):
            m = (left[i] + right[i]) * (0.5 / 32768.0)
            s += m * m
        out.append(s / n)
    return out


def quietest_stretch(energy, block, stretch):
    """Lowest RMS of `stretch` seconds (a sliding window of blocks) over the median."""
    k = int(round(stretch / block))
    if len(energy) < k:
        return float("nan"), 0.0
    levels = []
    total = sum(energy[:k])
    levels.append(total)
    for i in range(k, len(energy)):
        total += energy[i] - energy[i - k]
        levels.append(total)
    levels = [math.sqrt(max(x, 0.0) / k) for x in levels]
    ordered = sorted(levels)
    median = ordered[len(ordered) // 2]
    low = min(range(len(levels)), key=lambda i: levels[i])
    return levels[low] / median if median > 0 else float("nan"), low * block


def width(left, right, start, end):
    side = mid = 0.0
    for i in range(start, end):
        a, b = left[i], right[i]
        side += (a - b) * (a - b)
        mid += (a + b) * (a + b)
    return math.sqrt(side / mid) if mid > 0 else 0.0


def bands(left, right, rate, start, end):
    """Share of energy under 250 Hz, 250 Hz-2 kHz and over 2 kHz, from one-pole splits."""
    lo_c = 1.0 - math.exp(-2 * math.pi * 250 / rate)
    hi_c = 1.0 - math.exp(-2 * math.pi * 2000 / rate)
    lo = mid_s = lp2 = 0.0
    e = [0.0, 0.0, 0.0]
    for i in range(start, end):
        x = (left[i] + right[i]) / 65536.0
        lo += (x - lo) * lo_c
        lp2 += (x - lp2) * hi_c
        e[0] += lo * lo
        e[1] += (lp2 - lo) ** 2
        e[2] += (x - lp2) ** 2
    total = sum(e) or 1.0
    return [x / total for x in e]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("wav")
    parser.add_argument("--run", nargs=2, type=float, metavar=("FROM", "TO"))
    parser.add_argument("--sections", default="")
    args = parser.parse_args()
    rate, left, right = read(args.wav)
    frames = len(left)
    full = sum(1 for x in left if x in (32767, -32768)) + sum(1 for x in right if x in (32767, -32768))
    lufs, tp = ebur128(args.wav)
    dc = max(abs(sum(left) / frames), abs(sum(right) / frames)) / 32768.0
    print(f"length               {frames / rate:.1f} s")
    print(f"full-scale samples   {full}")
    print(f"sample peak (dBFS)   {db(max(max(left), -min(left), max(right), -min(right)) / 32768.0):.2f}")
    print(f"true peak (dBTP)     {tp:.2f}")
    print(f"integrated (LUFS)    {lufs:.2f}")
    print(f"side / mid           {width(left, right, 0, frames):.3f}")
    print(f"DC (dBFS)            {db(dc):.1f}")
    start, end = (args.run if args.run else (0.0, frames / rate))
    a, b = int(start * rate), int(end * rate)
    energy = block_energy(left[a:b], right[a:b], rate, 0.1)
    ratio, at = quietest_stretch(energy, 0.1, 2.0)
    print(f"run {start:.1f}-{end:.1f} s: quietest 2 s / median {ratio:.2f} (at {start + at:.1f} s)")
    for item in filter(None, args.sections.split(",")):
        name, span = item.split("=") if "=" in item else (item, item)
        f, t = (float(x) for x in span.split(":"))
        s, e = int(f * rate), int(t * rate)
        rms = math.sqrt(sum(block_energy(left[s:e], right[s:e], rate, 0.1)) /
                        max(1, int((t - f) / 0.1)))
        lo, mid, hi = bands(left, right, rate, s, e)
        print(f"{name:>12} {f:6.1f}-{t:6.1f} s  RMS {db(rms):6.1f} dBFS  side/mid "
              f"{width(left, right, s, e):.2f}  low/mid/high {lo:.2f}/{mid:.2f}/{hi:.2f}")


if __name__ == "__main__":
    main()
