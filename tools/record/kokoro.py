"""Kokoro, a neural voice for many languages, read from phonemes: espeak-ng's for most languages, and for Mandarin
phonemes written from the tone-numbered pinyin beside each line. The model file comes from the hub without its voices;
each language's voice is a style of our own (tools/record/styles/LANG.txt, found by tools/record/style)."""
import json
import re
import subprocess
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
RATE = 24000
PUNCTUATION = ',.!?;:…'
_CLAUSE = re.compile(r'([,.!?;:…]+|[，。！？；：、।]+)')
_WIDE = {'，': ',', '。': '.', '！': '!', '？': '?', '；': ';', '：': ':', '、': ',', '।': '.'}


def espeak_phonemes(text, voice):
    """espeak-ng's phonemes of a line, clause by clause, with its punctuation kept for the voice's pauses.
    Multi-letter phonemes come out joined by a tie, and the few the voice has one letter for become that letter."""
    out = []
    for piece in _CLAUSE.split(text):
        if not piece.strip():
            continue
        if _CLAUSE.fullmatch(piece):
            mark = ''.join(_WIDE.get(c, c) for c in piece)[:1]
            out.append(mark)
            continue
        ipa = subprocess.run(['espeak-ng', '-q', '--ipa', '--tie=^', '-v', voice, piece], capture_output=True,
                             text=True, check=True).stdout
        ipa = ' '.join(ipa.split())
        for tied, one in (('a^ɪ', 'I'), ('a^ʊ', 'W'), ('d^z', 'ʣ'), ('d^ʒ', 'ʤ'), ('e^ɪ', 'A'), ('o^ʊ', 'O'),
                          ('t^s', 'ʦ'), ('t^ʃ', 'ʧ'), ('ɔ^ɪ', 'Y')):
            ipa = ipa.replace(tied, one)
        out.append(ipa.replace('^', '').replace('-', ''))
    text = ''
    for part in out:
        text = text.rstrip() + part + ' ' if part in PUNCTUATION else text + part + ' '
    return text.strip()


# Mandarin: initials and finals of pinyin as the voice's phonemes, the tone after the syllable's vowel.
_INITIALS = [('zh', 'ꭧ'), ('ch', 'ꭧʰ'), ('sh', 'ʂ'), ('b', 'p'), ('p', 'pʰ'), ('m', 'm'), ('f', 'f'), ('d', 't'),
             ('t', 'tʰ'), ('n', 'n'), ('l', 'l'), ('g', 'k'), ('k', 'kʰ'), ('h', 'x'), ('j', 'ʨ'), ('q', 'ʨʰ'),
             ('x', 'ɕ'), ('r', 'ɻ'), ('z', 'ʦ'), ('c', 'ʦʰ'), ('s', 's'), ('y', ''), ('w', '')]
_FINALS = {'a': 'a', 'o': 'wo', 'e': 'ɤ', 'ai': 'aɪ', 'ei': 'eɪ', 'ao': 'ɑʊ', 'ou': 'oʊ', 'an': 'an', 'en': 'ən',
           'ang': 'ɑŋ', 'eng': 'əŋ', 'ong': 'ʊŋ', 'er': 'ɚ', 'i': 'i', 'ia': 'ja', 'ie': 'jɛ', 'iao': 'jɑʊ',
           'io': 'jo', 'iu': 'joʊ', 'iou': 'joʊ', 'ian': 'jɛn', 'in': 'in', 'iang': 'jɑŋ', 'ing': 'iŋ', 'iong': 'jʊŋ', 'u': 'u',
           'ua': 'wa', 'uo': 'wo', 'uai': 'waɪ', 'ui': 'weɪ', 'uei': 'weɪ', 'uan': 'wan', 'un': 'wən', 'uen': 'wən',
           'uang': 'wɑŋ', 'ueng': 'wəŋ', 'v': 'y', 've': 'ɥɛ', 'van': 'ɥɛn', 'vn': 'yn', 'ue': 'ɥɛ'}
_TONES = {'1': '→', '2': '↗', '3': '↓', '4': '↘', '5': ''}


def _syllable(syllable):
    found = re.fullmatch(r'([a-zü]+)([1-5])', syllable)
    if not found:
        raise ValueError(f'not a tone-numbered pinyin syllable: {syllable!r}')
    body, tone = found.group(1).replace('ü', 'v'), found.group(2)
    initial, sound = next(((p, s) for p, s in _INITIALS if body.startswith(p)), ('', ''))
    final = body[len(initial):]
    if initial == 'y':
        final = {'u': 'v', 'ue': 've', 'uan': 'van', 'un': 'vn'}.get(final, final if final.startswith('i') else 'i' + final)
    elif initial == 'w':
        final = final if final.startswith('u') else 'u' + final
    elif initial in ('j', 'q', 'x') and final.startswith('u'):
        final = 'v' + final[1:]
    if final == 'i' and initial in ('z', 'c', 's', 'zh', 'ch', 'sh', 'r'):
        vowel = 'ɨ'  # the buzzed vowel of zi, ci, si, zhi, chi, shi, ri
    elif final == 'o' and initial in ('b', 'p', 'm', 'f'):
        vowel = 'wo'
    elif final in _FINALS:
        vowel = _FINALS[final]
    else:
        raise ValueError(f'not a pinyin final: {syllable!r}')
    mark = _TONES[tone]
    if mark and len(vowel) > 1 and vowel[-1] in 'nŋ':
        return sound + vowel[:-1] + mark + vowel[-1]
    return sound + vowel + mark


def pinyin_phonemes(pinyin):
    """The voice's phonemes for a line written in tone-numbered pinyin, its punctuation kept."""
    text = ''
    for token in re.findall(r'[a-zü]+[1-5]|[,.!?;:]', pinyin.lower()):
        text = text + token + ' ' if token in PUNCTUATION else text + _syllable(token)
    return re.sub(r'\s+([,.!?;:])', r'\1', text).strip()


def phonemes(how, spoken):
    """A line's phonemes, read as its language's settings say: 'pinyin', or 'espeak VOICE'."""
    return pinyin_phonemes(spoken) if how == 'pinyin' else espeak_phonemes(spoken, how.split()[1])


class Voice:
    """The Kokoro model with one style, speaking phonemes at 24 kHz."""

    def __init__(self, model_path, tokenizer_path, style, threads=0):
        import onnxruntime
        options = onnxruntime.SessionOptions()
        if threads:
            options.intra_op_num_threads = threads
        options.add_session_config_entry('session.intra_op.allow_spinning', '0')
        self.session = onnxruntime.InferenceSession(str(model_path), options)
        self.vocab = json.loads(Path(tokenizer_path).read_text(encoding='utf-8'))['model']['vocab']
        self.style = np.asarray(style, np.float32).reshape(1, 256)
        self.rate = RATE

    def ids(self, phonemes):
        return [0] + [self.vocab[c] for c in phonemes if c in self.vocab][:510] + [0]

    def speak(self, phonemes, speed=1.0):
        tokens = np.array([self.ids(phonemes)], np.int64)
        audio = self.session.run(None, {'input_ids': tokens, 'style': self.style,
                                        'speed': np.array([speed], np.float32)})[0][0]
        return audio.astype(np.float32)


def read_style(lang):
    return np.array([float(v) for v in (HERE / 'styles' / f'{lang}.txt').read_text().split()], np.float32)


def write_style(lang, style):
    values = ' '.join(f'{v:.6f}' for v in style)
    (HERE / 'styles' / f'{lang}.txt').write_text(values + '\n')
