"""What the tools that drive the library share: a session through ctypes, the words of a sample deck, and LibreOffice's
rendering of saved decks."""
import ctypes
import json
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
LIBRARY = ROOT / "build/release/libkorvelin.so"
DECKS_IN_A_RUN = 100

# Few of the themes' fonts are free, so the nearest kind of free font stands in.
STAND_INS = {
    "Liberation Serif": "Felix Titling, Goudy Old Style, Garamond, Rockwell, Walbaum Display, PT Serif, Spectral, "
    "Philosopher, JasmineUPC",
    "Liberation Sans Narrow": "Impact, Haettenschweiler, Tw Cen MT Condensed, Univers Condensed, Oswald SemiBold, "
    "Univers Condensed Light, Rockwell Condensed",
    "Liberation Sans": "Neue Haas Grotesk Text Pro, Arial Nova Light, Century Gothic, Franklin Gothic Book, Aptos, "
    "Aptos Display, Aptos Light, Trade Gothic Next Light, Raleway, Play",
    "Carlito": "Calibri Light, Gill Sans MT, Trebuchet MS, Tw Cen MT, Corbel, PT Sans, Alegreya Sans, Scada, Arsenal",
}


class Buffer(ctypes.Structure):
    _fields_ = [("pointer", ctypes.c_void_p), ("length", ctypes.c_size_t)]


class Session:
    def __init__(self, library):
        self.library = ctypes.CDLL(str(library))
        self.library.korvelin_session_open.restype = ctypes.c_void_p
        self.library.korvelin_session_call.restype = Buffer
        self.handle = ctypes.c_void_p(self.library.korvelin_session_open())

    def __call__(self, op, **params):
        request = json.dumps({"op": op, "params": params}).encode()
        buffer = self.library.korvelin_session_call(self.handle, request, ctypes.c_size_t(len(request)))
        answer = json.loads(ctypes.string_at(buffer.pointer, buffer.length))
        self.library.korvelin_buffer_free(ctypes.c_void_p(buffer.pointer), ctypes.c_size_t(buffer.length))
        if not answer["ok"]:
            sys.exit(f"{op}: {answer['reason']}")
        return answer


def fill_in(call, slide, texts):
    for element, text in zip(slide["elements"], texts):
        call("element_update", slideId=slide["id"], elementId=element["id"], text=text)


def write_sample(call, deck, title):
    """Words on the new deck's title slide and on a slide of title and content, which every built-in theme has; answers
    the latter."""
    fill_in(call, deck["slides"][0], [title, "A year in review"])
    layout = next(layout for layout in deck["layouts"] if layout.get("layoutType") == "obj")
    slide = call("slide_add", layoutId=layout["id"])["slide"]
    fill_in(call, slide, ["Where we grew", "Six regions, one shared plan\nSteady gains in every quarter"])
    return slide


def render(decks, folder, width):
    """Leaves NAME-1.png, NAME-2.png and so on, WIDTH pixels wide, beside each NAME.pptx of FOLDER."""
    aliases = "".join(
        f'<alias binding="same"><family>{font}</family><accept><family>{stand_in}</family></accept></alias>'
        for stand_in, fonts in STAND_INS.items()
        for font in fonts.split(", ")
    )
    # The profile and the fonts stay out of FOLDER, which may be one that a person looks through.
    with tempfile.TemporaryDirectory() as name:
        settings = pathlib.Path(name)
        (settings / "fonts.conf").write_text(
            f"<fontconfig>{aliases}<include>/etc/fonts/fonts.conf</include></fontconfig>"
        )
        profile = f"-env:UserInstallation={(settings / 'profile').as_uri()}"
        environment = {**os.environ, "FONTCONFIG_FILE": str(settings / "fonts.conf")}
        # One run of LibreOffice quietly stops converting after some 250 files.
        for start in range(0, len(decks), DECKS_IN_A_RUN):
            command = ["soffice", profile, "--headless", "--convert-to", "pdf", *decks[start : start + DECKS_IN_A_RUN]]
            subprocess.run(command, cwd=folder, env=environment, stdout=subprocess.DEVNULL, check=True)
    for deck in decks:
        size = ["-scale-to-x", str(width), "-scale-to-y", "-1"]
        subprocess.run(["pdftoppm", "-png", *size, deck.with_suffix(".pdf"), deck.with_suffix("")], check=True)
