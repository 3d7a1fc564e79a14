"""Measures how well a speech recogniser understands the baked voice lines: character error rate for every language,
and word error rate for English, of two bakes side by side (the old voices and the new).

    tools/record/measure --old OLD/baked/sound --new build/baked/sound [--sample 100] [--seed 1] [LANG ...]

The recogniser is openai/whisper-small, converted once to CTranslate2 in 8-bit integers so that it runs on the
processor. It always listens to 30 seconds at a time, which costs the same for one word as for thirty, so the lines
are laid one after another, a second of silence apart, into windows of at most 26 seconds, and the transcript is
parted again at the silences by the time of each word. Every line of a language is measured where --sample is 0,
else a seeded sample. The
table goes to docs/voices.md, and every transcript to tools/record/transcripts/LANG.tsv, so that a line the recogniser
misses can be opened and its pronunciation mended.
"""
import argparse
import os
import random
import re
import statistics
import subprocess
import sys
from pathlib import Path

import scripts
import textnorm

HERE = Path(__file__).resolve().parent
MODEL = 'openai/whisper-small'
MODEL_REVISION = os.environ.get('WHISPER_REVISION', 'main')
TABLE = scripts.ROOT / 'docs' / 'voices.md'
BEGIN, END = '<!-- measured: begin -->', '<!-- measured: end -->'


def recogniser(threads):
    from faster_whisper import WhisperModel
    converted = HERE / '.models' / 'whisper-small-ct2'
    if not (converted / 'model.bin').exists():
        converted.parent.mkdir(exist_ok=True)
        subprocess.run([str(Path(sys.executable).parent / 'ct2-transformers-converter'), '--model', MODEL, '--revision', MODEL_REVISION, '--output_dir',
                        str(converted), '--copy_files', 'tokenizer.json', 'preprocessor_config.json', '--quantization',
                        'int8', '--force'], check=True)
    return WhisperModel(str(converted), device='cpu', compute_type='int8', cpu_threads=threads)


RATE = 16000
GAP = 1.0      # seconds of silence between two lines in a window
WINDOW = 26.0  # seconds of speech and gaps in a window, within the recogniser's 30


def samples(path):
    import numpy as np
    raw = subprocess.run(['sox', str(path), '-t', 'raw', '-e', 'float', '-b', '32', '-r', str(RATE), '-c', '1', '-'],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype=np.float32)


def transcribe_all(model, paths, lang):
    """What the recogniser hears in each file, by path."""
    import numpy as np
    heard = {}
    pending = [(p, samples(p)) for p in paths]
    while pending:
        window, spans, at = [], [], 0.0
        while pending and (not window or at + len(pending[0][1]) / RATE <= WINDOW):
            path, audio = pending.pop(0)
            window += [audio, np.zeros(int(GAP * RATE), np.float32)]
            spans.append((path, at, at + len(audio) / RATE))
            at += len(audio) / RATE + GAP
        segments, _ = model.transcribe(np.concatenate(window), language=lang, beam_size=1, word_timestamps=True,
                                       condition_on_previous_text=False, vad_filter=False)
        words = [w for segment in segments for w in (segment.words or [])]
        for path, start, end in spans:
            # A word belongs to the line its middle falls in, or to the nearest line when it falls in a gap.
            mine = [w.word for w in words
                    if min(spans, key=lambda s: 0 if s[1] <= (w.start + w.end) / 2 <= s[2]
                           else min(abs(s[1] - (w.start + w.end) / 2), abs(s[2] - (w.start + w.end) / 2)))[0] == path]
            joiner = '' if lang in ('zh', 'th') else ' '
            heard[path] = joiner.join(w.strip() for w in mine) if joiner == '' else ''.join(mine).strip()
    return heard


def duration(path):
    out = subprocess.run(['soxi', '-D', str(path)], capture_output=True, text=True, check=True).stdout
    return float(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('languages', nargs='*')
    parser.add_argument('--old', type=Path, required=True, help="the old bake's sound folder")
    parser.add_argument('--new', type=Path, required=True, help="the new bake's sound folder")
    parser.add_argument('--sample', type=int, default=100, help='lines a language, 0 for all')
    parser.add_argument('--all', nargs='*', default=['en'], help='languages measured on every line')
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--threads', type=int, default=4)
    args = parser.parse_args()

    model = recogniser(args.threads)
    languages = args.languages or scripts.languages()
    out = HERE / 'transcripts'
    out.mkdir(exist_ok=True)
    for lang in languages:
        lines = scripts.script(lang)
        ids = sorted(lines)
        if args.sample and lang not in args.all:
            ids = sorted(random.Random(f'{args.seed}-{lang}').sample(ids, min(args.sample, len(ids))))
        heard_by = {folder: transcribe_all(model, [folder / lang / f'{i}.ogg' for i in ids], lang)
                    for folder in (args.old, args.new)}
        rows = []
        for line_id in ids:
            row = [line_id]
            for folder in (args.old, args.new):
                audio = folder / lang / f'{line_id}.ogg'
                heard = heard_by[folder][audio]
                chars, total = textnorm.cer(lines[line_id].text, heard, lang)
                words, word_total = textnorm.wer(lines[line_id].text, heard, lang)
                row += [heard, f'{chars}/{total}', f'{words}/{word_total}', f'{duration(audio):.2f}']
            rows.append(row)
            print(lang, *row, sep='\t', flush=True)
        with open(out / f'{lang}.tsv', 'w', encoding='utf-8') as file:
            file.write('# id\told heard\told chars wrong/total\told words\told seconds\tnew heard\tnew chars\tnew words\t'
                       'new seconds\n')
            for row in rows:
                file.write('\t'.join(row) + '\n')
    write_table()


def rate(cells):
    wrong = sum(int(c.split('/')[0]) for c in cells)
    total = sum(int(c.split('/')[1]) for c in cells)
    return 100 * wrong / max(1, total)


def write_table():
    """The table in docs/voices.md, from every transcript kept."""
    rows = ['| language | lines | old CER | new CER | new lines over 15 % | old WER | new WER |',
            '|---|---|---|---|---|---|---|']
    for path in sorted((HERE / 'transcripts').glob('*.tsv')):
        lang = path.stem
        data = [r.split('\t') for r in path.read_text(encoding='utf-8').splitlines() if not r.startswith('#')]
        if not data:
            continue
        over = sum(1 for r in data if int(r[6].split('/')[0]) / max(1, int(r[6].split('/')[1])) > 0.15)
        wer = lambda column: f'{rate([r[column] for r in data]):.1f} %' if lang == 'en' else ''
        rows.append(f'| {lang} | {len(data)} | {rate([r[2] for r in data]):.1f} % | {rate([r[6] for r in data]):.1f} % '
                    f'| {over} | {wer(3)} | {wer(7)} |')
    table = '\n'.join(rows)
    text = TABLE.read_text(encoding='utf-8') if TABLE.exists() else f'{BEGIN}\n{END}\n'
    text = re.sub(re.escape(BEGIN) + '.*?' + re.escape(END), lambda _: f'{BEGIN}\n{table}\n{END}', text, flags=re.S)
    TABLE.write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main()
