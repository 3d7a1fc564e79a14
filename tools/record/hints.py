"""Writes how the synthesised voice is to read each line, in a fourth column beside the child's text, for the
languages whose voice misreads their script: Chinese is read from tone-numbered pinyin, Thai from phonemes, and the
Indonesian words whose clear "e" espeak-ng says as a light one from their phonemes.

    python3 tools/record/hints.py zh th id
"""
import re
import sys

import scripts

# Characters with several readings, as this script uses them; pypinyin's phrases settle the rest.
_MEASURE = set('一二两三四五六七八九十几每这那哪半')


def _zh(text):
    from pypinyin import Style, lazy_pinyin
    chars = list(text)
    syllables = lazy_pinyin(text, style=Style.TONE3, neutral_tone_with_five=True, tone_sandhi=True,
                            errors=lambda s: list(s))
    if len(syllables) != len(chars):
        raise ValueError(f'pinyin does not line up with {text!r}')
    for at, char in enumerate(chars):
        before = chars[at - 1] if at else ''
        after = chars[at + 1] if at + 1 < len(chars) else ''
        if char == '只' and before in _MEASURE:
            syllables[at] = 'zhi1'  # a measure word: three frogs, not "only"
        elif char == '数':
            # The verb "to count" is shǔ; the noun "number" is shù.
            syllables[at] = 'shu4' if after in '字量学目' else 'shu3'
            if before == '数':
                syllables[at] = 'shu5'
        elif char == '转':
            syllables[at] = 'zhuan4'  # to turn round
        elif char == '一' and before and before == after and before not in '，。！？':
            syllables[at] = 'yi5'  # look-a-look: the middle 一 is light
    spoken = []
    for char, syllable in zip(chars, syllables):
        if char in '，、；：':
            spoken.append(',')
        elif char in '。！？…':
            spoken.append({'。': '.', '！': '!', '？': '?', '…': '.'}[char])
        elif char.isspace():
            continue
        elif re.fullmatch(r'[a-z]+[1-5]', syllable):
            spoken.append(' ' + syllable)
        else:
            spoken.append(' ' + char)
    return ''.join(spoken).strip().replace(' ,', ',').replace(' .', '.').replace(' !', '!').replace(' ?', '?')


_TH_CONSONANTS = [('tɕʰ', 'ch'), ('tɕ', 'c'), ('cʰ', 'ch'), ('c', 'c'), ('pʰ', 'ph'), ('tʰ', 'th'), ('kʰ', 'kh'),
                  ('ŋ', 'N'), ('ʔ', '?'), *((c, c) for c in 'ptkbdmnfshrlwj')]
_TH_VOWELS = [('iːa', 'ia'), ('ɯːa', 'Wa'), ('uːa', 'ua'), ('ia', 'ia'), ('ɯa', 'Wa'), ('ua', 'ua'), ('aː', 'a:'),
              ('iː', 'i:'), ('uː', 'u:'), ('ɯː', 'W:'), ('eː', 'e:'), ('ɛː', 'E:'), ('oː', 'o:'), ('ɔː', 'O:'),
              ('ᴐː', 'O:'), ('ɤː', '@:'), ('a', 'a'), ('i', 'i'), ('u', 'u'), ('ɯ', 'W'), ('e', 'e'), ('ɛ', 'E'),
              ('o', 'o'), ('ɔ', 'O'), ('ᴐ', 'O'), ('ɤ', '@')]


def _th_syllable(ipa):
    """One syllable of tltk's reading ("kʰɔːŋ5": tone 1 mid, 2 low, 3 falling, 4 high, 5 rising, as espeak-ng's
    Thai phonemes number them) in espeak-ng's Thai phoneme names, the tone after the vowel."""
    match = re.fullmatch(r'(.*?)([1-5])', ipa)
    if not match:
        return ''
    body, tone = match.groups()
    out, at, voiced = '', 0, False
    while at < len(body):
        for table in (_TH_VOWELS, _TH_CONSONANTS):
            found = next(((i, e) for i, e in table if body.startswith(i, at)), None)
            if found:
                if table is _TH_VOWELS and not voiced:
                    out += "'" + found[1] + tone  # the syllable's stress and tone follow its first vowel
                    voiced = True
                else:
                    out += found[1]
                at += len(found[0])
                break
        else:
            at += 1
    return out


def _th(text):
    import tltk
    words = []
    for chunk in re.split(r'([ ,.!?]+)', text):
        if not chunk.strip():
            continue
        if re.fullmatch(r'[ ,.!?]+', chunk):
            if re.search(r'[.!?]', chunk):
                words.append('_:')
            elif ',' in chunk:
                words.append('_')
            continue
        if re.fullmatch(r'[0-9A-Za-z]+', chunk):
            words.append(']] ' + chunk + ' [[')
            continue
        reading = tltk.nlp.th2ipa(chunk).replace('<s/>', ' ').replace('<tr/>', ' ')
        for word in reading.split():
            words.append(''.join(_th_syllable(s) for s in word.split('.') if s))
    return ('[[' + ' '.join(words) + ']]').replace('[[]]', '').strip()


# Indonesian writes two vowels as "e": the light pepet (ketuk, belas) and the clear taling (merah, benda). espeak-ng
# says most of the script's pepet as taling, the way some regions of Indonesia speak, and the recogniser hears them
# better that way than with espeak-ng's own pepet, which it takes for an "a" ("katuk"); so they stay. What is
# mended are the taling that espeak-ng makes a pepet, in its phonemes ("E" taling), stressed as Indonesian stresses
# them.
_ID_WORDS = {
    'benda': "b'Enda", 'hore': "h'oR2E", 'ide': "'idE", 'keren': "k'ER2En", 'konsentrasi': "k,onsEntR2'asi",
    'kue': "k'uE", 'pendek': "p'EndEk", 'permen': "p'ERmEn", 'pinset': "p'insEt", 'roket': "R2'okEt",
    'televisi': "tElEv'isi", 'topeng': "t'opEN",
}


def _id(text):
    return re.sub(r'\w+', lambda m: f'[[{_ID_WORDS[m.group().lower()]}]]' if m.group().lower() in _ID_WORDS
                  else m.group(), text)


HINTS = {'zh': _zh, 'th': _th, 'id': _id}


def write(lang):
    hint = HINTS[lang]
    for file in sorted(set(line.where.rsplit(':', 1)[0] for line in scripts.script(lang).values())):
        path = scripts.ROOT / file
        rows = []
        for row in path.read_text(encoding='utf-8').split('\n'):
            cells = row.split('\t')
            if len(cells) >= 3 and not row.startswith('#'):
                spoken = hint(cells[2])
                row = '\t'.join(cells[:3] + ([spoken] if spoken != cells[2] else []))
            rows.append(row)
        path.write_text('\n'.join(rows), encoding='utf-8')


if __name__ == '__main__':
    for lang in sys.argv[1:]:
        write(lang)
