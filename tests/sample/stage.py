"""The packed sample game with its two servers, which keep a record, and the real client playing a replay of it."""

import contextlib
import socket
import subprocess
import sys
import tempfile
import threading
from dataclasses import dataclass
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "sample"))

import game_server
import play
import update_server

BUTTONS = "City", "March", "Assign", "Gve", "Battle", "Widgets", "Restart", "Quit"
CONNECTION_LOST = "Client.ConnectFail"
SILENT_SECONDS = 120  # Only a replay that awaits something in vain leaves the client silent for this long.


# ---- Pieces of a replay. Each ends by awaiting its effect, so none depends on how quickly a server answers.


def tap(x, y, frame=2):
    return f"{frame} down 0 {x} {y}\n{frame + 1} up 0 {x} {y}\n"


def until(text):
    return f"await {text}\n"


def press(button):
    return tap(142 + 150 * BUTTONS.index(button), 38)


def visit(screen):
    return press(screen) + until(f"Screen: {screen}")


START = until("Screen: City")
RESTART = press("Restart") + START
TRIPLE_SPEED = tap(1244, 650) + tap(1244, 650, frame=20)
BATTLE = visit("Battle") + TRIPLE_SPEED + until("Battle: ")


def lap(screens):
    """From the city through `screens` and a battle, back to the city."""
    return "".join(map(visit, screens)) + BATTLE + visit("City")


# ---- The servers


class RecordedPlayer(game_server.Player):
    def setup(self):
        super().setup()
        self.replies = []
        self.server.connections.append(self.replies)

    def send(self, command, message):
        self.replies.append((command, message))
        super().send(command, message)
        if command == game_server.BATTLE and self.server.hangs_up_after_battles:
            # Closing over an unread request would reset the connection, and the report could be lost with it.
            self.request.shutdown(socket.SHUT_WR)
            self.rfile.read()


class RecordingGameServer(game_server.GameServer):
    def __init__(self):
        super().__init__()
        self.RequestHandlerClass = RecordedPlayer
        self.connections = []
        self.hangs_up_after_battles = False

    def replies(self, command):
        """For each connection, what it was answered to `command`."""
        return [[message for sent, message in replies if sent == command] for replies in self.connections]


class RecordingUpdateServer(update_server.UpdateServer):
    def __init__(self, folder):
        super().__init__(folder)
        self.requests = []

    def body_of(self, path):
        self.requests.append(path.lstrip("/"))
        return super().body_of(path)


# ---- The client


@dataclass
class Run:
    status: int
    out: list
    err: list


@dataclass
class Stage:
    programs: Path
    folder: Path
    game: RecordingGameServer
    updates: RecordingUpdateServer

    def play(self, replay, *arguments, package=None, hang_up=False, on_line=lambda line, client: None):
        """Runs the client from a first start to its end. The servers' records are of this run afterwards."""
        self.game.connections, self.game.hangs_up_after_battles, self.updates.requests = [], hang_up, []
        scratch = Path(tempfile.mkdtemp(dir=self.folder))
        (scratch / "replay").write_text(replay, encoding="utf-8")
        command = [self.programs / "gameclient", "--package", package or self.folder / "package", "--headless",
                   "--data", scratch / "data", "--step", "0.033", "--input", scratch / "replay", *arguments]
        out = []
        with open(scratch / "err", "w+", errors="replace") as err:
            with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=err, errors="replace") as client:
                while line := next_line(client):
                    out.append(line.rstrip("\n"))
                    on_line(out[-1], client)
            err.seek(0)
            return Run(client.returncode, out, err.read().splitlines())


def next_line(client):
    watchdog = threading.Timer(SILENT_SECONDS, client.kill)
    watchdog.start()
    try:
        return client.stdout.readline()
    finally:
        watchdog.cancel()


@contextlib.contextmanager
def staged(programs):
    """Gives a Stage for the gameclient and gamepack in the folder `programs`."""
    with (
        tempfile.TemporaryDirectory() as folder,
        play.serving(RecordingGameServer()) as game,
        play.serving(RecordingUpdateServer(Path(folder, "published", "StreamingAssets"))) as updates,
    ):
        stage = Stage(Path(programs).resolve(), Path(folder), game, updates)
        play.pack_versions(stage.programs, stage.folder, game, updates)
        yield stage
