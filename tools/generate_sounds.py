#!/usr/bin/env python3
"""Makes the game's sound clips from simple synthesis recipes, so every sound is our own.

Run from the repository root: python3 tools/generate_sounds.py [output folder]
The output (content/sounds by default) is committed; run this again only after changing a recipe.
Every clip is 16-bit mono WAV at 22050 Hz, but the long room beds, which are low hums and knocks
and keep small at 11025 Hz. The random source is seeded, so runs are repeatable.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def envelope(i, n, attack=0.01, release=0.2):
    t = i / RATE
    length = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(seconds, freq, end_freq=None, shape="sine", volume=0.6, attack=0.01, release=0.2, vibrato=0.0):
    n = int(seconds * RATE)
    end_freq = freq if end_freq is None else end_freq
    phase = 0.0
    out = []
    for i in range(n):
        f = freq + (end_freq - freq) * i / max(1, n - 1)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * 5.0 * i / RATE)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "square":
            s = 1.0 if math.sin(phase) >= 0 else -1.0
        elif shape == "saw":
            s = 2.0 * ((phase / (2 * math.pi)) % 1.0) - 1.0
        else:  # triangle
            s = 2.0 * abs(2.0 * ((phase / (2 * math.pi)) % 1.0) - 1.0) - 1.0
        out.append(s * volume * envelope(i, n, attack, release))
    return out


def noise(seconds, volume=0.5, smooth=0.0, attack=0.005, release=0.2, rng=None):
    rng = rng or random.Random(1)
    n = int(seconds * RATE)
    out = []
    last = 0.0
    for i in range(n):
        s = rng.uniform(-1.0, 1.0)
        last = last * smooth + s * (1.0 - smooth)
        out.append(last * volume * envelope(i, n, attack, release))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, s in enumerate(t):
            out[i] += s
    return out


def concat(*tracks):
    out = []
    for t in tracks:
        out.extend(t)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def repeat(track, times, gap=0.0):
    out = []
    for _ in range(times):
        out.extend(track)
        out.extend(silence(gap))
    return out


def drone(seconds, root, volume=0.25, seed=3):
    """A slow, dark ambience loop: detuned low tones with a breathing swell."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    partials = [(root, 1.0), (root * 1.5, 0.5), (root * 2.01, 0.35), (root * 0.5, 0.6)]
    phases = [rng.uniform(0, 2 * math.pi) for _ in partials]
    out = []
    for i in range(n):
        t = i / RATE
        swell = 0.6 + 0.4 * math.sin(2 * math.pi * t / seconds)  # one breath per loop, so it loops cleanly
        s = sum(a * math.sin(2 * math.pi * f * t + p) for (f, a), p in zip(partials, phases))
        out.append(s * volume * swell / 2.45)
    return out


def melody(notes, note_seconds, shape="triangle", volume=0.3):
    return concat(*(tone(note_seconds, f, shape=shape, volume=volume, release=note_seconds * 0.6) if f else silence(note_seconds)
                    for f in notes))


def footsteps():
    """Two steps on concrete, left and right a little apart, looping at a walking pace."""
    def step(pitch, seed):
        thump = tone(0.05, 95 * pitch, 50 * pitch, "sine", 0.5, 0.002, 0.04)
        scuff = noise(0.09, 0.35, 0.55, 0.003, 0.08, rng=random.Random(seed))
        return mix(thump, concat(silence(0.01), scuff))
    first = step(1.0, 21)
    second = step(0.92, 22)
    return concat(first, silence(0.45 - len(first) / RATE), second, silence(0.45 - len(second) / RATE))


BED_RATE = 11025


def bed(seconds, root, seed, clank_every=None):
    """A room's ambient bed, long enough not to be heard looping: a mains hum that breathes, a
    distant rumble of machinery, and drips and knocks at seeded times. Every slow part makes whole
    cycles over the length, and nothing sounds across the end, so it loops without a seam."""
    rng = random.Random(seed)
    n = int(seconds * BED_RATE)
    out = [0.0] * n
    last = 0.0
    for i in range(n):
        t = i / BED_RATE
        breath = 0.75 + 0.25 * math.sin(2 * math.pi * 3 * t / seconds)
        hum = math.sin(2 * math.pi * root * t) * 0.5 + math.sin(2 * math.pi * root * 2 * t) * 0.2
        last = last * 0.995 + rng.uniform(-1.0, 1.0) * 0.005
        rumble = last * (0.6 + 0.4 * math.sin(2 * math.pi * 2 * t / seconds + 1.0))
        out[i] = hum * 0.12 * breath + rumble * 1.6
    def add(at, samples):
        start = int(at * BED_RATE)
        for j, v in enumerate(samples):
            if start + j < n:
                out[start + j] += v
    def blip(seconds_long, f0, f1, volume, decay):
        m = int(seconds_long * BED_RATE)
        phase = 0.0
        samples = []
        for j in range(m):
            f = f0 + (f1 - f0) * j / m
            phase += 2 * math.pi * f / BED_RATE
            samples.append(math.sin(phase) * volume * math.exp(-j / (decay * BED_RATE)))
        return samples
    for _ in range(int(seconds / 2.2)):
        add(rng.uniform(0.3, seconds - 0.6), blip(0.25, rng.uniform(1400, 2200), rng.uniform(700, 1000), 0.12, 0.04))
    for _ in range(int(seconds / 8)):
        add(rng.uniform(0.5, seconds - 1.2), blip(0.6, rng.uniform(60, 80), 40, 0.35, 0.12))
    if clank_every:
        for k in range(int(seconds / clank_every)):
            add(k * clank_every + 0.2, blip(0.35, 220, 180, 0.1, 0.05))
            add(k * clank_every + 0.28, blip(0.3, 330, 300, 0.06, 0.04))
    return out


def write(folder, name, samples, rate=RATE):
    path = os.path.join(folder, name + ".wav")
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.95 / peak)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(frames)


def recipes():
    rng = random.Random(7)
    a_minor = [220.0, 261.6, 329.6, 261.6, 246.9, 196.0, 220.0, None]
    return {
        "footsteps": footsteps(),
        # The beds (see beds()) replace these two; they stay so that the seeded noise drawn for
        # the clips after them, and so those clips, stay as they are.
        "musicBG": mix(drone(8.0, 55.0), melody(a_minor * 1, 1.0, volume=0.12)),
        "machineBG": mix(drone(8.0, 49.0, seed=6), repeat(noise(0.08, 0.15, 0.6, release=0.05, rng=rng), 16, 0.42)),
        "musicBGScientist": mix(drone(8.0, 65.4, seed=4), melody([392, 370, 349, 330, None, 330, 349, 370], 1.0, "sine", 0.1)),
        "musicBGTeacher": mix(drone(8.0, 73.4, seed=5), melody([293.7, 349.2, 440, None, 440, 392, 349.2, 293.7], 1.0, "triangle", 0.1)),

        "juanBG": mix(drone(8.0, 46.2, seed=8), tone(8.0, 92.5, 87.3, "sine", 0.08, 1.0, 1.0, vibrato=0.02)),
        "waterBG": mix(drone(8.0, 41.2, 0.18, seed=9), noise(8.0, 0.12, 0.97, 1.0, 1.0, rng=rng)),
        "birdBG": mix(drone(8.0, 58.3, seed=10), repeat(tone(0.12, 2400, 3100, "sine", 0.08, release=0.05), 4, 1.88)),
        "click": tone(0.05, 1800, 1200, "square", 0.35, 0.001, 0.03),
        "open_door": mix(tone(0.9, 140, 90, "saw", 0.25, 0.05, 0.3), noise(0.9, 0.15, 0.9, 0.05, 0.3, rng=rng)),
        "broken_door": mix(noise(0.6, 0.7, 0.5, 0.002, 0.4, rng=rng), tone(0.4, 90, 50, "square", 0.3, 0.002, 0.3)),
        "broken_glasses": concat(noise(0.05, 0.8, 0.0, 0.001, 0.02, rng=rng), mix(*(tone(0.7, f, f * 0.98, "sine", 0.15, 0.001, 0.6) for f in (2637, 3136, 3729, 4186)))),
        "player_die": mix(tone(1.6, 400, 60, "saw", 0.4, 0.01, 0.8), noise(1.6, 0.2, 0.8, 0.01, 1.0, rng=rng)),
        "enemy_die": tone(0.9, 700, 120, "square", 0.35, 0.005, 0.5),
        "pick_item": concat(tone(0.07, 880, shape="triangle", volume=0.4, release=0.03), tone(0.12, 1318.5, shape="triangle", volume=0.4, release=0.08)),
        "elevator_move": mix(tone(1.5, 70, 80, "saw", 0.2, 0.2, 0.3), noise(1.5, 0.08, 0.95, 0.2, 0.3, rng=rng)),
        "elevator_stop": concat(tone(0.2, 80, 60, "square", 0.3, 0.005, 0.15), tone(0.3, 1046.5, shape="sine", volume=0.25, release=0.25)),
        "res_correct": concat(tone(0.1, 523.3, shape="triangle", volume=0.4), tone(0.1, 659.3, shape="triangle", volume=0.4), tone(0.25, 784.0, shape="triangle", volume=0.4)),
        "res_wrong": concat(tone(0.18, 196.0, shape="square", volume=0.3), tone(0.35, 164.8, shape="square", volume=0.3)),
        "barrier_broken": mix(noise(1.0, 0.8, 0.3, 0.001, 0.7, rng=rng), tone(0.8, 60, 35, "square", 0.4, 0.001, 0.6)),
        "boss_start_chase": mix(tone(2.0, 55, 110, "saw", 0.3, 0.3, 0.4), noise(2.0, 0.15, 0.9, 0.3, 0.4, rng=rng)),
        "boss_chase": repeat(mix(tone(0.25, 65.4, shape="square", volume=0.3, release=0.15), noise(0.25, 0.2, 0.7, release=0.15, rng=rng)), 8, 0.25),
        "clock": concat(tone(0.03, 2000, shape="square", volume=0.3, release=0.02), silence(0.47), tone(0.03, 1500, shape="square", volume=0.3, release=0.02)),
        "turn_on_TV": concat(noise(0.15, 0.4, 0.2, rng=rng), tone(0.3, 15625 / 2, shape="sine", volume=0.1, release=0.2)),
        "TV_playing": noise(4.0, 0.25, 0.3, 0.1, 0.1, rng=rng),
        "turn_off_TV": tone(0.3, 1200, 100, "sine", 0.3, 0.001, 0.2),
        "entry_mission": concat(tone(0.15, 392.0, shape="sine", volume=0.3), tone(0.4, 523.3, shape="sine", volume=0.3, release=0.35)),
        "machine_working": repeat(mix(tone(0.3, 110, 120, "saw", 0.25, 0.02, 0.1), noise(0.3, 0.15, 0.5, rng=rng)), 5, 0.05),
        "after_scientist_close": mix(tone(0.8, 180, 90, "triangle", 0.3, 0.01, 0.5), noise(0.3, 0.3, 0.6, rng=rng)),
        "angry_scientist": tone(1.0, 300, 220, "saw", 0.35, 0.02, 0.4, vibrato=0.05),
        "juan_appear": tone(1.2, 600, 900, "sine", 0.3, 0.3, 0.6, vibrato=0.03),
        "juan_change": mix(tone(0.8, 200, 70, "saw", 0.35, 0.01, 0.5), tone(0.8, 203, 72, "saw", 0.35, 0.01, 0.5)),
        "juan_kill": mix(noise(0.7, 0.8, 0.2, 0.001, 0.5, rng=rng), tone(0.7, 500, 80, "square", 0.4, 0.001, 0.5)),
        "juan_chase": repeat(tone(0.2, 880, 660, "square", 0.2, release=0.1), 6, 0.1),
        "fall": tone(1.5, 900, 150, "sine", 0.35, 0.01, 0.4),
        "fall_end": mix(noise(0.6, 0.9, 0.4, 0.001, 0.5, rng=rng), tone(0.5, 70, 40, "sine", 0.5, 0.001, 0.45)),
        "fall_start": concat(tone(0.1, 300, shape="square", volume=0.3), noise(0.5, 0.4, 0.6, rng=rng)),
        "fall_water": mix(noise(0.7, 0.5, 0.85, 0.005, 0.5, rng=rng), tone(0.3, 400, 150, "sine", 0.2, 0.005, 0.25)),
        "train_start": mix(tone(1.2, 60, 120, "saw", 0.3, 0.1, 0.3), repeat(noise(0.06, 0.3, 0.4, release=0.04, rng=rng), 6, 0.14)),
        "train_run": repeat(mix(noise(0.08, 0.35, 0.4, release=0.05, rng=rng), tone(0.08, 90, shape="square", volume=0.15, release=0.05)), 10, 0.17),
        "dont_do_it": tone(0.9, 260, 180, "saw", 0.35, 0.02, 0.4, vibrato=0.08),
        "start_trailer": mix(drone(3.0, 55.0, 0.4, seed=11), tone(3.0, 220, 110, "sine", 0.15, 0.5, 1.0)),
        "catch_chicken": concat(tone(0.08, 1200, 1600, "square", 0.25), tone(0.08, 1400, 1000, "square", 0.25), tone(0.1, 1500, 900, "square", 0.25)),
        "moster_growl": mix(tone(1.3, 70, 55, "saw", 0.4, 0.1, 0.6, vibrato=0.1), noise(1.3, 0.3, 0.85, 0.1, 0.6, rng=rng)),
        "octopus_atk": mix(noise(0.6, 0.5, 0.9, 0.01, 0.4, rng=rng), tone(0.6, 150, 300, "sine", 0.3, 0.01, 0.4)),
    }


def beds():
    return {
        "musicBG": bed(24.0, 50.0, 41),
        "machineBG": bed(20.0, 49.0, 42, clank_every=2.5),
    }


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("content", "sounds")
    os.makedirs(folder, exist_ok=True)
    long_beds = beds()
    for name, samples in recipes().items():
        if name in long_beds:
            continue
        write(folder, name, samples)
        print("sound:", name, "%.2f s" % (len(samples) / RATE))
    for name, samples in long_beds.items():
        write(folder, name, samples, BED_RATE)
        print("sound:", name, "%.2f s" % (len(samples) / BED_RATE))


if __name__ == "__main__":
    main()
