"""Small icons (attack, armor, the three attributes) and the program icon, as SVG.

The icons sit on the window's black background, so each brings its own dark
tile and a light rim to stay visible.
"""

OUT = 'stroke="#0c0806" stroke-width="0.7" stroke-linejoin="round"'

DEFS = """
<linearGradient id="steel" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffffff"/><stop offset="0.5" stop-color="#b4c0d0"/><stop offset="1" stop-color="#5c6878"/></linearGradient>
<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff2a8"/><stop offset="0.5" stop-color="#e6ac30"/><stop offset="1" stop-color="#8a5a10"/></linearGradient>
<linearGradient id="blueShield" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5c94ff"/><stop offset="1" stop-color="#122c8a"/></linearGradient>
"""


def tile(w, h, centre, edge, rim, body):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
<defs>{DEFS}
<radialGradient id="bg" cx="0.5" cy="0.4" r="0.75"><stop offset="0" stop-color="{centre}"/><stop offset="1" stop-color="{edge}"/></radialGradient>
</defs>
<rect width="{w}" height="{h}" fill="url(#bg)"/>
{body}
<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="1.5" fill="none" stroke="{rim}" stroke-width="1"/>
</svg>
"""


def sword(length=17):
    """A sword pointing up, hilt at the origin."""
    return f"""
<path d="M-1.3 -3 L-1.3 -{length - 2} L0 -{length} L1.3 -{length - 2} L1.3 -3 Z" fill="url(#steel)" {OUT}/>
<path d="M0 -4 L0 -{length - 2.5}" stroke="#ffffff" stroke-width="0.4"/>
<rect x="-4" y="-3.4" width="8" height="1.8" rx="0.6" fill="url(#gold)" {OUT}/>
<rect x="-0.8" y="-1.6" width="1.6" height="3.6" fill="#5a3014" {OUT}/>
<circle cx="0" cy="2.6" r="1.1" fill="url(#gold)" {OUT}/>
"""


def attack():
    body = f"""
<g transform="translate(5.5 18.5) rotate(45)">{sword(19)}</g>
<g transform="translate(19.5 18.5) rotate(-45)">{sword(19)}</g>
"""
    return tile(25, 24, "#6a2a1a", "#160604", "#c8843a", body)


def armor():
    body = f"""
<path d="M12.5 2.5 C15.5 4 18.5 4.6 21.5 4.6 C21.5 14 18.5 19.5 12.5 22.8 C6.5 19.5 3.5 14 3.5 4.6 C6.5 4.6 9.5 4 12.5 2.5 Z" fill="url(#gold)" {OUT}/>
<path d="M12.5 4.6 C14.8 5.7 17.2 6.2 19.5 6.3 C19.3 13.5 16.8 18 12.5 20.6 C8.2 18 5.7 13.5 5.5 6.3 C7.8 6.2 10.2 5.7 12.5 4.6 Z" fill="url(#steel)"/>
<path d="M12.5 4.6 L12.5 20.6 M5.8 10.5 L19.2 10.5" stroke="#2a4aa8" stroke-width="1.6"/>
"""
    return tile(25, 25, "#2a3a5a", "#080c16", "#8aa4d8", body)


def strength():
    # A clenched fist seen from the front: four knuckles over a folded thumb.
    body = f"""
<path d="M5 9 C5 6.5 7 6 8 6.5 C8.5 5 10.5 4.6 11.5 5.6 C12.5 4.4 14.6 4.6 15.2 6 C16.4 5.4 18 6.2 18 8 L18 14 C18 17 16.5 19 14 19.5 L14 21.5 L8 21.5 L8 19 C6 18 5 16 5 13 Z" fill="#f0b090" {OUT}/>
<path d="M8 6.5 L8 11 M11.5 5.6 L11.5 10.6 M15.2 6 L15.2 10.8" stroke="#8a4a30" stroke-width="0.6"/>
<path d="M5 11.5 C7 10.5 11 11 13.5 12.5 C13.5 14 12 14.8 10 14.5 L6 14" fill="#e8a080" {OUT}/>
"""
    return tile(23, 23, "#c82018", "#3a0402", "#ff8a6a", body)


def agility():
    # An arrow in flight, with speed lines behind it.
    body = f"""
<path d="M4.5 18.5 L16.5 6.5" stroke="#0c0806" stroke-width="2.4" stroke-linecap="round"/>
<path d="M4.5 18.5 L16.5 6.5" stroke="#d8b070" stroke-width="1.2" stroke-linecap="round"/>
<path d="M19.5 3.5 L13.5 5.5 L17.5 9.5 Z" fill="url(#steel)" {OUT}/>
<path d="M3 17 L4 13 L6.5 15.5 Z M6 20 L10 19 L7.5 16.5 Z" fill="#ffffff" {OUT}/>
<path d="M11 19.5 L18 19.5 M14 16.5 L19.5 16.5 M16.5 13.5 L20 13.5" stroke="#b8ffb0" stroke-width="1" stroke-linecap="round"/>
"""
    return tile(23, 23, "#2aa030", "#042a06", "#90f088", body)


def intelligence():
    # An open book with a glowing eye above it.
    body = f"""
<path d="M11.5 12 C8.5 10.5 5.5 10.5 2.5 11.5 L2.5 19.5 C5.5 18.5 8.5 18.5 11.5 20 C14.5 18.5 17.5 18.5 20.5 19.5 L20.5 11.5 C17.5 10.5 14.5 10.5 11.5 12 Z" fill="#f4f0e0" {OUT}/>
<path d="M11.5 12 L11.5 20" stroke="#6a6050" stroke-width="0.6"/>
<path d="M4 13.5 C6 13 8 13 10 13.8 M4 15.5 C6 15 8 15 10 15.8 M13 13.8 C15 13 17 13 19 13.5 M13 15.8 C15 15 17 15 19 15.5" stroke="#8a8a9a" stroke-width="0.5" fill="none"/>
<path d="M4.5 6 C7.5 2 15.5 2 18.5 6 C15.5 10 7.5 10 4.5 6 Z" fill="#ffffff" {OUT}/>
<circle cx="11.5" cy="6" r="2.3" fill="#2a7aff"/>
<circle cx="11.5" cy="6" r="1" fill="#081030"/>
<circle cx="10.8" cy="5.3" r="0.5" fill="#ffffff"/>
"""
    return tile(23, 23, "#2a5ad8", "#040c36", "#90b4ff", body)


def program(size):
    """Shield with a crossed sword and a V; transparent outside the shield."""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 48 48">
<defs>{DEFS}</defs>
<g transform="translate(40.5 41.5) rotate(-45)">{sword(50)}</g>
<g transform="translate(7.5 41.5) rotate(45)">{sword(50)}</g>
<path d="M24 5 C29.5 8 35 9 40 9 C40 26 35 36 24 44 C13 36 8 26 8 9 C13 9 18.5 8 24 5 Z" fill="url(#gold)" stroke="#1a1006" stroke-width="1.4" stroke-linejoin="round"/>
<path d="M24 8.6 C28.5 11 32.8 11.8 36.8 12 C36.5 25.5 32 33.5 24 40 C16 33.5 11.5 25.5 11.2 12 C15.2 11.8 19.5 11 24 8.6 Z" fill="url(#blueShield)"/>
<path d="M15 15 L20.5 15 L24 27.5 L27.5 15 L33 15 L26.5 34 L21.5 34 Z" fill="#1a1006"/>
<path d="M16 14 L20.8 14 L24 25.5 L27.2 14 L32 14 L26 32 L22 32 Z" fill="#ffffff"/>
<path d="M17 14.8 L20 14.8 L24 28 L22.2 31 Z" fill="#dfe8ff"/>
</svg>
"""
