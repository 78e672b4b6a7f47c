"""Reads verses through diatheke, the way the bank generator and a person checking a quote do."""
import re
import subprocess

MODULES = {"english": "engWEB2015eb", "spanish": "spaRV1909eb"}
TRANSLATIONS = {
    "english": "World English Bible (engWEB2015eb, public domain)",
    "spanish": "Reina-Valera 1909 (spaRV1909eb, public domain)",
}

_MARKER = re.compile(r"^\s*(?:[1-3] )?[A-Z][A-Za-z ]*? \d+:\d+: ?", re.M)


# Characters after which a word starts without a space, and before which none is wanted.
_OPENING = "“‘(¿¡«—–"
_CLOSING = ",;:.!?)»"


def _is_word(ch):
    return ch.isalnum()


def normalise(osis):
    """The verse as a reader sees it, from the module's OSIS markup: notes and headings
    dropped, tags removed. Some entries run two marked words together ("<w>God</w><w>created</w>");
    where a tag stands between two words, they are two words. Whitespace is tidied (none before
    a comma, one between words); the test compares with all whitespace ignored."""
    osis = re.sub(r"<(note|title)\b[^>]*>.*?</\1>", " ", osis, flags=re.S)
    out = ""
    for piece in re.split(r"(<[^>]*>)", osis):
        if piece.startswith("<"):
            out += "\0"  # a tag boundary, decided once the next text is known
            continue
        if "\0" in out and piece:
            head = out.rstrip("\0")
            if head and piece[0] != " " and _is_word(piece[0]) and head[-1] not in _OPENING \
                    and not head[-1].isspace():
                head += " "
            out = head
        out += piece
    out = out.replace("\0", "")
    out = re.sub(r"\s+", " ", out).strip()
    out = re.sub(r" ([" + re.escape(_CLOSING) + r"])", r"\1", out)
    return out


def read(module, key):
    """The verse (or verses, joined by a space) at `key`, e.g. "Genesis 8:11" or "Genesis 5:28-29".

    Raises when diatheke is missing, fails, or the module has no text there."""
    out = subprocess.run(["diatheke", "-b", module, "-f", "OSIS", "-k", key],
                         capture_output=True, text=True, check=True).stdout
    out = re.sub(r"\n\(" + re.escape(module) + r"\)\s*$", "", out.rstrip() + "\n")
    starts = list(_MARKER.finditer(out))
    if not starts:
        raise ValueError(f"{module} has no verse at {key!r}")
    verses = []
    for i, m in enumerate(starts):
        end = starts[i + 1].start() if i + 1 < len(starts) else len(out)
        verses.append(normalise(out[m.end():end]))
    if not all(verses):
        raise ValueError(f"{module} has an empty verse in {key!r}")
    return " ".join(verses)
