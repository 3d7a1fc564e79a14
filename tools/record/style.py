"""Finds a voice for a language that Kokoro speaks. The model comes without voices: a voice is a style, 256 numbers
that set its timbre and its way of speaking. The search (CMA-ES) tries styles and keeps those under which a small
recogniser, whisper-base, finds a few of the language's own lines most likely in what it hears, with no peak over
full scale. The lines it learns from are never among those the measure hears (whisper-small, another model), so
the measure tells how well the voice is understood, not how well it was fitted.

    tools/record/style fr --start en --minutes 30      # from another language's style
    tools/record/style zh --minutes 30                 # from this language's own style, where there is one
    tools/record/style en --phonemes 'espeak en-us' --start zeros --minutes 6   # a first voice, from nothing

It writes tools/record/styles/LANG.txt each time it finds a better style, and a line of progress a round.
"""
import argparse
import random
import sys
import time

import numpy as np
import yaml

import kokoro
import measure
import record
import scripts

WHISPER = 'openai/whisper-base'
WHISPER_REVISION = 'e37978b90ca9030d5170a5c07aadb050351a65bb'


def training_lines(lang, count, seed):
    """A few lines of middling length, none of them in the measure's sample."""
    lines = scripts.script(lang)
    heard = set(measure.sample(lang, lines, 100, 1))
    pool = sorted(i for i, line in lines.items() if i not in heard and 12 <= len(line.text) <= 60)
    return [lines[i] for i in random.Random(f'{seed}-{lang}').sample(pool, count)]


class Objective:
    def __init__(self, lang, lines, settings, voice):
        import torch
        from transformers import WhisperForConditionalGeneration, WhisperProcessor
        torch.set_num_threads(2)
        self.torch = torch
        self.processor = WhisperProcessor.from_pretrained(WHISPER, revision=WHISPER_REVISION)
        self.model = WhisperForConditionalGeneration.from_pretrained(WHISPER, revision=WHISPER_REVISION).eval()
        self.phonemes = [kokoro.phonemes(settings['phonemes'], line.spoken) for line in lines]
        tokenizer = self.processor.tokenizer
        prefix = tokenizer.convert_tokens_to_ids(['<|startoftranscript|>', f'<|{lang}|>', '<|transcribe|>',
                                                  '<|notimestamps|>'])
        self.labels = [prefix + tokenizer(' ' + line.text, add_special_tokens=False).input_ids + [tokenizer.eos_token_id]
                       for line in lines]
        self.voice = voice
        self.speed = settings.get('speed', 1.0)

    def __call__(self, style):
        import scipy.signal
        torch = self.torch
        self.voice.style = np.asarray(style, np.float32).reshape(1, 256)
        total = 0.0
        for phonemes, label in zip(self.phonemes, self.labels):
            audio = self.voice.speak(phonemes, self.speed)
            if not np.all(np.isfinite(audio)) or not len(audio):
                return 50.0
            peak = float(np.abs(audio).max())
            penalty = 2 * np.log(peak / 0.9) if peak > 0.9 else 0.0
            audio16 = scipy.signal.resample_poly(audio / max(peak, 1e-6) * 0.5, 2, 3).astype(np.float32)
            features = self.processor.feature_extractor(audio16, sampling_rate=16000, return_tensors='pt').input_features
            tokens = torch.tensor([label])
            with torch.no_grad():
                logits = self.model(input_features=features, decoder_input_ids=tokens[:, :-1]).logits
            scores = torch.log_softmax(logits, -1)[0]
            target = tokens[0, 1:]
            total += -scores[torch.arange(len(target)), target][3:].mean().item() + penalty
        return total / len(self.phonemes)


def main():
    import cma
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('language')
    parser.add_argument('--start', help="begin from this language's style, or from 'zeros' (default: the language's own)")
    parser.add_argument('--phonemes', help="how to read a language voices.yaml does not give to Kokoro, as 'espeak VOICE'")
    parser.add_argument('--minutes', type=float, default=30)
    parser.add_argument('--lines', type=int, default=3, help='lines to learn from')
    parser.add_argument('--sigma', type=float, default=0.03, help='first step of the search')
    parser.add_argument('--seed', type=int, default=7)
    parser.add_argument('--threads', type=int, default=4)
    args = parser.parse_args()

    voices = yaml.safe_load((record.HERE / 'voices.yaml').read_text(encoding='utf-8'))
    language = voices['languages'].get(args.language) or {}
    if args.phonemes:
        language = {'kokoro': {'phonemes': args.phonemes}}
    if 'kokoro' not in language:
        sys.exit(f"tools/record/voices.yaml does not give '{args.language}' to Kokoro; say how to read it with --phonemes")
    model = record.kokoro_model(voices)
    start = np.zeros(256, np.float32) if args.start == 'zeros' else kokoro.read_style(args.start or args.language)
    voice = kokoro.Voice(model['model'], model['tokenizer'], start, threads=args.threads)
    lines = training_lines(args.language, args.lines, args.seed)
    objective = Objective(args.language, lines, language['kokoro'], voice)
    best = objective(start)
    print(f'learning from {", ".join(line.id for line in lines)}; the start scores {best:.3f}', flush=True)
    search = cma.CMAEvolutionStrategy(start, args.sigma, {'popsize': 16, 'seed': args.seed, 'verbose': -9})
    began = time.time()
    rounds = 0
    while time.time() - began < args.minutes * 60:
        tried = search.ask()
        scores = [objective(s) for s in tried]
        search.tell(tried, scores)
        rounds += 1
        at = int(np.argmin(scores))
        if scores[at] < best:
            best = scores[at]
            kokoro.write_style(args.language, tried[at])
        print(f'round {rounds}: best {min(scores):.3f}, median {np.median(scores):.3f}, kept {best:.3f}, '
              f'step {search.sigma:.4f}, {time.time() - began:.0f} s', flush=True)


if __name__ == '__main__':
    main()
