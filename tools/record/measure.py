"""Measures how well a speech recogniser understands the baked voice lines: character error rate for every language,
and word error rate for English, for the old voices and the new side by side.

    tools/record/measure --label old --sound OLD/baked/sound [--sample 100] [LANG ...]
    tools/record/measure --label new --sound build/baked/sound [--sample 100] [LANG ...]
    tools/record/measure --table        # docs/voices.md, from the transcripts kept

The recogniser is openai/whisper-small, converted once to CTranslate2 in 8-bit integers so that it runs on the
processor, decoding greedily with no second tries. Each line is heard alone. With --sample N a language is measured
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
        with open(folder / f'{lang}.tsv', 'w', encoding='utf-8') as out:
            out.write(HEAD)
            for line_id in sample(lang, lines, args.sample, args.seed):
                audio = args.sound / lang / f'{line_id}.ogg'
                heard = transcribe(model, audio, lang)
                chars = '{}/{}'.format(*textnorm.cer(lines[line_id].text, heard, lang))
                words = '{}/{}'.format(*textnorm.wer(lines[line_id].text, heard, lang))
                out.write('\t'.join([line_id, heard.replace('\t', ' '), chars, words, f'{duration(audio):.2f}']) + '\n')
                out.flush()


def read(label, lang):
    path = TRANSCRIPTS / label / f'{lang}.tsv'
    if not path.exists():
        return {}
    rows = [r.split('\t') for r in path.read_text(encoding='utf-8').splitlines() if r and not r.startswith('#')]
    return {r[0]: r for r in rows}


def rate(rows, column):
    wrong = sum(int(r[column].split('/')[0]) for r in rows)
    return 100 * wrong / max(1, sum(int(r[column].split('/')[1]) for r in rows))


def table():
    """The table in docs/voices.md: each language on the lines measured for both voices."""
    rows = ['| language | lines | old CER | new CER | new lines over 15 % | old WER | new WER |',
            '|---|---|---|---|---|---|---|']
    for lang in scripts.languages():
        old, new = read('old', lang), read('new', lang)
        both = sorted(set(old) & set(new))
        if not both:
            continue
        o, n = [old[i] for i in both], [new[i] for i in both]
        over = sum(1 for r in n if int(r[2].split('/')[0]) > 0.15 * int(r[2].split('/')[1]))
        wer = (lambda rows: f'{rate(rows, 3):.1f} %') if lang == 'en' else (lambda rows: '')
        rows.append(f'| {lang} | {len(both)} | {rate(o, 2):.1f} % | {rate(n, 2):.1f} % | {over} | {wer(o)} | {wer(n)} |')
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
    parser.add_argument('--table', action='store_true', help='only write the table')
    args = parser.parse_args()
    if not args.table:
        if not args.label or not args.sound:
            parser.error('--label and --sound name the voices measured')
        measure(args)
    table()


if __name__ == '__main__':
    main()
