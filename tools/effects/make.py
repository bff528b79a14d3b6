#!/usr/bin/env python3
"""Writes the skills' effect templates under assets/Effects/Skills, one for each style of blow.

An effect is a small tree of clips and particles that plays by itself once; its length is that of its last particle.
"""

from pathlib import Path

HERE = Path(__file__).resolve().parent
SKILLS = HERE.parents[1] / "assets" / "Effects" / "Skills"

# How a style's blow looks: its shape and colours.
STYLES = {
    "slash": ("arc", "#fff0c8", "#ff9a40"),
    "pierce": ("thrust", "#eef4ff", "#7fb0ff"),
    "smash": ("ring", "#ffd890", "#ff7a30"),
    "shadow": ("puff", "#b28ae0", "#3a1a5a"),
    "arrow": ("shot", "#fff0c0", "#d2a955"),
    "charge": ("ring", "#ffe2a0", "#c0502a"),
    "scheme": ("burst", "#9fe0ff", "#2c6a9c"),
    "music": ("rise", "#ffe89a", "#d2a955", "fx_note"),
    "dance": ("rise", "#ffb6d4", "#c04a80", "fx_leaf"),
    "drum": ("ring", "#ffc060", "#9c2f25"),
    "fury": ("puff", "#ff7a50", "#9c2f25"),
    "banner": ("burst", "#ffe07a", "#d2a955"),
    "poison": ("shot", "#a8ff6a", "#3f8a6e"),
    "volley": ("shot", "#fff0c0", "#d2a955"),
    "shield": ("ring", "#bfe4ff", "#2c4257"),
    "heal": ("rise", "#b4ff9a", "#3f8a6e", "fx_plus"),
    "thunder": ("bolt", "#e0d4ff", "#6a5acd"),
    "wind": ("rise", "#dcfff0", "#3f8a6e", "fx_leaf"),
    "fire": ("shot", "#ffb04a", "#c0301a"),
    "frost": ("shot", "#d8f4ff", "#5aa8d8"),
    "dragon": ("ring", "#ffd84a", "#c08a20"),
    "formation": ("ring", "#f0d898", "#8a6a2a"),
    "water": ("shot", "#90d8ff", "#2c6a9c"),
    "bond": ("burst", "#ffe07a", "#d2a955"),
}


def sparks(colour, end, count=10, life="0.3 0.55", velocity="120 280"):
    return (
        f'  <Particles sprite="fx_spark" color="{colour}" endColor="{end}" count="{count}" life="{life}" '
        f'velocity="{velocity}" drag="3" size="10 24" spin="-200 200" blend="additive"/>\n'
    )


def shape(kind, colour, end, mote="fx_spark"):
    if kind == "arc":
        return (
            f'  <Sprite sprite="fx_arc" color="{colour}" blend="additive" with="Clip" '
            f'times="0 0.1 0.42" zoom="0.5 1.1 1.3" fade="0 1 0" turn="30 -10 -30"/>\n' + sparks(colour, end)
        )
    if kind == "thrust":
        return (
            f'  <Sprite sprite="fx_streak" color="{colour}" blend="additive" w="150" h="24" with="Clip" '
            f'times="0 0.08 0.35" moveX="-60 0 20" zoomX="0.4 1.2 1.4" fade="0 1 0"/>\n'
            + sparks(colour, end, 8, velocity="80 200")
        )
    if kind == "ring":
        return (
            f'  <Sprite sprite="fx_ring" color="{colour}" blend="additive" with="Clip" '
            f'times="0 0.12 0.5" zoom="0.2 0.9 1.4" fade="0 1 0"/>\n' + sparks(colour, end, 14)
        )
    if kind == "puff":
        return (
            f'  <Particles sprite="fx_puff" color="{colour}" endColor="{end}" count="12" life="0.35 0.6" '
            f'velocity="40 140" size="30 56" growth="1.8"/>\n' + sparks(colour, end, 6)
        )
    if kind == "burst":
        return (
            f'  <Sprite sprite="glow" color="{colour}" blend="additive" with="Clip" '
            f'times="0 0.1 0.45" zoom="0.3 1 1.2" fade="0 1 0"/>\n' + sparks(colour, end, 16, velocity="160 320")
        )
    if kind == "rise":
        return (
            f'  <Particles sprite="{mote}" color="{colour}" endColor="{end}" w="70" h="30" count="10" '
            f'emit="0.3" life="0.5 0.8" direction="70 110" velocity="60 120" size="18 30" spin="-60 60"/>\n'
        )
    if kind == "bolt":
        return (
            f'  <Sprite sprite="fx_bolt" color="{colour}" blend="additive" y="60" with="Clip" '
            f'times="0 0.05 0.1 0.15 0.4" fade="0 1 0.4 1 0" zoomY="0.6 1.2 1.2 1.2 1.3"/>\n'
            + sparks(colour, end, 10)
        )
    # A shot flies along its aim, trailing motes; it lasts as long as its trail.
    return (
        f'  <Sprite sprite="fx_streak" color="{colour}" blend="additive" w="80" h="20" with="Clip" '
        f'times="0 0.05 0.55 0.6" fade="0 1 1 0"/>\n'
        f'  <Particles sprite="fx_puff" color="{colour}" endColor="{end}" count="14" emit="0.5" '
        f'life="0.15 0.3" velocity="10 40" size="10 18" blend="additive"/>\n'
    )


def effect(body, layer="EffectFront"):
    return f'<Panel w="0" h="0" layer="{layer}">\n{body}</Panel>\n'


def write(name, text):
    (SKILLS / f"{name}.xml").write_text(text, encoding="utf-8")


def main():
    SKILLS.mkdir(parents=True, exist_ok=True)
    for style, (kind, colour, end, *mote) in STYLES.items():
        write(f"fx_{style}", f"<!-- The blow of the style \"{style}\". -->\n" + effect(shape(kind, colour, end, *mote)))
    write(
        "tongyong_huixue",
        "<!-- Healing: a green glow and rising crosses. -->\n"
        + effect(
            '  <Sprite sprite="glow" color="#9dff8a" blend="additive" y="40" with="Clip" times="0 0.2 0.7" '
            'zoom="0.5 1.2 1.4" fade="0 0.9 0"/>\n'
            + shape("rise", "#b4ff9a", "#3f8a6e", "fx_plus").replace('<Particles', '<Particles y="30"')
        ),
    )
    write(
        "fx_aura",
        "<!-- Gathering strength: a ring about the feet and sparks going up. -->\n"
        + effect(
            '  <Sprite sprite="fx_ring" color="#ffe07a" blend="additive" y="10" scale="1 0.4" with="Clip" '
            'times="0 0.2 0.8" zoomX="0.4 1 1.2" fade="0 1 0"/>\n'
            '  <Particles sprite="fx_spark" color="#ffe9a0" endColor="#d2a955" y="30" w="60" h="10" count="12" '
            'emit="0.4" life="0.4 0.7" direction="80 100" velocity="80 160" size="8 16" blend="additive"/>\n'
        ),
    )


if __name__ == "__main__":
    main()
