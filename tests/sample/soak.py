"""Plays laps of the sample game, each through every screen with a battle and a lost connection, for many frames.

Prints a line for each lap: the client's resident memory in KiB, and its numbers of open files and of threads.
"""

import argparse
import contextlib
import os
import sys
from pathlib import Path

from stage import CONNECTION_LOST, RESTART, START, lap, staged

SHORTEST_LAP = 300  # frames


def report_lap(line, client):
    if not line.startswith("Battle: "):
        return
    # The client may have ended by now.
    with contextlib.suppress(KeyError, OSError):
        process = Path("/proc", str(client.pid))
        status = dict(entry.split(":", 1) for entry in (process / "status").read_text().splitlines())
        print(status["VmRSS"].split()[0], len(os.listdir(process / "fd")), status["Threads"].strip(), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", help="the folder of gameclient and gamepack")
    parser.add_argument("--frames", type=int, default=100_000)
    parser.add_argument("--restart", action="store_true", help="end each lap with a restart in place")
    options = parser.parse_args()

    one_lap = lap(["March", "Assign", "Gve", "Widgets"]) + (RESTART if options.restart else "")
    replay = START + one_lap * (options.frames // SHORTEST_LAP + 1)
    with staged(options.programs) as stage:
        run = stage.play(replay, "--frames", str(options.frames), hang_up=True, on_line=report_lap)
    problems = [line for line in run.err if CONNECTION_LOST not in line]
    return "\n".join(problems) or run.status


if __name__ == "__main__":
    sys.exit(main())
