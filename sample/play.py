#!/usr/bin/env python3
"""Packs the sample game and plays it against its own servers.

The application ships version 1 and the update server publishes version 2, so the first run downloads the difference.
Delete BUILD/sample/data to see that again.
"""

import argparse
import contextlib
import random
import shutil
import signal
import subprocess
import sys
import threading
from pathlib import Path

from game_server import GameServer
from update_server import UpdateServer

SAMPLE = Path(__file__).resolve().parent


def prepare_source(source, settings):
    """Copies the game to `source`, adds `settings` to its configuration and generates its art and sound.

    Every script in tools/ whose name does not begin with "_" is a generator, and gets the folder as its argument.
    """
    shutil.rmtree(source, ignore_errors=True)
    shutil.copytree(SAMPLE / "game", source)
    with open(source / "Datas" / "app.zqt", "a", encoding="utf-8") as configuration:
        configuration.writelines(f"{key}={value}\n" for key, value in settings.items())
    for generator in sorted(SAMPLE.glob("tools/[!_]*.py")):
        subprocess.run([sys.executable, generator, source], check=True)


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


def run_client(command):
    """Runs the client to its end; a request to stop is passed on, so that it shuts down in good order."""
    with subprocess.Popen(command) as client:
        for stop in signal.SIGINT, signal.SIGTERM:
            signal.signal(stop, lambda number, _: client.send_signal(number))
        return client.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder, such as build/release")
    parser.add_argument("arguments", nargs=argparse.REMAINDER, help="further arguments for gameclient")
    options = parser.parse_args()
    programs, work = options.build / "bin", options.build / "sample"

    def pack(folder, version):
        subprocess.run([programs / "gamepack", work / "source", work / folder, "--res-version", str(version)], check=True)

    published = work / "published" / "StreamingAssets"
    with serving(GameServer()) as game_server, serving(UpdateServer(published, bytes_per_second=120_000)) as updates:
        prepare_source(work / "source", {"GAME_SERVER_PORT": game_server.port, "UPDATE_URL": updates.url})
        pack("package", 1)
        add_update(work / "source")
        pack("published", 2)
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
