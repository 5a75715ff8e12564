#!/usr/bin/env python3
"""Writes the game's sound clips and its music loop to content/Audio as small mono 16-bit WAV files.

Every clip is made from noise and tones shaped by envelopes and filters, and the same seed always gives the same
files, so the output is committed. src/presentation/audio/SoundTable.cpp says which sound plays which clip.
"""

import math
import random
import struct
import wave
from pathlib import Path

AUDIO = Path(__file__).resolve().parents[2] / "content" / "Audio"
SEED = 1877

# Short clips keep their brightness; the long beds and the music are mostly low sounds, so they take fewer samples.
SHORT_RATE = 22050
LONG_RATE = 16000

rng = random.Random(SEED)


# Building blocks. A signal is a list of floats at a given rate.


def silence(seconds, rate):
    return [0.0] * int(seconds * rate)


def white(count):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def lowpass(signal, cutoff, rate):
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / rate)
    out, y = [], 0.0
    for x in signal:
        y += a * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff, rate):
    low = lowpass(signal, cutoff, rate)
    return [x - y for x, y in zip(signal, low)]


def bandpass(signal, centre, q, rate, sweep=None):
    """A resonant band; `sweep`, when given, maps the position in 0..1 to the centre frequency."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    count = len(signal)
    b0 = b2 = a1 = a2 = 0.0
    for i, x in enumerate(signal):
        if i % 32 == 0:
            f = sweep(i / count) if sweep else centre
            w = 2.0 * math.pi * min(f, rate * 0.45) / rate
            alpha = math.sin(w) / (2.0 * q)
            a0 = 1.0 + alpha
            b0, b2 = alpha / a0, -alpha / a0
            a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def envelope(count, rate, attack, decay, hold=0.0):
    """Rises over `attack` seconds, holds, then falls away exponentially with time constant `decay`."""
    out = []
    for i in range(count):
        t = i / rate
        if t < attack:
            out.append(t / attack if attack > 0 else 1.0)
        elif t < attack + hold:
            out.append(1.0)
        else:
            out.append(math.exp(-(t - attack - hold) / decay))
    return out


def shaped(signal, shape):
    return [x * g for x, g in zip(signal, shape)]


def damped_sine(freq, seconds, decay, rate, phase=0.0, glide=1.0):
    out, p = [], phase
    count = int(seconds * rate)
    for i in range(count):
        t = i / rate
        f = freq * (glide ** (t / seconds))
        p += 2.0 * math.pi * f / rate
        out.append(math.sin(p) * math.exp(-t / decay))
    return out


def mix_into(target, signal, at_seconds, rate, gain=1.0):
    start = int(at_seconds * rate)
    for i, x in enumerate(signal):
        if start + i >= len(target):
            break
        target[start + i] += x * gain


def normalise(signal, peak):
    top = max(abs(x) for x in signal) or 1.0
    return [x * peak / top for x in signal]


def fade_edges(signal, rate, fade_in=0.002, fade_out=0.02):
    count = len(signal)
    n_in, n_out = int(fade_in * rate), int(fade_out * rate)
    for i in range(min(n_in, count)):
        signal[i] *= i / n_in
    for i in range(min(n_out, count)):
        signal[count - 1 - i] *= i / n_out
    return signal


def seamless(signal, rate, crossfade=0.5):
    """Folds the last `crossfade` seconds over the first, so that the clip loops without a seam."""
    n = int(crossfade * rate)
    body = signal[:-n]
    tail = signal[-n:]
    for i in range(n):
        g = i / n
        body[i] = body[i] * g + tail[i] * (1.0 - g)
    return body


def write(name, signal, rate):
    AUDIO.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767))))) for x in signal)
    with wave.open(str(AUDIO / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)


# The match.


def wood_knock(freq, rate, seconds=0.12, decay=0.025):
    body = damped_sine(freq, seconds, decay, rate)
    overtone = damped_sine(freq * 2.43, seconds, decay * 0.5, rate)
    click = shaped(highpass(white(int(seconds * rate)), 2500, rate), envelope(int(seconds * rate), rate, 0.0005, 0.003))
    return [a + 0.45 * b + 0.6 * c for a, b, c in zip(body, overtone, click)]


def bat_hit():
    rate, seconds = SHORT_RATE, 0.4
    out = silence(seconds, rate)
    n = len(out)
    crack = shaped(highpass(white(n), 1800, rate), envelope(n, rate, 0.0005, 0.006))
    mix_into(out, crack, 0, rate, 1.0)
    for freq, decay, gain in ((620, 0.05, 0.8), (1140, 0.035, 0.55), (1930, 0.02, 0.4), (2870, 0.012, 0.3)):
        mix_into(out, damped_sine(freq, seconds, decay, rate), 0, rate, gain)
    mix_into(out, damped_sine(170, seconds, 0.03, rate, glide=0.7), 0, rate, 0.5)
    return fade_edges(normalise(out, 0.9), rate)


def ball_bounce():
    rate, seconds = SHORT_RATE, 0.25
    out = silence(seconds, rate)
    n = len(out)
    mix_into(out, damped_sine(140, seconds, 0.04, rate, glide=0.55), 0, rate, 1.0)
    mix_into(out, shaped(lowpass(white(n), 900, rate), envelope(n, rate, 0.001, 0.012)), 0, rate, 2.5)
    return fade_edges(normalise(out, 0.8), rate)


def stumps():
    rate, seconds = SHORT_RATE, 0.9
    out = silence(seconds, rate)
    mix_into(out, bat_hit(), 0, rate, 0.7)
    # The stumps knock together and the bails clatter after them.
    for at, freq, gain in ((0.012, 980, 0.9), (0.05, 1210, 0.7), (0.11, 1050, 0.6), (0.19, 1380, 0.35)):
        mix_into(out, wood_knock(freq, rate), at, rate, gain)
    for i in range(7):
        mix_into(out, wood_knock(rng.uniform(2300, 3200), rate, 0.05, 0.008), 0.06 + i * rng.uniform(0.04, 0.09),
                 rate, 0.35 * (0.8 ** i))
    return fade_edges(normalise(out, 0.9), rate)


def crowd_bed(seconds, rate, excitement):
    """Many voices: bands of noise at the voice's formants, each swelling on its own."""
    n = int(seconds * rate)
    out = [0.0] * n
    noise = white(n)
    for centre, q, gain in ((320, 1.2, 1.0), (700, 1.5, 0.8), (1200, 2.0, 0.45 + 0.4 * excitement),
                            (2500, 2.5, 0.15 + 0.3 * excitement)):
        band = bandpass(noise, centre, q, rate)
        for i in range(n):
            out[i] += band[i] * gain
    swell = lowpass(white(n), 1.5 + 3 * excitement, rate)
    top = max(abs(x) for x in swell) or 1.0
    return [x * (0.75 + 0.25 * s / top) for x, s in zip(out, swell)]


def crowd_hum():
    rate, seconds = LONG_RATE, 6.0
    bed = lowpass(crowd_bed(seconds + 0.6, rate, 0.0), 1800, rate)
    return normalise(seamless(bed, rate, 0.6), 0.35)


def claps(seconds, rate, density, start=0.0):
    out = silence(seconds, rate)
    count = int(density * (seconds - start))
    for _ in range(count):
        length = rng.uniform(0.006, 0.014)
        n = int(length * 4 * rate)
        burst = shaped(bandpass(white(n), rng.uniform(900, 2200), 1.8, rate), envelope(n, rate, 0.0008, length))
        mix_into(out, burst, rng.uniform(start, seconds - 0.06), rate, rng.uniform(0.4, 1.0))
    return out


def cheer():
    rate, seconds = SHORT_RATE, 3.0
    n = int(seconds * rate)
    bed = crowd_bed(seconds, rate, 1.0)
    shape = envelope(n, rate, 0.35, 0.9, hold=0.5)
    out = shaped(bed, shape)
    mix_into(out, shaped(claps(seconds, rate, 90, 0.3), envelope(n, rate, 0.6, 0.7, hold=0.6)), 0, rate, 1.2)
    return fade_edges(normalise(out, 0.85), rate, 0.01, 0.3)


def cheer_loop():
    rate, seconds = LONG_RATE, 5.0
    bed = crowd_bed(seconds + 0.5, rate, 0.8)
    mix_into(bed, claps(seconds + 0.5, rate, 70), 0, rate, 1.0)
    return normalise(seamless(bed, rate, 0.5), 0.6)


def groan():
    rate, seconds = SHORT_RATE, 2.0
    n = int(seconds * rate)
    out = [0.0] * n
    # The crowd's "oh" sinks in pitch and vowel together.
    for _ in range(24):
        pitch = rng.uniform(110, 260)
        phase, voice = rng.uniform(0, 6.28), []
        for i in range(n):
            t = i / rate
            phase += 2 * math.pi * pitch * (1 - 0.25 * t / seconds) * (1 + 0.01 * math.sin(5 * t + pitch)) / rate
            voice.append(math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.3 * math.sin(3 * phase))
        mix_into(out, voice, rng.uniform(0, 0.12), rate, 1.0)
    vowel = bandpass(out, 650, 1.4, rate, sweep=lambda p: 700 - 300 * p)
    breath = bandpass(white(n), 600, 1.0, rate, sweep=lambda p: 800 - 350 * p)
    body = [v + 2.0 * b for v, b in zip(vowel, breath)]
    return fade_edges(normalise(shaped(body, envelope(n, rate, 0.15, 0.6, hold=0.45)), 0.8), rate, 0.01, 0.2)


def applause():
    rate, seconds = SHORT_RATE, 2.8
    n = int(seconds * rate)
    out = shaped(claps(seconds, rate, 140), envelope(n, rate, 0.25, 0.8, hold=0.8))
    return fade_edges(normalise(out, 0.85), rate, 0.01, 0.25)


def whistle():
    rate, seconds = SHORT_RATE, 0.7
    n = int(seconds * rate)
    out, phase = [], 0.0
    for i in range(n):
        t = i / rate
        warble = math.sin(2 * math.pi * 32 * t)
        phase += 2 * math.pi * (2750 + 90 * warble) / rate
        out.append(math.sin(phase) * (0.75 + 0.25 * warble))
    breath = bandpass(white(n), 2750, 4.0, rate)
    body = [a + 1.5 * b for a, b in zip(out, breath)]
    return fade_edges(normalise(shaped(body, envelope(n, rate, 0.02, 0.08, hold=0.45)), 0.7), rate)


def ambience_outdoor():
    rate, seconds = LONG_RATE, 5.0
    n = int((seconds + 0.5) * rate)
    wind = bandpass(white(n), 400, 0.7, rate)
    gust = lowpass(white(n), 0.6, rate)
    top = max(abs(x) for x in gust) or 1.0
    out = [w * (0.6 + 0.4 * g / top) for w, g in zip(wind, gust)]
    for _ in range(6):
        chirp = damped_sine(rng.uniform(3200, 4200), 0.09, 0.03, rate, glide=rng.uniform(1.2, 1.5))
        chirp = shaped(chirp, envelope(len(chirp), rate, 0.01, 0.04))
        at = rng.uniform(0.5, seconds - 0.3)
        for k in range(rng.randint(2, 4)):
            mix_into(out, chirp, at + k * 0.11, rate, 0.25)
    return normalise(seamless(out, rate, 0.5), 0.3)


def rain():
    rate, seconds = LONG_RATE, 4.0
    n = int((seconds + 0.5) * rate)
    hiss = highpass(white(n), 2500, rate)
    rumble = lowpass(white(n), 300, rate)
    out = [0.3 * h + 1.5 * r for h, r in zip(hiss, rumble)]
    for _ in range(int(seconds * 120)):
        drop = shaped(highpass(white(60), 1500, rate), envelope(60, rate, 0.0003, 0.0015))
        mix_into(out, drop, rng.uniform(0, seconds + 0.45), rate, rng.uniform(0.3, 1.0))
    return normalise(seamless(out, rate, 0.5), 0.4)


# The interface.


def click(freq):
    rate, seconds = SHORT_RATE, 0.07
    n = int(seconds * rate)
    tone = [a + 0.4 * b for a, b in zip(damped_sine(freq, seconds, 0.008, rate), damped_sine(freq * 1.5, seconds, 0.005, rate))]
    tick = shaped(highpass(white(n), 3000, rate), envelope(n, rate, 0.0003, 0.0015))
    return fade_edges(normalise([a + 0.6 * b for a, b in zip(tone, tick)], 0.6), rate, 0.0005, 0.01)


def clink(freq, rate, seconds=0.5):
    # A coin's partials are far from harmonic, which is what makes it ring like metal.
    out = [0.0] * int(seconds * rate)
    for ratio, decay, gain in ((1.0, 0.18, 1.0), (2.76, 0.11, 0.55), (5.40, 0.06, 0.35), (8.93, 0.035, 0.2)):
        mix_into(out, damped_sine(freq * ratio, seconds, decay, rate, phase=rng.uniform(0, 6.28)), 0, rate, gain)
    n = len(out)
    mix_into(out, shaped(highpass(white(n), 4000, rate), envelope(n, rate, 0.0003, 0.002)), 0, rate, 0.5)
    return out


def coins(count, base, step, spread):
    rate, seconds = SHORT_RATE, 0.35 + count * spread
    out = silence(seconds, rate)
    for i in range(count):
        mix_into(out, clink(base + i * step + rng.uniform(-60, 60), rate), i * spread * rng.uniform(0.7, 1.2), rate,
                 0.9 ** i)
    return fade_edges(normalise(out, 0.75), rate, 0.001, 0.05)


def whoosh():
    rate, seconds = SHORT_RATE, 0.45
    n = int(seconds * rate)
    air = bandpass(white(n), 800, 1.2, rate, sweep=lambda p: 400 + 2600 * math.sin(math.pi * p) ** 2)
    bell = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    return fade_edges(normalise(shaped(air, bell), 0.6), rate)


def bell(freq, seconds, rate, decay):
    out = [0.0] * int(seconds * rate)
    for ratio, gain in ((1.0, 1.0), (2.0, 0.35), (3.0, 0.15), (4.2, 0.08)):
        mix_into(out, damped_sine(freq * ratio, seconds, decay / ratio ** 0.5, rate), 0, rate, gain)
    return out


def chime():
    rate, seconds = SHORT_RATE, 0.8
    out = silence(seconds, rate)
    mix_into(out, bell(1318.5, 0.7, rate, 0.22), 0, rate)
    mix_into(out, bell(1760.0, 0.7, rate, 0.25), 0.09, rate)
    return fade_edges(normalise(out, 0.6), rate)


def brass(freq, seconds, rate, hold):
    n = int(seconds * rate)
    out, phase = [], 0.0
    for i in range(n):
        phase += 2 * math.pi * freq / rate
        out.append(sum(math.sin(k * phase) / k for k in range(1, 7)))
    return shaped(lowpass(out, 2500, rate), envelope(n, rate, 0.015, 0.15, hold=hold))


def fanfare():
    rate, seconds = SHORT_RATE, 1.4
    out = silence(seconds, rate)
    for i, note in enumerate((523.3, 659.3, 784.0)):
        mix_into(out, brass(note, 0.3, rate, 0.05), i * 0.11, rate, 0.7)
    mix_into(out, brass(1046.5, 1.0, rate, 0.35), 0.33, rate, 0.8)
    mix_into(out, brass(784.0, 1.0, rate, 0.35), 0.33, rate, 0.4)
    return fade_edges(normalise(out, 0.7), rate, 0.002, 0.1)


def sparkle():
    rate, seconds = SHORT_RATE, 1.0
    out = silence(seconds, rate)
    for i in range(12):
        freq = 1800 * (2 ** (i / 8)) * rng.uniform(0.97, 1.03)
        mix_into(out, bell(freq, 0.35, rate, 0.07), i * 0.045, rate, 0.5 + 0.04 * i)
    n = len(out)
    shimmer = shaped(highpass(white(n), 6000, rate), envelope(n, rate, 0.3, 0.15, hold=0.15))
    mix_into(out, shimmer, 0, rate, 0.25)
    return fade_edges(normalise(out, 0.6), rate)


def confetti():
    rate, seconds = SHORT_RATE, 1.3
    out = silence(seconds, rate)
    n = len(out)
    mix_into(out, damped_sine(90, 0.3, 0.05, rate, glide=0.6), 0, rate, 1.0)
    mix_into(out, shaped(lowpass(white(n), 2500, rate), envelope(n, rate, 0.001, 0.02)), 0, rate, 1.6)
    # Paper falling: a rustle with little crackles in it.
    mix_into(out, shaped(highpass(white(n), 3500, rate), envelope(n, rate, 0.05, 0.35, hold=0.1)), 0, rate, 0.25)
    for _ in range(60):
        crackle = shaped(highpass(white(40), 2500, rate), envelope(40, rate, 0.0002, 0.0008))
        at = 0.04 + rng.expovariate(3.0)
        if at < seconds - 0.05:
            mix_into(out, crackle, at, rate, rng.uniform(0.2, 0.6))
    return fade_edges(normalise(out, 0.8), rate, 0.001, 0.1)


def clack():
    rate, seconds = SHORT_RATE, 0.55
    out = silence(seconds, rate)
    for i in range(5):
        mix_into(out, wood_knock(rng.uniform(1500, 1900), rate, 0.08, 0.01), i * 0.085, rate, 1.0)
    return fade_edges(normalise(out, 0.7), rate)


def pack_tear():
    rate, seconds = SHORT_RATE, 0.9
    out = silence(seconds, rate)
    # Foil gives way in many small rips that come faster and louder, then the last long one.
    t = 0.0
    while t < 0.55:
        n = int(rng.uniform(0.003, 0.012) * rate)
        burst = shaped(bandpass(white(n * 3), rng.uniform(1500, 5000), 1.2, rate), envelope(n * 3, rate, 0.0005, n / rate))
        mix_into(out, burst, t, rate, 0.3 + t)
        t += rng.uniform(0.004, 0.02) * (1.2 - t)
    n = int(0.3 * rate)
    rip = shaped(bandpass(white(n), 2500, 0.8, rate, sweep=lambda p: 3500 - 1500 * p), envelope(n, rate, 0.01, 0.08))
    mix_into(out, rip, 0.55, rate, 1.2)
    return fade_edges(normalise(out, 0.8), rate, 0.001, 0.05)


def rush_clock():
    rate, seconds = SHORT_RATE, 1.0
    out = silence(seconds, rate)
    for i in range(4):
        mix_into(out, wood_knock(2100 if i % 2 == 0 else 1600, rate, 0.06, 0.006), i * 0.25, rate, 1.0)
    return fade_edges(normalise(out, 0.6), rate)


# The music: a quiet loop of pads and plucked strings.


def pluck(freq, seconds, rate, brightness=0.5):
    period = max(2, int(round(rate / freq)))
    buffer = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(int(seconds * rate)):
        j = i % period
        nxt = buffer[(j + 1) % period]
        value = buffer[j]
        buffer[j] = 0.996 * (brightness * value + (1 - brightness) * nxt)
        out.append(value)
    # A few milliseconds of rise, so that a note starts as a pluck and not as a click.
    return fade_edges(out, rate, 0.004, 0.05)


def pad(freqs, seconds, rate):
    n = int(seconds * rate)
    out = [0.0] * n
    for f in freqs:
        for detune in (0.997, 1.003):
            phase = rng.uniform(0, 6.28)
            step = 2 * math.pi * f * detune / rate
            for i in range(n):
                phase += step
                out[i] += math.sin(phase) + 0.2 * math.sin(3 * phase)
    attack = 0.6
    return [x * min(1.0, i / (attack * rate)) * min(1.0, (n - i) / (attack * rate)) for i, x in enumerate(out)]


def music_loop():
    rate, bar = LONG_RATE, 3.0
    chords = ((261.6, 329.6, 392.0), (220.0, 261.6, 329.6), (174.6, 220.0, 261.6), (196.0, 246.9, 293.7))
    total = bar * len(chords)
    out = silence(total + 1.0, rate)
    for index, chord in enumerate(chords):
        start = index * bar
        mix_into(out, pad([f / 2 for f in chord], bar + 0.6, rate), start, rate, 0.12)
        for step in range(8):
            note = chord[step % 3] * (2 if step in (3, 7) else 1)
            mix_into(out, pluck(note, 0.9, rate), start + step * bar / 8, rate, 0.25)
    # The tail that runs past the end is folded back over the beginning.
    n = int(total * rate)
    body = out[:n]
    for i, x in enumerate(out[n:]):
        body[i] += x
    return normalise(lowpass(body, 3000, rate), 0.3)


CLIPS = {
    "BatHit": (bat_hit, SHORT_RATE),
    "BallBounce": (ball_bounce, SHORT_RATE),
    "Stumps": (stumps, SHORT_RATE),
    "CrowdHum": (crowd_hum, LONG_RATE),
    "Cheer": (cheer, SHORT_RATE),
    "CheerLoop": (cheer_loop, LONG_RATE),
    "Groan": (groan, SHORT_RATE),
    "Applause": (applause, SHORT_RATE),
    "Whistle": (whistle, SHORT_RATE),
    "Outdoors": (ambience_outdoor, LONG_RATE),
    "Rain": (rain, LONG_RATE),
    "Click1": (lambda: click(2200), SHORT_RATE),
    "Click2": (lambda: click(1850), SHORT_RATE),
    "Coins1": (lambda: coins(3, 2900, 250, 0.07), SHORT_RATE),
    "Coins2": (lambda: coins(4, 3100, -150, 0.06), SHORT_RATE),
    "CoinsSpend": (lambda: coins(4, 3300, -350, 0.09), SHORT_RATE),
    "Whoosh": (whoosh, SHORT_RATE),
    "Chime": (chime, SHORT_RATE),
    "Fanfare": (fanfare, SHORT_RATE),
    "Sparkle": (sparkle, SHORT_RATE),
    "Confetti": (confetti, SHORT_RATE),
    "Clack": (clack, SHORT_RATE),
    "PackTear": (pack_tear, SHORT_RATE),
    "RushClock": (rush_clock, SHORT_RATE),
    "Music": (music_loop, LONG_RATE),
}


def main():
    for name, (make, rate) in CLIPS.items():
        write(name, make(), rate)


if __name__ == "__main__":
    main()
