"""How long a test waits for work before it gives up. Limits are chosen where 32-bit programs run
natively; TARNWELL_TIME_SCALE, which scripts/test measures, says how many times as long they take on
this machine (where they are emulated), and every limit grows by it."""
import os


def time_scale():
    try:
        return max(1.0, float(os.environ.get("TARNWELL_TIME_SCALE", "1")))
    except ValueError:
        return 1.0


def scaled(seconds):
    """The limit of `seconds` on this machine."""
    return seconds * time_scale()
