#!/usr/bin/env python3
"""Prints what a rendered sound looks like, for ears that cannot listen: length, peak, loudness,
where its energy sits in the spectrum and, for loops, how big the jump from the last sample back
to the first is compared with the biggest jump inside. Standard library only.

    tools/sound_synth/inspect_wav.py build/sound_synth/*.wav
"""
import cmath
import math
import struct
import sys
import wave


def read(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1, "expects mono 16-bit"
        rate = w.getframerate()
        data = w.readframes(w.getnframes())
    return rate, [v / 32768.0 for v in struct.unpack("<%dh" % (len(data) // 2), data)]


def db(x):
    return 20 * math.log10(x) if x > 0 else -999.0


def fft(x):
    n = len(x)
    if n == 1:
        return x
    even, odd = fft(x[0::2]), fft(x[1::2])
    tw = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + tw[k] for k in range(n // 2)] + [even[k] - tw[k] for k in range(n // 2)]


def bands(samples, rate, size=2048, frames=24):
    edges = [0, 150, 400, 1000, 2500, 6000, rate / 2]
    energy = [0.0] * (len(edges) - 1)
    hop = max(size, (len(samples) - size) // frames)
    window = [0.5 - 0.5 * math.cos(2 * math.pi * i / size) for i in range(size)]
    centroid_num = centroid_den = 0.0
    for start in range(0, max(1, len(samples) - size + 1), hop):
        frame = samples[start:start + size]
        frame += [0.0] * (size - len(frame))
        spectrum = fft([a * b for a, b in zip(frame, window)])
        for k in range(1, size // 2):
            f = k * rate / size
            p = abs(spectrum[k]) ** 2
            centroid_num += f * p
            centroid_den += p
            for b in range(len(energy)):
                if edges[b] <= f < edges[b + 1]:
                    energy[b] += p
    total = sum(energy) or 1.0
    shares = " ".join("%d-%d:%2.0f%%" % (edges[b], edges[b + 1], 100 * energy[b] / total) for b in range(len(energy)))
    return (centroid_num / centroid_den if centroid_den else 0.0), shares


def main():
    for path in sys.argv[1:]:
        rate, s = read(path)
        peak = max(abs(v) for v in s)
        rms = math.sqrt(sum(v * v for v in s) / len(s))
        win = int(0.3 * rate)
        loud = max(math.sqrt(sum(v * v for v in s[i:i + win]) / win) for i in range(0, max(1, len(s) - win + 1), win // 2))
        inner = max(abs(s[i + 1] - s[i]) for i in range(len(s) - 1))
        seam = abs(s[0] - s[-1])
        clipped = sum(1 for v in s if abs(v) >= 32767 / 32768.0)
        centroid, shares = bands(s, rate)
        print("%-28s %6.2fs peak %6.1f dB  rms %6.1f dB  loudest300ms %6.1f dB  clipped %d" %
              (path.split("/")[-1], len(s) / rate, db(peak), db(rms), db(loud), clipped))
        print("    first %.4f last %.4f seam %.4f (max inner step %.4f)  centroid %5.0f Hz  %s" %
              (s[0], s[-1], seam, inner, centroid, shares))


if __name__ == "__main__":
    main()
