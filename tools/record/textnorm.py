"""Text as a recogniser's transcript is compared with a script line: one case, no punctuation, no Arabic vowel
marks, numerals in words, Chinese in simplified characters, Russian ё as the е that most writing uses for it."""
import re
import unicodedata

_ARABIC_MARKS = re.compile('[\u0610-\u061a\u064b-\u065f\u0670\u06d6-\u06ed\u0640]')
_NUM2WORDS_LANG = {'en': 'en', 'de': 'de', 'es': 'es', 'fr': 'fr', 'it': 'it', 'pl': 'pl', 'pt': 'pt_BR', 'ru': 'ru',
                   'tr': 'tr', 'ar': 'ar', 'hi': 'hi', 'id': 'id', 'kk': 'kz', 'vi': 'vi', 'th': 'th', 'zh': 'zh'}
_SPACELESS = {'zh', 'th'}  # compared character by character, spaces dropped


def _numbers(text, lang):
    if lang == 'zh':
        return re.sub(r'\d+', lambda m: _zh_number(int(m.group())), text)
    try:
        from num2words import num2words
    except ImportError:
        return text
    def word(m):
        try:
            return ' ' + num2words(int(m.group()), lang=_NUM2WORDS_LANG.get(lang, 'en')) + ' '
        except (NotImplementedError, OverflowError, KeyError):
            return m.group()
    return re.sub(r'\d+', word, text)


def _zh_number(n):
    digits = '零一二三四五六七八九'
    if n < 10:
        return digits[n]
    if n < 20:
        return '十' + (digits[n % 10] if n % 10 else '')
    if n < 100:
        return digits[n // 10] + '十' + (digits[n % 10] if n % 10 else '')
    return ''.join(digits[int(d)] for d in str(n))


_simplify = None


def _simplified(text):
    global _simplify
    if _simplify is None:
        try:
            import opencc
            _simplify = opencc.OpenCC('t2s').convert
        except ImportError:
            _simplify = lambda t: t
    return _simplify(text)


# Spellings of one word that a recogniser may write either way; they are not mishearings.
_SPELLINGS = {'en': [(r"\bgrey\b", 'gray'), (r"\bany more\b", 'anymore'), (r"\bon to\b", 'onto'),
                     (r"\bwater melon\b", 'watermelon'), (r"\bi'm\b", 'i am'), (r"\bwe'll\b", 'we will'),
                     (r"\bhere's\b", 'here is'), (r"\bit's\b", 'it is'), (r"\bthat's\b", 'that is')]}


def normalise(text, lang):
    text = unicodedata.normalize('NFKC', text)
    text = text.replace('’', "'").replace('-', ' ')
    if lang == 'ar':
        text = _ARABIC_MARKS.sub('', text)
        text = text.replace('أ', 'ا').replace('إ', 'ا').replace('آ', 'ا').replace('ة', 'ه').replace('ى', 'ي')
    if lang == 'zh':
        text = _simplified(text)
    if lang == 'ru':
        text = text.replace('ё', 'е').replace('Ё', 'Е')
    text = _numbers(text, lang)
    text = text.lower()
    # Every letter, digit and combining mark stays; punctuation and symbols go.
    text = ''.join(c if unicodedata.category(c)[0] in 'LNM' or c == "'" and lang in ('en', 'fr', 'it') else ' ' for c in text)
    if lang in _SPACELESS:
        return ''.join(text.split())
    text = ' '.join(text.split())
    for pattern, spelling in _SPELLINGS.get(lang, []):
        text = re.sub(pattern, spelling, text)
    return text


def distance(a, b):
    """Levenshtein distance between two sequences."""
    previous = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        current = [i]
        for j, y in enumerate(b, 1):
            current.append(min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (x != y)))
        previous = current
    return previous[-1]


def cer(reference, heard, lang):
    ref, hyp = normalise(reference, lang), normalise(heard, lang)
    if lang not in _SPACELESS:
        ref, hyp = ref.replace(' ', ''), hyp.replace(' ', '')
    return distance(ref, hyp), max(1, len(ref))


def wer(reference, heard, lang):
    ref, hyp = normalise(reference, lang).split(), normalise(heard, lang).split()
    return distance(ref, hyp), max(1, len(ref))
