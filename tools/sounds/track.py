"""Lays notes out in time and mixes them."""

import re

from instruments import RATE, percussion

BEATS_PER_BAR = 4
TAIL_SECONDS = 5
_SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
_NOTE = re.compile(r"([012356])([',]*)(?::([\d.]+))?")
_ECHO_SECONDS = (0.0437, 0.0593, 0.0719, 0.0887)
_ECHO_FEEDBACK = 0.72


def _echo(samples, seconds):
    delay = int(seconds * RATE)
    out = [0.0] * delay + samples[:-delay]
    for n in range(delay + 1, len(out)):
        out[n] += _ECHO_FEEDBACK * (out[n - delay] + out[n - delay - 1]) / 2
    return out


class Track:
    """`tonic` is the frequency of the scale's first degree."""

    def __init__(self, tempo, bars, tonic):
        self.beat_seconds = 60 / tempo
        self.tonic = tonic
        self.length = round(bars * BEATS_PER_BAR * self.beat_seconds * RATE)
        self.samples = [0.0] * (self.length + TAIL_SECONDS * RATE)

    def _add(self, beat, sound, level):
        start = round(beat * self.beat_seconds * RATE)
        end = start + len(sound)
        self.samples[start:end] = [old + level * new for old, new in zip(self.samples[start:end], sound)]

    def play(self, instrument, level, score, octave=0, bar=0):
        """Plays numbered notation: 5 is half a beat, 5:2 two beats, 5' an octave up, 5, one down, 0 a rest."""
        for number, text in enumerate(score.split("|"), bar):
            beat = 0
            for degree, marks, written in _NOTE.findall(text):
                beats = float(written or 0.5)
                if degree != "0":
                    pitch = self.tonic * 2 ** (octave + marks.count("'") - marks.count(",") + _SEMITONES[degree] / 12)
                    stress = 1 if beat % 1 == 0 else 0.82
                    sound = instrument(pitch, beats * self.beat_seconds)
                    self._add(number * BEATS_PER_BAR + beat, sound, level * stress)
                beat += beats
            assert beat <= BEATS_PER_BAR, text

    def strike(self, level, pattern, bars):
        """Plays a bar of evenly spaced strokes (a dot is a rest) in each of `bars`."""
        for bar in bars:
            for step, stroke in enumerate(pattern):
                if stroke != ".":
                    self._add((bar + step / len(pattern)) * BEATS_PER_BAR, percussion(stroke), level)

    def _mixed(self, room):
        echoes = [_echo(self.samples, seconds) for seconds in _ECHO_SECONDS]
        return [dry + room * sum(wet) for dry, *wet in zip(self.samples, *echoes)]

    def loop(self, room=0.08):
        """What rings on past the end is laid over the beginning, so the piece repeats without a seam."""
        mixed = self._mixed(room)
        for n, ringing in enumerate(mixed[self.length :]):
            mixed[n] += ringing
        return mixed[: self.length]

    def once(self, room=0.08):
        """Ends where the sound has died away."""
        mixed = self._mixed(room)
        silence = max(map(abs, mixed)) / 1000
        return mixed[: max(n for n, sample in enumerate(mixed) if abs(sample) > silence)]
