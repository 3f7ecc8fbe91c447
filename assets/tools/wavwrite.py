"""16-bit mono WAV output shared by the sound scripts under assets/."""

import struct
import wave


def finish(raw, rate, peak, fade_out):
    """Fades the last fade_out seconds to silence (no click) and scales the loudest sample to peak."""
    count = len(raw)
    for i in range(count):
        remaining = (count - 1 - i) / rate
        if remaining < fade_out:
            raw[i] *= remaining / fade_out
    scale = peak / max(abs(v) for v in raw)
    return [round(v * scale * 32767) for v in raw]


def write_wav(path, samples, rate):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples))
