"""The music and the effects, all on the five-note scale."""

from instruments import bell, flute, zither
from track import Track

C, D, F, G = 261.63, 293.66, 349.23, 392.0

# A bar of broken chord on each degree.
_BROKEN = {
    "1": "1, 5, 1 2 3 2 1 5,",
    "2": "2, 6, 2 3 5 3 2 6,",
    "3": "3, 6, 1 3 5 3 1 6,",
    "5": "5,, 2, 5, 6, 2 6, 5, 2,",
    "6": "6,, 3, 6, 1 3 1 6, 3,",
}


def _broken(roots):
    return "|".join(_BROKEN[root] for root in roots)


def _figured(figure, roots):
    """The same figure in every bar, with R standing for the bar's root."""
    return "|".join(figure.replace("R", root) for root in roots)


def main():
    track = Track(tempo=76, bars=16, tonic=D)
    opening = "3:1 5 6 1':1.5 6 | 5:1 6 5 3:2 | 2:1 3 5 6:1 5 3 | 2:3 0:1 |"
    opening += "3:1 5 6 1':1 2' 1' | 6:1.5 5 3:1 5:1 | 2:1 3 2 6,:1 2:1 | 1:3.5"
    answer = "6:1.5 1' 2':1 3':1 | 2' 3' 2' 1' 6:2 | 5:1 6 1' 6 5 3:1 | 5:3 0:1 |"
    answer += "3:1 5 6 1':1.5 6 | 5 6 5 3 2:2 | 3:1 2 1 6,:1 5, 6, | 1:3.5"
    track.play(zither, 0.36, _broken("16251621" "62151251"))
    track.play(flute, 0.3, opening, octave=1)
    track.play(zither, 0.62, answer, bar=8)
    track.play(flute, 0.2, "6:4 | 2':4 | 1':2 6:2 | 5:3.5 | 3:4 | 2:4 | 5:4 | 3:3", bar=8)
    track.play(bell, 0.1, "0:2 5 6 1' 2'", octave=1, bar=7)
    return track.loop()


def explore():
    track = Track(tempo=66, bars=12, tonic=C)
    call = "6,:1 3:2 2 3 | 5:1 3 2 3:2 | 2:1.5 1 6,:1 1 2 | 3:3.5 |"
    call += "6:2 5 6 1':1 | 6 5 3:1 2:2 | 3 5 2:1 1:1 5,:1 | 6,:3.5"
    track.play(zither, 0.42, _figured("R,:1.5 R 6,:1 3:1", "662362566326"))
    track.play(flute, 0.28, call, octave=1)
    track.play(zither, 0.55, "6 1' 3':2 2':1 | 1' 6 5:1 3:2 | 2 3 5:1 3 2 1:1 | 6,:4", bar=8)
    track.play(bell, 0.07, "|".join(["0:3 3' 6", "0:4"] * 6), octave=1)
    track.strike(0.16, "D..d....", range(12))
    return track.loop(room=0.11)


def fight():
    track = Track(tempo=144, bars=16, tonic=F)
    charge = "6,:1 6, 1 2:1 3:1 | 6:1.5 5 3:2 | 2 3 5 3 2:1 1:1 | 3:3 0:1 |"
    charge += "6,:1 6, 1 2:1 3:1 | 5:1.5 6 1':2 | 6 5 3 2 1:1 5,:1 | 6,:3.5"
    clash = "6:1.5 6 1':1 6:1 | 2':1.5 1' 6:2 | 5 6 1' 6 5:1 3:1 | 5:3 3 5 |"
    clash += "6:1 1':1 2':1 3':1 | 2' 1' 6 5 6:2 | 3 5 3 2 1:1 2:1 | 6,:3.5"
    track.play(zither, 0.36, _figured("R, R,:.25 R,:.25 R R, R, R,:.25 R,:.25 R R,", "66236156" "62156236"), octave=-1)
    track.play(zither, 0.6, charge)
    track.play(flute, 0.2, charge, octave=1)
    track.play(zither, 0.45, clash, bar=8)
    track.play(flute, 0.32, clash, octave=1, bar=8)
    track.strike(0.5, "D..dD.d.D..dD.dd", [bar for bar in range(16) if bar % 4 != 3])
    track.strike(0.5, "D.d.D.d.ddddD.D.", range(3, 16, 4))
    track.strike(0.3, ".c.c", range(8, 16))
    track.strike(0.45, "G", (0, 8))
    return track.loop(room=0.05)


def victory():
    track = Track(tempo=116, bars=8, tonic=G)
    fanfare = "5, 1 2 3 5:2 | 6 5 3 5 1':2 | 6:1 1' 6 5:1 3:1 | 2:1.5 3 5:2 |"
    fanfare += "3 5 6 1' 2':1 1':1 | 6 1' 6 5 3:2 | 2 3 5:1 3:1 2:1 | 1:3.5"
    track.play(flute, 0.3, fanfare, octave=1)
    track.play(bell, 0.25, fanfare)
    track.play(zither, 0.4, _broken("11651651"))
    track.strike(0.34, "D..dD.d.", range(8))
    track.strike(0.4, "G", (0,))
    return track.loop()


def activity():
    track = Track(tempo=124, bars=16, tonic=G)
    fair = "5 3 5 6 1':1 6 5 | 3 5 3 2 1:2 | 2 2 3 5 6 5 3:1 | 2 3 2 1 2:2 |"
    fair += "5 3 5 6 1':1 2' 1' | 6 1' 6 5 3:2 | 2 3 5 3 2 1 6, 5, | 1:1 1:1 1:1"
    track.play(zither, 0.4, _figured("R,:1 R 5, R,:1 R 6,", "11251651" * 2))
    track.play(zither, 0.65, fair)
    track.play(flute, 0.3, fair, octave=1, bar=8)
    track.play(bell, 0.16, fair, bar=8)
    track.strike(0.22, "d.w.dww.", range(16))
    track.strike(0.3, "....c.c.", range(3, 16, 4))
    return track.loop(room=0.06)


def tap():
    track = Track(tempo=120, bars=1, tonic=C)
    track.strike(1, "w", (0,))
    return track.once(room=0)


def lucky():
    track = Track(tempo=300, bars=2, tonic=G)
    track.play(zither, 0.5, "5, 6, 1 2 3 5 6 1' | 2' 3' 5':3")
    track.play(bell, 0.4, "0:1 1' 3' 5' 1'':1", bar=1)
    return track.once()


def failure():
    track = Track(tempo=108, bars=1, tonic=C)
    track.play(zither, 0.6, "3 2 1 5, 6,,:2")
    track.play(flute, 0.25, "3:1 1:1 6,:2")
    track.strike(0.4, "..G.", (0,))
    return track.once()


# Each piece and its peak level: music leaves room for the effects.
PIECES = {main: 0.55, explore: 0.5, fight: 0.7, victory: 0.65, activity: 0.55, tap: 0.4, lucky: 0.7, failure: 0.7}
