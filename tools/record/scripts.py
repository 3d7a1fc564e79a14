"""The voice scripts, as the bake reads them: content/voice/LANG.tsv or content/voice/LANG/*.tsv, each row an id, a
speaker, the text, and optionally how the voice is to read it."""
import hashlib
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
VOICE = ROOT / 'content' / 'voice'


@dataclass
class Line:
    id: str
    speaker: str
    text: str
    spoken: str  # what the voice reads: the text, or the hint written beside it
    where: str

    def digest(self):
        """What a recording answers for: who speaks and what is read. The bake computes the same."""
        return hashlib.sha256(f'{self.speaker}\t{self.spoken}'.encode()).hexdigest()[:16]


def languages():
    found = {p.stem for p in VOICE.glob('*.tsv')} | {p.name for p in VOICE.iterdir() if p.is_dir() and any(p.glob('*.tsv'))}
    return sorted(found - {'recorded'})


def _at(revision, file):
    """A file's text as it was at a commit."""
    import subprocess
    path = file.relative_to(ROOT).as_posix()
    return subprocess.run(['git', '-C', str(ROOT), 'show', f'{revision}:{path}'], capture_output=True, text=True,
                          check=True).stdout


def script(lang, revision=None):
    """The lines of a language by id, as they are, or as they were at a commit."""
    files = [VOICE / f'{lang}.tsv'] if (VOICE / f'{lang}.tsv').exists() else sorted((VOICE / lang).glob('*.tsv'))
    lines = {}
    for file in files:
        text = _at(revision, file) if revision else file.read_text(encoding='utf-8')
        for number, row in enumerate(text.split('\n'), 1):
            if not row.strip() or row.startswith('#'):
                continue
            cells = row.strip().split('\t')
            text = cells[2]
            lines[cells[0]] = Line(cells[0], cells[1], text, cells[3] if len(cells) > 3 else text,
                                   f'{file.relative_to(ROOT)}:{number}')
    return lines
