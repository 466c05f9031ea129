"""Hero portraits, drawn as SVG from simple shapes.

Every hero is drawn on a 34 x 34 design grid; portrait() stretches that grid
onto the picture's real size (34 or 35 pixels each way) and puts the race's
background and frame around it.  Each race owns one colour family so the
roster reads by race at a glance.
"""

# Background centre, background edge, frame light, frame dark.
RACES = {
    "human": ("#3f6fd0", "#0c1b4a", "#8fb4ff", "#1d3a8a"),
    "orc": ("#a2472a", "#2e0d05", "#e08a52", "#6a2410"),
    "undead": ("#5e3584", "#14081f", "#b58ae0", "#3a1a56"),
    "nightelf": ("#2a9a7c", "#05291f", "#6fe0b8", "#0f5a46"),
    "neutral": ("#8a7748", "#221c10", "#e6c766", "#6e5a24"),
}

OUT = 'stroke="#120a06" stroke-width="0.6" stroke-linejoin="round"'
SKIN = "#efc39a"

# Shared paint servers: glows are radial gradients fading to transparent.
DEFS = """
<radialGradient id="glowCyan"><stop offset="0" stop-color="#ffffff"/><stop offset="0.35" stop-color="#7ff4ff"/><stop offset="1" stop-color="#20c0ff" stop-opacity="0"/></radialGradient>
<radialGradient id="glowGold"><stop offset="0" stop-color="#fffbe0"/><stop offset="0.45" stop-color="#ffe070" stop-opacity="0.9"/><stop offset="1" stop-color="#ffb000" stop-opacity="0"/></radialGradient>
<radialGradient id="orbFire"><stop offset="0" stop-color="#fff2a0"/><stop offset="0.5" stop-color="#ff7a10"/><stop offset="1" stop-color="#b00808"/></radialGradient>
<radialGradient id="glowGreen"><stop offset="0" stop-color="#f0ffd0"/><stop offset="0.4" stop-color="#70ff30"/><stop offset="1" stop-color="#20a000" stop-opacity="0"/></radialGradient>
<radialGradient id="glowMoon"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="1" stop-color="#bfe8ff" stop-opacity="0"/></radialGradient>
<radialGradient id="glowFire"><stop offset="0" stop-color="#fff6c0"/><stop offset="0.4" stop-color="#ffb020" stop-opacity="0.8"/><stop offset="1" stop-color="#ff4000" stop-opacity="0"/></radialGradient>
<linearGradient id="steel" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#f4f8ff"/><stop offset="0.5" stop-color="#a8b4c4"/><stop offset="1" stop-color="#5c6878"/></linearGradient>
<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff0a0"/><stop offset="0.5" stop-color="#e0a830"/><stop offset="1" stop-color="#8a5a10"/></linearGradient>
<linearGradient id="flame" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#c01800"/><stop offset="0.45" stop-color="#ff6a00"/><stop offset="1" stop-color="#ffd040"/></linearGradient>
"""


def bust(fill, top=25, extra=""):
    """Shoulders filling the bottom of the picture."""
    return (f'<path d="M-1 35 C0 {top + 3} 7 {top} 17 {top} C27 {top} 34 {top + 3} 35 35 Z" '
            f'fill="{fill}" {OUT} {extra}/>')


def eyes(y, color="#1a1008", left=14.3, right=19.7, r=0.75):
    return (f'<circle cx="{left}" cy="{y}" r="{r}" fill="{color}"/>'
            f'<circle cx="{right}" cy="{y}" r="{r}" fill="{color}"/>')


def glow_eyes(y, color, left=14.3, right=19.7):
    return (f'<ellipse cx="{left}" cy="{y}" rx="1.2" ry="0.7" fill="{color}"/>'
            f'<ellipse cx="{right}" cy="{y}" rx="1.2" ry="0.7" fill="{color}"/>')


# --- Humans -----------------------------------------------------------------

def archmage():
    return f"""
<line x1="28.5" y1="9" x2="28.5" y2="35" stroke="#6a3a14" stroke-width="1.8"/>
<circle cx="28.5" cy="6.5" r="6" fill="url(#glowCyan)"/>
<circle cx="28.5" cy="6.5" r="2.2" fill="#c8fbff" {OUT}/>
{bust("#6b3fb0", 26, '')}
<path d="M10 26 L17 34 L24 26" fill="none" stroke="url(#gold)" stroke-width="1.4"/>
<ellipse cx="17" cy="17" rx="5.2" ry="6" fill="{SKIN}" {OUT}/>
<path d="M11.2 17.5 C12 20 13 20 17 20.5 C21 20 22 20 22.8 17.5 C23 24 20 29 17 33 C14 29 11 24 11.2 17.5 Z" fill="#f4f4f4" {OUT}/>
<path d="M13.5 20.6 C15 19.4 19 19.4 20.5 20.6" fill="none" stroke="#c8c8c8" stroke-width="0.9"/>
{eyes(16.3)}
<path d="M12.6 14.8 L15.6 15.3 M18.4 15.3 L21.4 14.8" stroke="#ffffff" stroke-width="1.1"/>
<path d="M7 13.5 C10 12 24 12 27 13.5 L24 11.5 C21 7 19 3 13 0.5 C15 4 14 8 10 11.5 Z" fill="#5a3aa8" {OUT}/>
<path d="M8.5 13 C12 11.3 22 11.3 25.5 13" fill="none" stroke="url(#gold)" stroke-width="1.6"/>
<circle cx="12.7" cy="0.9" r="1.1" fill="#ffe070"/>
"""


def mountain_king():
    return f"""
<line x1="29" y1="35" x2="28.5" y2="15" stroke="#120a06" stroke-width="3"/>
<line x1="29" y1="35" x2="28.5" y2="15" stroke="#9a6028" stroke-width="1.8"/>
{bust("#5c6f8c", 24)}
<circle cx="6" cy="26" r="4.5" fill="url(#steel)" {OUT}/>
<ellipse cx="14" cy="16.5" rx="6.6" ry="5.6" fill="{SKIN}" {OUT}/>
<path d="M6 16 C7 19 9 20 14 20 C19 20 21 19 22 16 C24 24 20 31 14 33 C8 31 4 24 6 16 Z" fill="#d8641c" {OUT}/>
<path d="M11 24 L10.5 31 M14 25 L14 32.5 M17 24 L17.5 31" stroke="#8a3a08" stroke-width="0.8"/>
<path d="M10 20 C12 18.6 16 18.6 18 20" fill="none" stroke="#f08a3a" stroke-width="1.4"/>
<circle cx="14" cy="18" r="1.4" fill="#e8a070" {OUT}/>
{eyes(15.8, left=11.4, right=16.6)}
<path d="M6.8 13.5 C7 6 21 6 21.2 13.5 Z" fill="url(#steel)" {OUT}/>
<rect x="6.2" y="12.4" width="15.6" height="2" fill="url(#gold)" {OUT}/>
<path d="M7.5 9.5 C4 8 2.5 5 2.8 1.5 C4.5 4.5 6.5 6 9 7 Z" fill="#f2ead0" {OUT}/>
<path d="M20.5 9.5 C24 8 25.5 5 25.2 1.5 C23.5 4.5 21.5 6 19 7 Z" fill="#f2ead0" {OUT}/>
<g transform="rotate(-8 28.5 14)">
<rect x="23" y="9.5" width="11" height="9" rx="1" fill="url(#steel)" {OUT}/>
<rect x="27.2" y="9.5" width="2.6" height="9" fill="url(#gold)" {OUT}/>
<path d="M23.6 11 h2.6 M30.8 11 h2.6" stroke="#ffffff" stroke-width="0.6"/>
</g>
"""



def paladin():
    return f"""
<circle cx="17" cy="14" r="14" fill="url(#glowGold)"/>
<g stroke="#fff2a0" stroke-width="0.9" opacity="0.8">
<line x1="17" y1="14" x2="2" y2="3"/><line x1="17" y1="14" x2="32" y2="3"/>
<line x1="17" y1="14" x2="17" y2="0"/><line x1="17" y1="14" x2="1" y2="15"/><line x1="17" y1="14" x2="33" y2="15"/>
</g>
{bust("url(#steel)", 25)}
<ellipse cx="5.5" cy="27" rx="5" ry="4" fill="url(#gold)" {OUT}/>
<ellipse cx="28.5" cy="27" rx="5" ry="4" fill="url(#gold)" {OUT}/>
<path d="M15.6 26 h2.8 v2.4 h2.6 v2.8 h-2.6 v4 h-2.8 v-4 h-2.6 v-2.8 h2.6 z" fill="url(#gold)" {OUT}/>
<ellipse cx="17" cy="16.5" rx="5" ry="6" fill="{SKIN}" {OUT}/>
<path d="M11.8 16 C11 9 23 9 22.2 16 C21.5 12.5 19 11.8 17 12.5 C15 11.8 12.5 12.5 11.8 16 Z" fill="#f0c850" {OUT}/>
<path d="M12.5 19 C13.5 23.5 20.5 23.5 21.5 19 C20 21 14 21 12.5 19 Z" fill="#d8a838"/>
{eyes(16.6, color="#2050a0")}
<path d="M15.6 20.2 h2.8" stroke="#9a5a3a" stroke-width="0.7"/>
"""


def blood_mage():
    orb = lambda x, y, r: (f'<circle cx="{x}" cy="{y}" r="{r + 2}" fill="url(#glowFire)"/>'
                           f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#orbFire)" {OUT}/>')
    return f"""
{bust("#a4161a", 25)}
<path d="M10 25 L17 35 L24 25" fill="#5a0a0c" stroke="url(#gold)" stroke-width="1.2"/>
<path d="M10.5 12 C9 22 9 27 7.5 30 L12 29 L13 17 Z M23.5 12 C25 22 25 27 26.5 30 L22 29 L21 17 Z" fill="#f8dc70" {OUT}/>
<path d="M12 15 L2.5 10.5 L12.2 18.5 Z M22 15 L31.5 10.5 L21.8 18.5 Z" fill="{SKIN}" {OUT}/>
<ellipse cx="17" cy="17" rx="4.8" ry="6" fill="{SKIN}" {OUT}/>
<path d="M11.5 16 C10.5 8 23.5 8 22.5 16 C20 12 14 12 11.5 16 Z" fill="#f8dc70" {OUT}/>
{glow_eyes(16.8, "#60ff60", left=15, right=19)}
<path d="M15.6 20.4 h2.8" stroke="#9a4a3a" stroke-width="0.6"/>
{orb(5, 4.5, 2.4)}{orb(29, 5, 2.4)}{orb(17, 3, 2)}
"""


# --- Orcs -------------------------------------------------------------------

def far_seer():
    return f"""
<path d="M5.5 1 L2 10 L5 10.5 L1.5 19 L4.5 19.3 L2 28 L8.5 16.5 L5.6 16.2 L9 8.5 L6.2 8.2 L9.5 1 Z" fill="#fff36a" stroke="#ffffff" stroke-width="0.4"/>
{bust("#4a3626", 25)}
<path d="M3 35 C5 28 10 26 13 27 L17 35 Z M31 35 C29 28 24 26 21 27 L17 35 Z" fill="#9a9aa0" {OUT}/>
<ellipse cx="18" cy="20" rx="6" ry="6.2" fill="#6aa640" {OUT}/>
<path d="M13.4 23 L13 19.8 L14.6 22.4 Z M22.6 23 L23 19.8 L21.4 22.4 Z" fill="#ffffff" {OUT}/>
{glow_eyes(18.4, "#ff3020", left=15.6, right=20.4)}
<path d="M15.8 23.6 C17 24.5 19 24.5 20.2 23.6" fill="none" stroke="#2a4a14" stroke-width="0.7"/>
<path d="M10 17 C9 11 11 6 12 2 L15 7 C17 6 19 6 21 7 L24 2 C25 6 27 11 26 17 C24 13.5 21 13 18 13 C15 13 12 13.5 10 17 Z" fill="#a4a4aa" {OUT}/>
<path d="M12.3 4.5 L13.6 7.5 M23.7 4.5 L22.4 7.5" stroke="#5a5a60" stroke-width="0.9"/>
<path d="M14 13.4 C15 16 21 16 22 13.4 C20 12.4 16 12.4 14 13.4 Z" fill="#d0d0d4" {OUT}/>
<circle cx="18" cy="14" r="0.9" fill="#101010"/>
<circle cx="14.2" cy="10" r="0.7" fill="#ffd020"/><circle cx="21.8" cy="10" r="0.7" fill="#ffd020"/>
"""


def blade_master():
    return f"""
<path d="M5 30 L30.5 2 L32 3.4 L7.2 31.6 Z" fill="url(#steel)" {OUT}/>
<path d="M5 27.6 L8.6 31.4" stroke="#e0a830" stroke-width="1.6"/>
<path d="M1.5 35 L5.8 29.4" stroke="#2a1a10" stroke-width="2.2"/>
{bust("#2e2a30", 26)}
<path d="M9 26 L14 35 L20 35 L25 26" fill="#8a1a14" {OUT}/>
<path d="M11.5 14 L9 15 L11.5 18 Z M22.5 14 L25 15 L22.5 18 Z" fill="#5e9a38" {OUT}/>
<path d="M11.5 12 C11.5 6.5 22.5 6.5 22.5 12 L22 20 C21 24.5 13 24.5 12 20 Z" fill="#e6d2a0" {OUT}/>
<path d="M13 13.8 L16 15 L13.2 16 Z M21 13.8 L18 15 L20.8 16 Z" fill="#101010"/>
<path d="M17 8 L17 23.3" stroke="#c02018" stroke-width="1.1"/>
<path d="M13 19.5 L15.5 21.5 M21 19.5 L18.5 21.5" stroke="#c02018" stroke-width="0.8"/>
<path d="M14 8.5 C14 4 15 2 17 0.5 C19 2 20 4 20 8.5 Z" fill="#141414" {OUT}/>
<rect x="15" y="5.4" width="4" height="1.3" fill="#c02018"/>
"""


def tauren_chieftain():
    return f"""
<rect x="27.5" y="4" width="5" height="31" fill="#8a5a2a" {OUT}/>
<path d="M27.5 4 L30 0 L32.5 4 Z" fill="#c03020" {OUT}/>
<rect x="28.4" y="8" width="3.2" height="1.2" fill="#101010"/>
<rect x="29.3" y="11" width="1.4" height="3" fill="#f0e0b0"/>
<path d="M27.5 17 h5 M27.5 23 h5" stroke="#3a2010" stroke-width="0.8"/>
<rect x="28.4" y="19" width="3.2" height="1.2" fill="#101010"/>
{bust("#5a3418", 27)}
<path d="M9.5 11 C6 11 2 8 1 2.5 C3.5 5.5 6.5 6.5 10.5 7.5 Z" fill="#f6ecd0" {OUT}/>
<path d="M22.5 11 C26 11 30 8 31 2.5 C28.5 5.5 25.5 6.5 21.5 7.5 Z" fill="#f6ecd0" {OUT}/>
<path d="M8.5 12 L5.5 14.5 L9.5 16 Z M23.5 12 L26.5 14.5 L22.5 16 Z" fill="#8a5428" {OUT}/>
<path d="M9 12 C9 6 23 6 23 12 L22 19 L10 19 Z" fill="#8a5428" {OUT}/>
<path d="M10.5 9.5 C12 6.5 20 6.5 21.5 9.5 C19 8.2 13 8.2 10.5 9.5 Z" fill="#3a2010"/>
<ellipse cx="16" cy="23.5" rx="6.2" ry="5.2" fill="#c09070" {OUT}/>
<ellipse cx="13.6" cy="23" rx="1.1" ry="1.4" fill="#2a1208"/>
<ellipse cx="18.4" cy="23" rx="1.1" ry="1.4" fill="#2a1208"/>
<circle cx="16" cy="27" r="2" fill="none" stroke="#ffd040" stroke-width="0.9"/>
{eyes(14.5, color="#c01010", left=12.6, right=19.4, r=0.9)}
"""


def shadow_hunter():
    return f"""
{bust("#3c5a30", 26)}
<path d="M12 14 C8 13 3 11 0.5 8.5 C3 13 6 16 11.5 18.5 Z M22 14 C26 13 31 11 33.5 8.5 C31 13 28 16 22.5 18.5 Z" fill="#4f90b8" {OUT}/>
<path d="M10 13 C8 7 11 3 17 0.2 C23 3 26 7 24 13 Z" fill="#d83018" {OUT}/>
<path d="M11.5 13 L8.5 6 M22.5 13 L25.5 6" stroke="#f6e6a0" stroke-width="1.2"/>
<circle cx="8.5" cy="6" r="1" fill="#30c0e0"/><circle cx="25.5" cy="6" r="1" fill="#30c0e0"/>
<path d="M11.5 10 C11.5 7 22.5 7 22.5 10 L21.5 23 C20 29 14 29 12.5 23 Z" fill="#8a5426" {OUT}/>
<path d="M13 13 L16 15.5 L13.2 16.3 Z M21 13 L18 15.5 L20.8 16.3 Z" fill="#6aff40"/>
<path d="M12.6 18 L21.4 18 M13.5 21 L20.5 21" stroke="#f2f2e8" stroke-width="0.9"/>
<path d="M17 9 L17 13" stroke="#f2f2e8" stroke-width="1"/>
<path d="M12 25 L10.5 20 L13.6 23.4 Z M22 25 L23.5 20 L20.4 23.4 Z" fill="#fffff0" {OUT}/>
"""


# --- Undead -----------------------------------------------------------------

def death_knight():
    return f"""
<path d="M4.5 29 L4.5 6 L6.5 2 L8.5 6 L8.5 29 Z" fill="#a8c0d8" {OUT}/>
<path d="M6.5 8 L6.5 10 M6.5 13 L6.5 16 M6.5 19 L6.5 21 M6.5 24 L6.5 26" stroke="#30e0ff" stroke-width="1"/>
<rect x="1.5" y="28.5" width="10" height="2" fill="#5a6a7a" {OUT}/>
<rect x="5.5" y="30.5" width="2" height="4" fill="#30264a"/>
{bust("#2c2c38", 25)}
<path d="M9 29 L11 22 L15 27 Z M25 29 L23 22 L19 27 Z" fill="#4a4a5a" {OUT}/>
<path d="M12 14 C10 20 10 26 11 30 M22 14 C24 20 24 26 23 30" stroke="#e8e8f0" stroke-width="1.4" fill="none"/>
<path d="M11.5 13 C11.5 6 22.5 6 22.5 13 L22 21 L17 25 L12 21 Z" fill="#3a3a48" {OUT}/>
<path d="M12 9.5 C8.5 9 7 6.5 8 2 C9 4.5 10.5 5.5 13.5 6 Z M22 9.5 C25.5 9 27 6.5 26 2 C25 4.5 23.5 5.5 20.5 6 Z" fill="#5a5a6e" {OUT}/>
<path d="M17 6 L17 1.5" stroke="#4a4a5a" stroke-width="1.6"/>
<path d="M13 14.5 L16 15.5 L13 16.3 Z M21 14.5 L18 15.5 L21 16.3 Z" fill="#70f0ff"/>
<path d="M17 10 L17 22" stroke="#6a6a80" stroke-width="0.8"/>
<circle cx="17" cy="28.5" r="1.9" fill="#e8e4d8" {OUT}/>
<circle cx="16.3" cy="28.3" r="0.45" fill="#101010"/><circle cx="17.7" cy="28.3" r="0.45" fill="#101010"/>
"""


def dread_lord():
    wing = "M14.5 15.5 L6 3 L0.5 5 Q3 9 1 13 Q5 15 3 20 Q7.5 19.5 8 24 Q10.5 20 14.5 21.5 Z"
    ribs = "M6 3 L1 13 M6 3 L3 20 M6 3 L8 24"
    return f"""
<g>
<path d="{wing}" fill="#6a1c3c" stroke="#e0c8d0" stroke-width="0.7" stroke-linejoin="round"/>
<path d="{ribs}" stroke="#e0c8d0" stroke-width="0.5" fill="none"/>
</g>
<g transform="translate(34 0) scale(-1 1)">
<path d="{wing}" fill="#6a1c3c" stroke="#e0c8d0" stroke-width="0.7" stroke-linejoin="round"/>
<path d="{ribs}" stroke="#e0c8d0" stroke-width="0.5" fill="none"/>
</g>
{bust("#1c1424", 25)}
<path d="M9 26 L11 19 L15 25 Z M25 26 L23 19 L19 25 Z" fill="#a01828" {OUT}/>
<path d="M12.5 13 L10 11 L12.5 16 Z M21.5 13 L24 11 L21.5 16 Z" fill="#9cb0a4" {OUT}/>
<path d="M12.5 12 C12.5 7 21.5 7 21.5 12 L21 19 C20 23.5 14 23.5 13 19 Z" fill="#9cb0a4" {OUT}/>
<path d="M13.5 9 L12 3.5 L15 7.5 Z M20.5 9 L22 3.5 L19 7.5 Z" fill="#2a2a2a" {OUT}/>
{glow_eyes(14.2, "#ff2020", left=15.2, right=18.8)}
<path d="M14.5 19.6 C16 20.4 18 20.4 19.5 19.6" fill="none" stroke="#2a1a1a" stroke-width="0.6"/>
<path d="M15.3 19.8 L15.7 21.3 L16.1 19.9 M17.9 19.9 L18.3 21.3 L18.7 19.8" fill="#ffffff" stroke="#ffffff" stroke-width="0.3"/>
"""


def lich():
    return f"""
<path d="M1 35 L3 26 L6 29 L7 22 L10 27 L11 35 Z M33 35 L31 26 L28 29 L27 22 L24 27 L23 35 Z" fill="#a8e8ff" stroke="#e8fbff" stroke-width="0.5"/>
{bust("#1a2448", 25)}
<path d="M10 26 L17 33 L24 26" fill="none" stroke="#7fdcff" stroke-width="1"/>
<path d="M10.5 14 C10.5 6 23.5 6 23.5 14 C23.5 18 22.5 19 21.5 20 L21 24 L13 24 L12.5 20 C11.5 19 10.5 18 10.5 14 Z" fill="#e4ecf4" {OUT}/>
<ellipse cx="14.3" cy="15" rx="2" ry="2.2" fill="#10142a"/>
<ellipse cx="19.7" cy="15" rx="2" ry="2.2" fill="#10142a"/>
<circle cx="14.3" cy="15" r="1.5" fill="url(#glowCyan)"/><circle cx="19.7" cy="15" r="1.5" fill="url(#glowCyan)"/>
<path d="M17 17.5 L16 19.6 L18 19.6 Z" fill="#10142a"/>
<path d="M13.6 21.5 h6.8 M14.8 20.6 v2.6 M17 20.6 v2.6 M19.2 20.6 v2.6" stroke="#4a5470" stroke-width="0.6"/>
<path d="M10.5 10 L11 3 L13 7 L14.5 0.5 L17 6 L19.5 0.5 L21 7 L23 3 L23.5 10 C20 8 14 8 10.5 10 Z" fill="#60d0ff" stroke="#e0fbff" stroke-width="0.6" stroke-linejoin="round"/>
<circle cx="17" cy="8" r="1" fill="#ffffff"/>
"""


def crypt_lord():
    legs = ("M7 16 L2 12 L1.5 4 M6 20 L1 21 L1.5 28 M8 24 L4 28 L5 34"
            " M27 16 L32 12 L32.5 4 M28 20 L33 21 L32.5 28 M26 24 L30 28 L29 34")
    return f"""
<path d="{legs}" stroke="#120a06" stroke-width="2" fill="none" stroke-linejoin="round"/>
<path d="{legs}" stroke="#b8a870" stroke-width="0.9" fill="none" stroke-linejoin="round"/>
<path d="M5 22 L3 18 L5.5 17 L4 12 L7 11.5 L7 6.5 L10 7 L11.5 2.5 L14 5 L17 1 L20 5 L22.5 2.5 L24 7 L27 6.5 L27 11.5 L30 12 L28.5 17 L31 18 L29 22 Z" fill="#3c5a52" {OUT}/>
<path d="M6.5 21 C6.5 11 10 6.5 17 6 C24 6.5 27.5 11 27.5 21 Z" fill="#5a8070" {OUT}/>
<path d="M17 6 L17 21 M9.5 20 C9.5 14 11.5 10 14.5 8 M24.5 20 C24.5 14 22.5 10 19.5 8" stroke="#203a32" stroke-width="0.8" fill="none"/>
<path d="M11 10.5 C12 9 14 8.2 15.5 8.4 M18.5 8.4 C20 8.2 22 9 23 10.5" stroke="#a8d0b8" stroke-width="0.8" fill="none"/>
<path d="M10 22 C10 18 24 18 24 22 C24 26 21 28 17 28 C13 28 10 26 10 22 Z" fill="#2a3a30" {OUT}/>
<circle cx="14.2" cy="22" r="1" fill="#ff3010"/><circle cx="19.8" cy="22" r="1" fill="#ff3010"/>
<circle cx="15.9" cy="20.4" r="0.7" fill="#ff3010"/><circle cx="18.1" cy="20.4" r="0.7" fill="#ff3010"/>
<path d="M12.5 26 C7 27 6.5 32 11 34.5 C10.5 31 12 29.5 15 28 Z" fill="#ece0b8" {OUT}/>
<path d="M21.5 26 C27 27 27.5 32 23 34.5 C23.5 31 22 29.5 19 28 Z" fill="#ece0b8" {OUT}/>
"""



# --- Night Elves ------------------------------------------------------------

def priestess_of_the_moon():
    return f"""
<circle cx="9" cy="9" r="10" fill="url(#glowMoon)"/>
<path d="M9.5 1 A8 8 0 1 0 16.5 13.5 A6.4 6.4 0 1 1 9.5 1 Z" fill="#f4fbff" stroke="#bfe8ff" stroke-width="0.5"/>
<path d="M29 2 C34 10 34 22 29 32" fill="none" stroke="url(#gold)" stroke-width="1.8"/>
<path d="M29 2 L29 32" stroke="#ffffff" stroke-width="0.4"/>
{bust("#c8cad8", 26)}
<path d="M12 26 L17 33 L22 26" fill="#3a6ab0" {OUT}/>
<path d="M13 12 C10 18 10 27 8 31 L12 30 L14 17 Z M21 12 C24 18 24 27 26 31 L22 30 L20 17 Z" fill="#7ad8e8" {OUT}/>
<path d="M13 15.5 L6.5 7.5 L13.5 18.5 Z M21 15.5 L27.5 7.5 L20.5 18.5 Z" fill="#9a80d0" {OUT}/>
<ellipse cx="17" cy="17.5" rx="4.4" ry="5.6" fill="#9a80d0" {OUT}/>
<path d="M12.4 16 C11.5 9 22.5 9 21.6 16 C20 12.5 14 12.5 12.4 16 Z" fill="#7ad8e8" {OUT}/>
{glow_eyes(17, "#f0ffff", left=15.1, right=18.9)}
<path d="M17 12.2 L16.2 13.6 L17 14.4 L17.8 13.6 Z" fill="#f4fbff"/>
"""


def keeper_of_the_grove():
    antler = ("M14 10 C12 7 10 4 8 1 M11 5.5 L6 4.5 M9.3 2.8 L10.5 0 M12.5 8 L8 8.6"
              " M9 8.4 L4.5 6 M6.5 7 L3 9")
    return f"""
<g fill="none" stroke-linecap="round">
<path d="{antler}" stroke="#2a1808" stroke-width="2.4"/>
<path d="{antler}" stroke="#b8844a" stroke-width="1.3"/>
<g transform="translate(34 0) scale(-1 1)">
<path d="{antler}" stroke="#2a1808" stroke-width="2.4"/>
<path d="{antler}" stroke="#b8844a" stroke-width="1.3"/>
</g>
</g>
{bust("#6a4a2a", 26)}
<path d="M1 35 C1 30 3 27 7 27 C6 30 8 32 9 35 Z M33 35 C33 30 31 27 27 27 C28 30 26 32 25 35 Z" fill="#4caa3a" {OUT}/>
<ellipse cx="17" cy="16.5" rx="5" ry="6" fill="#9a7cc4" {OUT}/>
<path d="M12 18 C13 21 21 21 22 18 C23 24 21 30 17 33 C13 30 11 24 12 18 Z" fill="#3f9a36" {OUT}/>
<path d="M14.5 22.5 L17 25 L19.5 22.5 M15 26.5 L17 29 L19 26.5" stroke="#8ae070" stroke-width="0.6" fill="none"/>
<path d="M12 15 C11.5 9 22.5 9 22 15 C20 12.5 14 12.5 12 15 Z" fill="#3f9a36" {OUT}/>
{glow_eyes(16, "#f0ffe0", left=15, right=19)}
<circle cx="10" cy="11" r="1.4" fill="#5acc40" {OUT}/><circle cx="24" cy="11" r="1.4" fill="#5acc40" {OUT}/>
"""


def demon_hunter():
    glaive = "M2.5 15 C-1 21 0 29 8 33.5 C5 29.5 4.5 24 5.5 19 L6.5 19.5 L6.8 17 Z"
    return f"""
{bust("#8a68b8", 26)}
<path d="M11 29 C13 31 15 30 17 32 C19 30 21 31 23 29 M14 27 L15.5 29 M20 27 L18.5 29" stroke="#50ff40" stroke-width="0.7" fill="none"/>
<path d="M12 10 C8 16 8 24 6.5 29 L10.5 27.5 L12.5 17 Z M22 10 C26 16 26 24 27.5 29 L23.5 27.5 L21.5 17 Z" fill="#181018" {OUT}/>
<path d="M12.5 14.5 L5 9 L13 18 Z M21.5 14.5 L29 9 L21 18 Z" fill="#8a68b8" {OUT}/>
<ellipse cx="17" cy="17" rx="4.7" ry="6" fill="#8a68b8" {OUT}/>
<path d="M12 14.5 C11 7 23 7 22 14.5 C20 10.5 14 10.5 12 14.5 Z" fill="#181018" {OUT}/>
<path d="M11.6 14.6 L22.4 14.6 L22.4 17.2 L11.6 17.2 Z" fill="#2a1e26" stroke="#6a5060" stroke-width="0.5"/>
<circle cx="14.6" cy="15.9" r="2.2" fill="url(#glowGreen)"/><circle cx="19.4" cy="15.9" r="2.2" fill="url(#glowGreen)"/>
<path d="M15 20.6 C16.5 21.2 17.5 21.2 19 20.6" fill="none" stroke="#3a2050" stroke-width="0.6"/>
<path d="{glaive}" fill="url(#steel)" stroke="#1a1a2a" stroke-width="0.6" stroke-linejoin="round"/>
<path d="{glaive}" transform="translate(34 0) scale(-1 1)" fill="url(#steel)" stroke="#1a1a2a" stroke-width="0.6" stroke-linejoin="round"/>
<path d="M3.5 23 L8 24.5 M30.5 23 L26 24.5" stroke="#5a3014" stroke-width="1.6"/>
"""



def warden():
    dagger = "M-1.8 -2 L0 -10.5 L1.8 -2 Z M-2.4 -2 h4.8 v1.2 h-4.8 Z"
    return f"""
{bust("#4a2a6a", 25)}
<path d="M17 0.5 C24 4 27 12 27 20 C27 25 29 28 31 31 L24 30 L17 27 L10 30 L3 31 C5 28 7 25 7 20 C7 12 10 4 17 0.5 Z" fill="#5a3a80" {OUT}/>
<path d="M17 3.5 C22 6 24 11 24 17 L17 22 L10 17 C10 11 12 6 17 3.5 Z" fill="#160c20" stroke="#c0c8d8" stroke-width="0.7"/>
{glow_eyes(13.5, "#d0fff0", left=14.6, right=19.4)}
<path d="M11 17 C12 17 14 16 17 16 C20 16 22 17 23 17 L21.5 22 L17 24.5 L12.5 22 Z" fill="url(#steel)" {OUT}/>
<path d="M14 19 L20 19 M14.6 21 L19.4 21" stroke="#4a5060" stroke-width="0.6"/>
<circle cx="17" cy="27.2" r="1.4" fill="#4ae0b0" {OUT}/>
<g fill="#e4eaf4" stroke="#1a1a2a" stroke-width="0.4" stroke-linejoin="round">
<path d="{dagger}" transform="translate(26.5 32) rotate(-35) scale(1.1)"/>
<path d="{dagger}" transform="translate(26.5 32) scale(1.1)"/>
<path d="{dagger}" transform="translate(26.5 32) rotate(35) scale(1.1)"/>
</g>
"""


# --- Neutral ----------------------------------------------------------------

def naga_sea_witch():
    snake = "M0 0 C-2 -3 1 -6 -1 -9"
    return f"""
<path d="M0 32 C4 29 8 35 12 31 C16 27 20 35 24 31 C28 27 31 33 35 30 L35 35 L0 35 Z" fill="#2a70c0" stroke="#a8e0ff" stroke-width="0.6"/>
{bust("#2a9a8a", 27)}
<path d="M12 29 C14 31 20 31 22 29" fill="none" stroke="#e8c040" stroke-width="1"/>
<g fill="none" stroke-linecap="round">
<g stroke="#1a3a10" stroke-width="2.6">
<path d="{snake}" transform="translate(12 10) rotate(-35)"/><path d="{snake}" transform="translate(15 8) rotate(-10)"/>
<path d="{snake}" transform="translate(19 8) rotate(10) scale(-1 1)"/><path d="{snake}" transform="translate(22 10) rotate(35) scale(-1 1)"/>
</g>
<g stroke="#50c040" stroke-width="1.5">
<path d="{snake}" transform="translate(12 10) rotate(-35)"/><path d="{snake}" transform="translate(15 8) rotate(-10)"/>
<path d="{snake}" transform="translate(19 8) rotate(10) scale(-1 1)"/><path d="{snake}" transform="translate(22 10) rotate(35) scale(-1 1)"/>
</g>
</g>
<g fill="#60d050" {OUT}>
<ellipse cx="5" cy="4" rx="1.8" ry="1.3"/><ellipse cx="13.2" cy="0.9" rx="1.8" ry="1.3"/>
<ellipse cx="20.8" cy="0.9" rx="1.8" ry="1.3"/><ellipse cx="29" cy="4" rx="1.8" ry="1.3"/>
</g>
<g fill="#ffe020"><circle cx="5" cy="3.7" r="0.5"/><circle cx="13.2" cy="0.7" r="0.5"/><circle cx="20.8" cy="0.7" r="0.5"/><circle cx="29" cy="3.7" r="0.5"/></g>
<path d="M12.3 15 L6 12 L8 16 L6.5 19 L12.5 19 Z M21.7 15 L28 12 L26 16 L27.5 19 L21.5 19 Z" fill="#3ab8c8" {OUT}/>
<ellipse cx="17" cy="17.5" rx="5" ry="6" fill="#58c8b4" {OUT}/>
<path d="M12 15 C11.5 9 22.5 9 22 15 C20 12 14 12 12 15 Z" fill="#2a8a50" {OUT}/>
{glow_eyes(16.8, "#ffe020", left=15, right=19)}
<path d="M15.6 20.6 C16.5 21.2 17.5 21.2 18.4 20.6" fill="none" stroke="#0a4a40" stroke-width="0.6"/>
"""


def dark_ranger():
    return f"""
{bust("#24202a", 25)}
<path d="M17 1 C25 3 28 12 27 21 C27 25 30 29 32 35 L2 35 C4 29 7 25 7 21 C6 12 9 3 17 1 Z" fill="#2a2430" {OUT}/>
<path d="M17 3.5 C23 5 25 11 24 20 L22 26 L12 26 L10 20 C9 11 11 5 17 3.5 Z" fill="#4a1a40"/>
<path d="M11.5 12 C10 18 10 24 9 29 L13 27 L13.5 16 Z M22.5 12 C24 18 24 24 25 29 L21 27 L20.5 16 Z" fill="#e8e8f0" {OUT}/>
<ellipse cx="17" cy="16.5" rx="4.6" ry="6" fill="#b8bcc8" {OUT}/>
<path d="M12.4 14.5 C12 8.5 22 8.5 21.6 14.5 C20 11.5 14 11.5 12.4 14.5 Z" fill="#e8e8f0" {OUT}/>
{glow_eyes(16.2, "#ff2020", left=15.1, right=18.9)}
<path d="M15.8 20 h2.4" stroke="#4a3a4a" stroke-width="0.6"/>
<path d="M7.5 2.5 C1.5 10 1.5 24 7.5 31.5" fill="none" stroke="#120a06" stroke-width="2.8"/>
<path d="M7.5 2.5 C1.5 10 1.5 24 7.5 31.5" fill="none" stroke="#d89a50" stroke-width="1.5"/>
<path d="M7.5 2.5 L7.5 31.5" stroke="#f0f0f0" stroke-width="0.5"/>
"""


def pandaren_brewmaster():
    return f"""
{bust("#a8321c", 26)}
<path d="M10 26 L17 34 L24 26" fill="none" stroke="#f0c040" stroke-width="1.2"/>
<circle cx="8" cy="6" r="4" fill="#141414" {OUT}/>
<circle cx="26" cy="6" r="4" fill="#141414" {OUT}/>
<ellipse cx="17" cy="14.5" rx="10.5" ry="9.5" fill="#f6f4ee" {OUT}/>
<ellipse cx="12.5" cy="14" rx="2.8" ry="3.4" transform="rotate(25 12.5 14)" fill="#141414"/>
<ellipse cx="21.5" cy="14" rx="2.8" ry="3.4" transform="rotate(-25 21.5 14)" fill="#141414"/>
<circle cx="12.8" cy="13.6" r="0.9" fill="#ffffff"/><circle cx="21.2" cy="13.6" r="0.9" fill="#ffffff"/>
<ellipse cx="17" cy="19" rx="2" ry="1.4" fill="#141414"/>
<path d="M14.5 21 C16 22.6 18 22.6 19.5 21" fill="none" stroke="#141414" stroke-width="0.7"/>
<path d="M6.8 9 C12 7 22 7 27.2 9 L27 11 C22 9.5 12 9.5 7 11 Z" fill="#d82018" {OUT}/>
<rect x="19" y="23" width="12" height="11" rx="3" fill="#9a5a24" {OUT}/>
<path d="M19.3 26 h11.4 M19.3 31 h11.4" stroke="#3a3a3a" stroke-width="1"/>
<path d="M22.5 23.3 v10.4 M25 23 v11 M27.5 23.3 v10.4" stroke="#6a3a14" stroke-width="0.5"/>
<rect x="23.5" y="27.2" width="3" height="2.6" fill="#3a2010"/>
"""


def pit_lord():
    return f"""
<circle cx="17" cy="22" r="16" fill="url(#glowFire)" opacity="0.6"/>
<path d="M9 13 C4 13 1 9 1.5 2 C3 5.5 5 7 8 7 C6.5 4 7 1.5 9 0 C9 4 11 6 13 8 Z" fill="#2a1c18" stroke="#b89070" stroke-width="0.6" stroke-linejoin="round"/>
<path d="M25 13 C30 13 33 9 32.5 2 C31 5.5 29 7 26 7 C27.5 4 27 1.5 25 0 C25 4 23 6 21 8 Z" fill="#2a1c18" stroke="#b89070" stroke-width="0.6" stroke-linejoin="round"/>
{bust("#6a1a0c", 26)}
<path d="M8 14 C8 7 26 7 26 14 L27 25 C25 31 9 31 7 25 Z" fill="#b8401c" {OUT}/>
<path d="M10 12.5 L16 14.5 M24 12.5 L18 14.5" stroke="#3a0c04" stroke-width="1.3"/>
{glow_eyes(15.6, "#80ff30", left=13, right=21)}
<path d="M9 21 C12 19 22 19 25 21 L24 27 C20 29.5 14 29.5 10 27 Z" fill="#240604" {OUT}/>
<path d="M10.5 21.5 L11.5 25 L12.5 21 Z M21.5 21 L22.5 25 L23.5 21.5 Z M14.5 20.5 L15 22.5 L15.8 20.4 Z M18.2 20.4 L19 22.5 L19.5 20.5 Z" fill="#f4ecd0"/>
<path d="M10.5 27 L12 24.4 L13 27.7 Z M21 27.7 L22 24.4 L23.5 27 Z" fill="#f4ecd0"/>
<path d="M12 17.5 L10 16.5 M22 17.5 L24 16.5" stroke="#3a0c04" stroke-width="0.6"/>
"""


def beastmaster():
    return f"""
<line x1="28" y1="35" x2="28" y2="6" stroke="#120a06" stroke-width="2.8"/>
<line x1="28" y1="35" x2="28" y2="6" stroke="#8a5424" stroke-width="1.6"/>
<path d="M28 6 C31.5 3 34 4.5 34 9.5 C34 14 31.5 15.5 28 12.5 Z" fill="url(#steel)" {OUT}/>
<path d="M28 6.5 C24.5 4 22 5.5 22 9.5 C22 13.5 24.5 15 28 12 Z" fill="url(#steel)" {OUT}/>
{bust("#6a4a2e", 26)}
<circle cx="7" cy="6" r="2.8" fill="#7a4a22" {OUT}/><circle cx="21" cy="6" r="2.8" fill="#7a4a22" {OUT}/>
<circle cx="7" cy="6" r="1.2" fill="#c09070"/><circle cx="21" cy="6" r="1.2" fill="#c09070"/>
<path d="M4.5 20 C3 10 7 4 14 4 C21 4 25 10 23.5 20 C22 25 21 28 22 33 L6 33 C7 28 6 25 4.5 20 Z" fill="#7a4a22" {OUT}/>
<ellipse cx="14" cy="9.5" rx="4" ry="3" fill="#a87040" {OUT}/>
<ellipse cx="14" cy="10.8" rx="2.4" ry="1.5" fill="#d8b088" {OUT}/>
<ellipse cx="14" cy="10" rx="1.1" ry="0.7" fill="#141414"/>
<circle cx="10.3" cy="8" r="0.8" fill="#141414"/><circle cx="17.7" cy="8" r="0.8" fill="#141414"/>
<path d="M9 14 L5 16 M19 14 L23 16" stroke="#f4f0e0" stroke-width="0.9"/>
<ellipse cx="14" cy="18.5" rx="5" ry="5" fill="{SKIN}" {OUT}/>
<path d="M9.2 18.5 C10 22 12 22 14 22 C16 22 18 22 18.8 18.5 C19.5 24 17 27 14 27 C11 27 8.5 24 9.2 18.5 Z" fill="#b04a1a" {OUT}/>
<path d="M12.3 22.6 h3.4" stroke="#5a1a08" stroke-width="0.7"/>
{eyes(17.6, left=12, right=16)}
<path d="M10.4 16 L13 16.6 M17.6 16 L15 16.6" stroke="#3a2414" stroke-width="0.9"/>
"""



def goblin_tinker():
    return f"""
<g {OUT}>
<rect x="25" y="18" width="4" height="17" fill="#7a808a"/>
<circle cx="27" cy="20" r="3" fill="#a8b0ba"/>
<path d="M24 9 L27 18 L30 9 L32 12 L29 3 L27 6 L25 3 L22 12 Z" fill="#b8c0ca"/>
</g>
<circle cx="27" cy="20" r="1" fill="#ffb020"/>
{bust("#6a5030", 27)}
<path d="M10.5 15 L0.5 11 L3 14 L1.5 15.5 L10.5 19 Z M23.5 15 L33.5 11 L31 14 L32.5 15.5 L23.5 19 Z" fill="#70b040" {OUT}/>
<ellipse cx="17" cy="18" rx="7" ry="6.5" fill="#70b040" {OUT}/>
<path d="M10 13 C10 5 24 5 24 13 Z" fill="#f0c020" {OUT}/>
<rect x="8.5" y="12" width="17" height="1.8" rx="0.8" fill="#d09810" {OUT}/>
<rect x="10" y="15.2" width="14" height="1.4" fill="#3a2a1a"/>
<circle cx="13.5" cy="16" r="3" fill="#8a7040" {OUT}/><circle cx="20.5" cy="16" r="3" fill="#8a7040" {OUT}/>
<circle cx="13.5" cy="16" r="2" fill="#ff8a10"/><circle cx="20.5" cy="16" r="2" fill="#ff8a10"/>
<circle cx="12.9" cy="15.3" r="0.7" fill="#fff0b0"/><circle cx="19.9" cy="15.3" r="0.7" fill="#fff0b0"/>
<path d="M16.2 17.5 L17 21 L17.8 17.5 Z" fill="#5a9030"/>
<path d="M12.5 21.5 C14 24.5 20 24.5 21.5 21.5 Z" fill="#ffffff" {OUT}/>
<path d="M14.5 22 v1.6 M17 22 v2 M19.5 22 v1.6" stroke="#505050" stroke-width="0.4"/>
"""


def firelord():
    return f"""
<circle cx="17" cy="18" r="17" fill="url(#glowFire)"/>
<path d="M3 35 C1 28 3 22 6 19 C5 24 7 26 9 26 C7 20 9 13 13 9 C12 13 13 16 15 17 C14 11 16 5 20 1 C20 6 22 9 24 11 C24 8 26 6 28 5 C27 10 30 15 30 20 C31 23 31 24 32 22 C33 27 32 32 31 35 Z" fill="url(#flame)" stroke="#6a0a00" stroke-width="0.6" stroke-linejoin="round"/>
<path d="M8 35 C7 30 9 27 11 25 C11 28 12 29 13 29 C12 24 14 19 17 16 C17 19 18 21 20 22 C20 19 22 17 23 16 C23 20 26 23 26 27 C26 30 25 33 25 35 Z" fill="#ffd040"/>
<path d="M12 35 C12 32 13 30 15 29 C15 31 16 32 17 32 C17 30 18 28 20 27 C20 30 22 32 21 35 Z" fill="#fff8d0"/>
<path d="M11 16.5 L15.5 18.2 L11.5 19.5 Z M23 16.5 L18.5 18.2 L22.5 19.5 Z" fill="#1a0400"/>
<path d="M12 17.6 L14.4 18.2 L12.2 18.8 Z M22 17.6 L19.6 18.2 L21.8 18.8 Z" fill="#ffffff"/>
<path d="M14 23.5 C16 24.8 18 24.8 20 23.5 L17 26 Z" fill="#1a0400"/>
"""


def goblin_alchemist():
    return f"""
{bust("#5a3a6a", 27)}
<path d="M9.5 12 L1 7 L3 10.5 L1.5 11.5 L9.5 16 Z M20.5 12 L29 7 L27 10.5 L28.5 11.5 L20.5 16 Z" fill="#70b040" {OUT}/>
<ellipse cx="15" cy="15" rx="6.2" ry="6" fill="#70b040" {OUT}/>
<rect x="8.5" y="7" width="13" height="1.4" fill="#3a2a1a"/>
<circle cx="12" cy="7.5" r="2.3" fill="#8a7040" {OUT}/><circle cx="18" cy="7.5" r="2.3" fill="#8a7040" {OUT}/>
<circle cx="12" cy="7.5" r="1.4" fill="#9ae8ff"/><circle cx="18" cy="7.5" r="1.4" fill="#9ae8ff"/>
{eyes(13.5, color="#e02010", left=12.6, right=17.4, r=0.9)}
<path d="M14.2 14.5 L13 18 L15.6 17.5 Z" fill="#5a9030" {OUT}/>
<path d="M11.5 19.2 C13 21 17 21 18.5 19.2" fill="#ffffff" {OUT}/>
<rect x="22" y="13.5" width="4" height="5" fill="#d8ecf0" opacity="0.85" {OUT}/>
<rect x="21.6" y="11.6" width="4.8" height="2.4" rx="0.6" fill="#a06a30" {OUT}/>
<circle cx="24" cy="26" r="8" fill="#d8ecf0" opacity="0.85" {OUT}/>
<path d="M16.2 26.5 C18 24.5 21 25.5 24 24.5 C27 23.5 29.5 25 31.8 26.5 C31.5 31 28 34 24 34 C20 34 16.5 31 16.2 26.5 Z" fill="#e02ad0"/>
<circle cx="21" cy="21" r="1.2" fill="#ffffff" opacity="0.9"/>
<circle cx="22" cy="29" r="1" fill="#ffb0f8"/><circle cx="26" cy="31" r="0.8" fill="#ffb0f8"/><circle cx="25.5" cy="27.5" r="0.6" fill="#ffb0f8"/>
<circle cx="24" cy="26" r="8" fill="none" {OUT}/>
"""


# index: (name, race, size, drawing)
HEROES = [
    ("Archmage", "human", (34, 34), archmage),
    ("Mountin King", "human", (34, 35), mountain_king),
    ("Paladin", "human", (35, 34), paladin),
    ("Blood Mage", "human", (34, 34), blood_mage),
    ("Far Seer", "orc", (35, 35), far_seer),
    ("Blade Master", "orc", (34, 34), blade_master),
    ("Tauren Chieftain", "orc", (34, 34), tauren_chieftain),
    ("Shadow Hunter", "orc", (34, 35), shadow_hunter),
    ("Death Knight", "undead", (34, 34), death_knight),
    ("Dread Lord", "undead", (34, 35), dread_lord),
    ("Lich", "undead", (35, 34), lich),
    ("Crypt Lord", "undead", (34, 35), crypt_lord),
    ("Priestess of the Moon", "nightelf", (34, 34), priestess_of_the_moon),
    ("Keeper of the Grove", "nightelf", (34, 34), keeper_of_the_grove),
    ("Demon Hunter", "nightelf", (34, 34), demon_hunter),
    ("Warden", "nightelf", (34, 35), warden),
    ("Naga Sea Witch", "neutral", (34, 34), naga_sea_witch),
    ("Dark Ranger", "neutral", (34, 35), dark_ranger),
    ("Pandaren Brewmaster", "neutral", (34, 34), pandaren_brewmaster),
    ("Pit Lord", "neutral", (34, 35), pit_lord),
    ("Beastmaster", "neutral", (34, 35), beastmaster),
    ("Goblin Tinker", "neutral", (35, 35), goblin_tinker),
    ("Firelord", "neutral", (34, 34), firelord),
    ("Goblin Alchemist", "neutral", (34, 34), goblin_alchemist),
]


def portrait(index):
    """Full SVG document for hero `index` (1-based) at its real pixel size."""
    name, race, (w, h), draw = HEROES[index - 1]
    centre, edge, light, dark = RACES[race]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
<title>{name}</title>
<defs>{DEFS}
<radialGradient id="bg" cx="0.5" cy="0.4" r="0.75"><stop offset="0" stop-color="{centre}"/><stop offset="1" stop-color="{edge}"/></radialGradient>
</defs>
<rect width="{w}" height="{h}" fill="url(#bg)"/>
<g transform="scale({w / 34} {h / 34})">{draw()}</g>
<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" fill="none" stroke="{dark}" stroke-width="1"/>
<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" fill="none" stroke="{light}" stroke-width="1"/>
</svg>
"""
