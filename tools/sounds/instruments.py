"""Synthesised instruments. Each gives the samples of one note, peaking near 1."""

import functools
import math
import random

RATE = 22050
TAU = 2 * math.pi


def _times(seconds):
    return [n / RATE for n in range(int(seconds * RATE))]


def _shaped(samples, attack, release):
    """Fades both ends, so that no note clicks."""
    last = len(samples) - 1
    return [s * min(1, n / (attack * RATE), (last - n) / (release * RATE)) for n, s in enumerate(samples)]


def _struck(partials, seconds, attack=0.002):
    """The sum of (frequency, level, decay per second) sines."""
    times = _times(seconds)
    samples = [0.0] * len(times)
    for frequency, level, decay in partials:
        if frequency < RATE * 0.45:
            step = TAU * frequency
            samples = [s + level * math.exp(-decay * t) * math.sin(step * t) for s, t in zip(samples, times)]
    return _shaped(samples, attack, seconds / 4)


def _noise(count, smoothing):
    dice, level = random.Random(count), 0.0
    for _ in range(count):
        level += (dice.uniform(-1, 1) - level) * smoothing
        yield level


@functools.cache
def zither(pitch, seconds):
    """A string plucked near its end: the upper partials are a little sharp and die first."""
    partials = [
        (pitch * n * (1 + 0.0001 * n * n), 0.9 * math.sin(n * math.pi / 7) / n**1.2, 1.2 + 0.9 * n + pitch / 900)
        for n in range(1, 13)
    ]
    return _struck(partials, min(2.6, seconds + 1.2))


@functools.cache
def flute(pitch, seconds):
    """Slides up into the note; the vibrato grows as it is held."""
    times = _times(seconds + 0.06)
    phase, samples = 0.0, []
    for t, breath in zip(times, _noise(len(times), 0.35)):
        waver = min(1, t / 0.7) * math.sin(TAU * 5.2 * t)
        phase += TAU * pitch * (1 + 0.006 * waver - 0.025 * math.exp(-30 * t)) / RATE
        tone = 0.7 * math.sin(phase) + 0.2 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)
        swell = (1 + 0.08 * waver) * (0.75 + 0.25 * math.sin(math.pi * t / times[-1]))
        samples.append(swell * tone + breath * (0.025 + 0.12 * math.exp(-25 * t)))
    return _shaped(samples, 0.04, min(0.25, seconds / 2))


@functools.cache
def bell(pitch, _seconds):
    return _struck([(pitch, 0.7, 2.5), (pitch * 2, 0.2, 4), (pitch * 3.01, 0.15, 7), (pitch * 4.2, 0.08, 12)], 1.6)


def _drum(pitch, decay):
    """The skin's pitch falls just after the stroke."""
    times = _times(5 / decay)
    skin = (math.exp(-decay * t) * math.sin(TAU * pitch * (t + 0.025 * (1 - math.exp(-35 * t)))) for t in times)
    stick = (0.7 * math.exp(-45 * t) * hiss for t, hiss in zip(times, _noise(len(times), 0.25)))
    return _shaped([a + b for a, b in zip(skin, stick)], 0.001, 0.05)


@functools.cache
def percussion(stroke):
    """D is the great drum, d the small one, w the wood block, c the cymbals and G the gong."""
    dice = random.Random(stroke)
    if stroke in "Dd":
        return _drum(73, 7) if stroke == "D" else _drum(147, 15)
    if stroke == "w":
        return _struck([(880, 0.55, 55), (1390, 0.25, 80), (2350, 0.1, 130)], 0.12, attack=0.0005)
    if stroke == "c":
        return _struck([(dice.uniform(2200, 7500), 0.025, dice.uniform(9, 18)) for _ in range(30)], 0.4)
    shimmer = [(dice.uniform(300, 1500), 0.03, dice.uniform(1.5, 3.5)) for _ in range(16)]
    return _struck([(110, 0.4, 1.2), (111.5, 0.2, 1.3), (221, 0.2, 1.6), *shimmer], 3, attack=0.012)
