"""Records the voice lines of a language with its chosen neural voice, into content/voice/recorded/LANG/ID.ogg, and
keeps a ledger of what made each one.

    tools/record/record en                 # every line that is not recorded, or changed since
    tools/record/record en --line ID ...   # these lines, again
    tools/record/record en --all           # every line, again

The voices, their pinned revisions and their settings are in tools/record/voices.yaml: Piper voices for English,
and Kokoro, with a style of each language's own, for the languages it speaks. The bake takes a recording in
place of the synthesised line only while the ledger says it was made for the line's present text and speaker.
"""
import argparse
import hashlib
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
import yaml

import scripts

HERE = Path(__file__).resolve().parent
LEDGER = 'ledger.txt'
LEDGER_HEAD = '# id\tkey\tvoice\trevision\tsettings\n'


def load_voices():
    return yaml.safe_load((HERE / 'voices.yaml').read_text(encoding='utf-8'))


def fetch(repo, revision, path, sha256):
    """One model file from the hub at its pinned revision, checked against its digest before it is run."""
    from huggingface_hub import hf_hub_download
    local = Path(hf_hub_download(repo, path, revision=revision))
    digest = hashlib.sha256(local.read_bytes()).hexdigest()
    if digest != sha256:
        sys.exit(f'{repo}/{path} at {revision} is not the file that was chosen (sha256 {digest})')
    return local


class KokoroSpeaker:
    """One speaker's voice in a language Kokoro speaks: the language's one voice, its speed and a sox recipe after it."""

    def __init__(self, voice, lang, language, settings):
        self.settings = self.settings_for(language, settings)
        self.voice = voice
        self.name = self.style_name(lang, voice.style)
        self.rate = voice.rate

    @staticmethod
    def settings_for(language, speaker_settings):
        return {**language['kokoro'], **(speaker_settings or {})}

    @staticmethod
    def style_name(lang, style):
        return f'kokoro-82m-v1.0/{lang}-' + hashlib.sha256(np.asarray(style, np.float32).tobytes()).hexdigest()[:8]

    @staticmethod
    def describe_settings(settings):
        keys = ('phonemes', 'speed', 'sox')
        return ' '.join(f'{k}={settings[k]}'.replace(' ', '_') for k in keys if k in settings)

    def describe(self):
        return self.describe_settings(self.settings)

    def speak(self, text):
        import kokoro
        return self.voice.speak(kokoro.phonemes(self.settings['phonemes'], text), self.settings.get('speed', 1.0))


def kokoro_model(voices):
    """The Kokoro model and its phoneme table, fetched once at their pinned revision and checked."""
    hub = voices['kokoro']
    return {'model': fetch(hub['hub'], hub['revision'], hub['model'], hub['sha256']),
            'tokenizer': fetch(hub['hub'], hub['revision'], hub['tokenizer'], hub['tokenizer_sha256'])}


class Speaker:
    """One speaker's voice: a Piper model, its settings and a sox recipe after it."""

    def __init__(self, repo, revision, settings):
        from piper import PiperVoice
        self.settings = settings
        model = fetch(repo, revision, settings['model'], settings['sha256'])
        config = fetch(repo, revision, settings['model'] + '.json', settings['config_sha256'])
        self.voice = PiperVoice.load(str(model), config_path=str(config))
        self.rate = self.voice.config.sample_rate
        self.name = Path(settings['model']).stem

    def describe(self):
        keys = ('length_scale', 'noise_scale', 'noise_w', 'sox')
        return ' '.join(f'{k}={self.settings[k]}' for k in keys if k in self.settings)

    def speak(self, text):
        from piper import SynthesisConfig
        config = SynthesisConfig(length_scale=self.settings.get('length_scale'),
                                 noise_scale=self.settings.get('noise_scale'),
                                 noise_w_scale=self.settings.get('noise_w'))
        chunks = [c.audio_float_array for c in self.voice.synthesize(text, syn_config=config)]
        return np.concatenate(chunks) if chunks else np.zeros(0, np.float32)


def trimmed(audio, rate, floor_db=-45):
    """Without the silence at either end, keeping a breath of 20 ms before and 60 ms after the voice."""
    if not len(audio):
        return audio
    floor = np.max(np.abs(audio)) * 10 ** (floor_db / 20)
    loud = np.nonzero(np.abs(audio) > floor)[0]
    if not len(loud):
        return audio[:0]
    return audio[max(0, loud[0] - rate // 50):loud[-1] + rate * 6 // 100]


def loudness_normalised(audio, rate, target_lufs, peak_db=-1.0):
    """At the target integrated loudness (ITU-R BS.1770), with no peak above peak_db."""
    import pyloudnorm
    meter = pyloudnorm.Meter(rate, block_size=min(0.4, len(audio) / rate))
    loudness = meter.integrated_loudness(audio.astype(np.float64))
    gain = 10 ** ((target_lufs - loudness) / 20)
    peak = np.max(np.abs(audio)) * gain
    if peak > 10 ** (peak_db / 20):
        gain *= 10 ** (peak_db / 20) / peak
    return (audio * gain).astype(np.float32)


def write_ogg(audio, rate, path, sox_effects, quality):
    with tempfile.TemporaryDirectory() as scratch:
        raw = Path(scratch) / 'line.f32'
        raw.write_bytes(audio.astype(np.float32).tobytes())
        effects = sox_effects.split() if sox_effects else []
        subprocess.run(['sox', '-V1', '-r', str(rate), '-c', '1', '-t', 'f32', str(raw), '-C', str(quality),
                        '--comment', '', str(path), *effects], check=True)


def read_ledger(folder):
    rows = {}
    ledger = folder / LEDGER
    if ledger.exists():
        for row in ledger.read_text(encoding='utf-8').splitlines():
            if row and not row.startswith('#'):
                cells = row.split('\t')
                rows[cells[0]] = cells
    return rows


def write_ledger(folder, rows):
    text = LEDGER_HEAD + ''.join('\t'.join(rows[i]) + '\n' for i in sorted(rows))
    (folder / LEDGER).write_text(text, encoding='utf-8')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('language')
    parser.add_argument('--line', nargs='*', default=[], help='record these ids again')
    parser.add_argument('--all', action='store_true', help='record every line again')
    parser.add_argument('--threads', type=int, default=4, help='threads for a Kokoro voice')
    args = parser.parse_args()

    voices = load_voices()
    language = voices['languages'].get(args.language)
    if not language:
        sys.exit(f"tools/record/voices.yaml chooses no recorded voice for '{args.language}'")
    lines = scripts.script(args.language)
    unknown = [i for i in args.line if i not in lines]
    if unknown:
        sys.exit(f'no such line: {", ".join(unknown)}')
    folder = scripts.VOICE / 'recorded' / args.language
    folder.mkdir(parents=True, exist_ok=True)
    ledger = read_ledger(folder)

    wanted = [i for i in lines if args.all or i in args.line or i not in ledger
              or ledger[i][1] != lines[i].digest() or not (folder / f'{i}.ogg').exists()]
    if 'kokoro' in language:  # and the lines spoken in another style or with other settings than those chosen now
        import kokoro
        name = KokoroSpeaker.style_name(args.language, kokoro.read_style(args.language))
        for i in lines:
            settings = KokoroSpeaker.settings_for(language, language['speakers'].get(lines[i].speaker))
            made = ledger.get(i, [None] * 5)
            if i not in wanted and (made[2] != name or made[4] != KokoroSpeaker.describe_settings(settings)):
                wanted.append(i)
    speakers = {}
    voice = None  # one Kokoro model for all of a language's speakers; they differ in their sox recipes
    if 'kokoro' in language and wanted:
        import kokoro
        model = kokoro_model(voices)
        voice = kokoro.Voice(model['model'], model['tokenizer'], kokoro.read_style(args.language), args.threads)
    revision = voices['kokoro']['revision'] if voice else voices['revision']
    for count, line_id in enumerate(sorted(wanted), 1):
        line = lines[line_id]
        settings = language['speakers'].get(line.speaker) or language['speakers']['fox']
        key = str(sorted(settings.items()))
        if key not in speakers:
            speakers[key] = (KokoroSpeaker(voice, args.language, language, settings) if voice
                             else Speaker(voices['hub'], voices['revision'], settings))
        speaker = speakers[key]
        audio = speaker.speak(line.spoken)
        audio = loudness_normalised(trimmed(audio, speaker.rate), speaker.rate, voices['loudness'])
        out = folder / f'{line_id}.ogg'
        out.parent.mkdir(parents=True, exist_ok=True)
        write_ogg(audio, speaker.rate, out, settings.get('sox', ''), voices['quality'])
        ledger[line_id] = [line_id, line.digest(), speaker.name, revision, speaker.describe()]
        if count % 25 == 0 or count == len(wanted):
            write_ledger(folder, ledger)
            print(f'recorded {count} of {len(wanted)}', flush=True)
    # Recordings of lines the script no longer has go, with their rows.
    for line_id in [i for i in ledger if i not in lines]:
        (folder / f'{line_id}.ogg').unlink(missing_ok=True)
        del ledger[line_id]
    write_ledger(folder, ledger)


if __name__ == '__main__':
    main()
