#!/usr/bin/env python3
"""Packs the sample game and plays it against its own servers.

The application ships version 1 and the update server publishes version 2, so the first run downloads the difference.
Delete BUILD/sample/data to see that again.

Without a display, or given --tour, it plays tour.txt from a first start and leaves screenshots in BUILD/sample/tour.
"""

import argparse
import contextlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from game_server import GameServer
from update_server import UpdateServer

SAMPLE = Path(__file__).resolve().parent
TOUR = SAMPLE / "tour.txt"
TOUR_SECONDS = 900  # Only a tour that waits for something in vain takes this long.


def prepare_source(source, settings):
    """Copies the game to `source`, adds `settings` to its configuration and generates its art and sound.

    Every script in tools/ whose name does not begin with "_" is a generator, and gets the folder as its argument.
    """
    shutil.rmtree(source, ignore_errors=True)
    shutil.copytree(SAMPLE / "game", source)
    with open(source / "Datas" / "app.zqt", "a", encoding="utf-8") as configuration:
        configuration.writelines(f"{key}={value}\n" for key, value in settings.items())
    with ThreadPoolExecutor() as workers:
        commands = [[sys.executable, generator, source] for generator in SAMPLE.glob("tools/[!_]*.py")]
        list(workers.map(subprocess.check_call, commands))


def add_update(source):
    """Turns the source into version 2: the files of update/, and some ballast that gives the bar something to show.

    It stays below the mebibyte from which the client asks first, so that an unattended run goes through.
    """
    shutil.copytree(SAMPLE / "update", source, dirs_exist_ok=True)
    ballast = source / "Datas" / "ballast"
    ballast.mkdir()
    chance = random.Random(2)
    for number in range(24):
        (ballast / f"{number:02}.bin").write_bytes(chance.randbytes(chance.randrange(20_000, 50_000)))


def pack_versions(programs, work, game_server, updates):
    """Packs version 1 into `work`/package and version 2 into `work`/published, both addressed to these servers."""

    def pack(folder, version):
        subprocess.run([programs / "gamepack", work / "source", work / folder, "--res-version", str(version)], check=True)

    prepare_source(work / "source", {"GAME_SERVER_PORT": game_server.port, "UPDATE_URL": updates.url})
    pack("package", 1)
    add_update(work / "source")
    pack("published", 2)


@contextlib.contextmanager
def serving(server):
    with server:
        thread = threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.05})
        thread.start()
        try:
            yield server
        finally:
            server.shutdown()
            thread.join()


def run_client(command, folder=None, seconds=None):
    """Runs the client to its end; a request to stop is passed on, so that it shuts down in good order."""
    with subprocess.Popen(command, cwd=folder) as client:
        for stop in signal.SIGINT, signal.SIGTERM:
            signal.signal(stop, lambda number, _: client.send_signal(number))
        try:
            return client.wait(seconds)
        except subprocess.TimeoutExpired:
            client.terminate()
            return client.wait()


def run_tour(client, package, folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()
    print("Playing the tour of every screen, without a window.", flush=True)
    with tempfile.TemporaryDirectory() as data:
        command = [client, "--package", package, "--data", data, "--headless", "--step", "0.033", "--input", TOUR]
        status = run_client(command, folder, TOUR_SECONDS)
    taken, planned = len(list(folder.glob("*.png"))), TOUR.read_text(encoding="utf-8").count(" screenshot ")
    print(f"{taken} of {planned} screenshots are in {folder}")
    return status or int(taken != planned)


def wants_tour(arguments):
    has_display = os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")
    return arguments == ["--tour"] or not (arguments or has_display)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder, such as build/release")
    parser.add_argument("arguments", nargs=argparse.REMAINDER, help="further arguments for gameclient, or --tour")
    options = parser.parse_args()
    programs, work = options.build.resolve() / "bin", options.build.resolve() / "sample"

    published = work / "published" / "StreamingAssets"
    with serving(GameServer()) as game_server, serving(UpdateServer(published, bytes_per_second=120_000)) as updates:
        pack_versions(programs, work, game_server, updates)
        if wants_tour(options.arguments):
            return run_tour(programs / "gameclient", work / "package", work / "tour")
        command = [programs / "gameclient", *options.arguments]
        for option, value in {"--package": work / "package", "--data": work / "data"}.items():
            if not any(argument.split("=")[0] == option for argument in options.arguments):
                command += [option, value]
        return run_client(command)


if __name__ == "__main__":
    try:
        sys.exit(main())
    except subprocess.CalledProcessError as failure:
        sys.exit(failure.returncode)
