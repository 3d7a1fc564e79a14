"""Measures how well a speech recogniser understands the baked voice lines: character error rate for every language,
and word error rate for English, for the old voices and the new side by side.

    tools/record/measure --label old --sound OLD/baked/sound [--sample 100] [LANG ...]
    tools/record/measure --label new --sound build/baked/sound [--sample 100] [LANG ...]
    tools/record/measure --table        # docs/voices.md, from the transcripts kept

The recogniser is openai/whisper-small, converted once to CTranslate2 in 8-bit integers so that it runs on the
processor, decoding greedily with no second tries. It always listens to 30 seconds at once, which costs as much for
one word as for thirty, so lines are laid one after another, a second of silence apart, into windows of at most 26
seconds, and the transcript is parted again at the silences by the time of each word (--alone hears each line by
itself, about five times slower). With --sample N a language is measured
on a sample of N lines drawn with a fixed seed, the same lines for every voice; --sample 0 measures every line.
Every transcript goes to tools/record/transcripts/LABEL/LANG.tsv, so that a line the recogniser misses can be
opened and its pronunciation mended.
"""
import argparse
import os
import random
import re
import subprocess
import sys
from pathlib import Path

import scripts
import textnorm

HERE = Path(__file__).resolve().parent
MODEL = 'openai/whisper-small'
MODEL_REVISION = os.environ.get('WHISPER_REVISION', 'main')
TRANSCRIPTS = HERE / 'transcripts'
OLD_RELEASE = '0316971'  # the commit whose voices are "old"
TABLE = scripts.ROOT / 'docs' / 'voices.md'
BEGIN, END = '<!-- measured: begin -->', '<!-- measured: end -->'
HEAD = '# id\theard\tcharacters wrong/all\twords wrong/all\tseconds\n'


def recogniser(threads):
    from faster_whisper import WhisperModel
    converted = HERE / '.models' / 'whisper-small-ct2'
    if not (converted / 'model.bin').exists():
        converted.parent.mkdir(exist_ok=True)
        subprocess.run([str(Path(sys.executable).parent / 'ct2-transformers-converter'), '--model', MODEL,
                        '--revision', MODEL_REVISION, '--output_dir', str(converted), '--copy_files', 'tokenizer.json',
                        'preprocessor_config.json', '--quantization', 'int8', '--force'], check=True)
    return WhisperModel(str(converted), device='cpu', compute_type='int8', cpu_threads=threads)


def transcribe(model, path, lang):
    segments, _ = model.transcribe(str(path), language=lang, beam_size=1, temperature=0.0, max_new_tokens=96,
                                   condition_on_previous_text=False, without_timestamps=True, vad_filter=False)
    return ' '.join(s.text.strip() for s in segments).strip()


RATE = 16000
GAP = 1.0      # seconds of silence between two lines in a window
WINDOW = 26.0  # seconds of speech and silence in a window, within the recogniser's 30


def samples(path):
    import numpy as np
    raw = subprocess.run(['sox', str(path), '-t', 'raw', '-e', 'float', '-b', '32', '-r', str(RATE), '-c', '1', '-'],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype=np.float32)


def transcribe_windows(model, paths, lang):
    """What the recogniser hears in each file, by path, hearing several files in one window."""
    import numpy as np
    heard = {}
    pending = [(p, samples(p)) for p in paths]
    while pending:
        window, spans, at = [], [], 0.0
        while pending and (not window or at + len(pending[0][1]) / RATE <= WINDOW):
            path, audio = pending.pop(0)
            if window:
                window.append(np.zeros(int(GAP * RATE), np.float32))
                at += GAP
            window.append(audio)
            spans.append((path, at, at + len(audio) / RATE))
            at += len(audio) / RATE
        segments, _ = model.transcribe(np.concatenate(window), language=lang, beam_size=1, temperature=0.0,
                                       word_timestamps=True, condition_on_previous_text=False, vad_filter=False)
        words = [w for segment in segments for w in (segment.words or [])]

        def owner(word):
            # The line that the word's middle falls in, or the nearest one when it falls in a silence.
            middle = (word.start + word.end) / 2
            return min(spans, key=lambda s: max(s[1] - middle, middle - s[2], 0))[0]

        for path, _, _ in spans:
            mine = [w.word for w in words if owner(w) == path]
            heard[path] = (''.join(w.strip() for w in mine) if lang in ('zh', 'th') else ''.join(mine)).strip()
    return heard


def duration(path):
    return float(subprocess.run(['soxi', '-D', str(path)], capture_output=True, text=True, check=True).stdout)


def sample(lang, ids, size, seed):
    return sorted(ids) if not size else sorted(random.Random(f'{seed}-{lang}').sample(sorted(ids), min(size, len(ids))))


def measure(args):
    model = recogniser(args.threads)
    folder = TRANSCRIPTS / args.label
    folder.mkdir(parents=True, exist_ok=True)
    for lang in args.languages or scripts.languages():
        lines = scripts.script(lang)
        ids = sample(lang, lines, args.sample, args.seed)
        paths = [args.sound / lang / f'{i}.ogg' for i in ids]
        together = {} if args.alone else transcribe_windows(model, paths, lang)
        with open(folder / f'{lang}.tsv', 'w', encoding='utf-8') as out:
            out.write(HEAD + ('# heard alone\n' if args.alone else '# heard in windows\n'))
            for line_id, audio in zip(ids, paths):
                heard = transcribe(model, audio, lang) if args.alone else together[audio]
                chars = '{}/{}'.format(*textnorm.cer(lines[line_id].text, heard, lang))
                words = '{}/{}'.format(*textnorm.wer(lines[line_id].text, heard, lang))
                out.write('\t'.join([line_id, heard.replace('\t', ' '), chars, words, f'{duration(audio):.2f}']) + '\n')
                out.flush()


def method(label, lang):
    path = TRANSCRIPTS / label / f'{lang}.tsv'
    return 'alone' if path.exists() and '# heard alone' in path.read_text(encoding='utf-8') else 'in windows'


def read(label, lang):
    path = TRANSCRIPTS / label / f'{lang}.tsv'
    if not path.exists():
        return {}
    rows = [r.split('\t') for r in path.read_text(encoding='utf-8').splitlines() if r and not r.startswith('#')]
    return {r[0]: r for r in rows}


def rate(rows, column):
    wrong = sum(int(r[column].split('/')[0]) for r in rows)
    return 100 * wrong / max(1, sum(int(r[column].split('/')[1]) for r in rows))


def rescored(rows, lines, lang):
    """Each row's counts again from what was heard, so that a mended normalisation needs no new hearing."""
    out = []
    for r in rows:
        text = lines[r[0]].text
        out.append([r[0], r[1], '{}/{}'.format(*textnorm.cer(text, r[1], lang)),
                    '{}/{}'.format(*textnorm.wer(text, r[1], lang)), r[4]])
    return out


def table():
    """The table in docs/voices.md: each language on the lines measured for both voices."""
    rows = ['| language | lines | heard | old CER | new CER | new lines over 15 % | old WER | new WER |',
            '|---|---|---|---|---|---|---|---|']
    for lang in scripts.languages():
        old, new = read('old', lang), read('new', lang)
        both = sorted(set(old) & set(new))
        if not both:
            continue
        # Each voice is held to the text it was given: the old one to the script of its own release.
        o = rescored([old[i] for i in both], scripts.script(lang, OLD_RELEASE), lang)
        n = rescored([new[i] for i in both], scripts.script(lang), lang)
        over = sum(1 for r in n if int(r[2].split('/')[0]) > 0.15 * int(r[2].split('/')[1]))
        wer = (lambda rows: f'{rate(rows, 3):.1f} %') if lang == 'en' else (lambda rows: '')
        heard = method('old', lang) if method('old', lang) == method('new', lang) else 'mixed'
        rows.append(f'| {lang} | {len(both)} | {heard} | {rate(o, 2):.1f} % | {rate(n, 2):.1f} % | {over} | {wer(o)} | '
                    f'{wer(n)} |')
    text = TABLE.read_text(encoding='utf-8')
    text = re.sub(re.escape(BEGIN) + '.*?' + re.escape(END), lambda _: BEGIN + '\n' + '\n'.join(rows) + '\n' + END,
                  text, flags=re.S)
    TABLE.write_text(text, encoding='utf-8')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('languages', nargs='*')
    parser.add_argument('--label', choices=['old', 'new'])
    parser.add_argument('--sound', type=Path, help="a bake's sound folder")
    parser.add_argument('--sample', type=int, default=100, help='lines a language, 0 for all')
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--threads', type=int, default=4)
    parser.add_argument('--alone', action='store_true', help='hear each line by itself')
    parser.add_argument('--table', action='store_true', help='only write the table')
    args = parser.parse_args()
    if not args.table:
        if not args.label or not args.sound:
            parser.error('--label and --sound name the voices measured')
        measure(args)
    table()


if __name__ == '__main__':
    main()
