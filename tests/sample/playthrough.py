"""Plays the sample game with the real programs. usage: playthrough.py PROGRAMS [ARGUMENTS OF unittest]

A sanitizer's report, of a leak too, shows as text on the client's standard error and in its exit status.
"""

import re
import sys
import unittest
import zipfile

from stage import BATTLE, CONNECTION_LOST, RESTART, START, lap, press, staged, tap, until, visit

import game_server

OLD_NEWS, NEW_NEWS = "News: the realm is open", "News: version 2 has arrived"
WELCOME = "Welcome, Traveller! You have 500 gold"
# The server answers in order, so a blow comes after the welcome.
FIRST_BLOW = visit("Battle") + until("Hit: ")


def hits_of(report):
    """What the Battle screen prints as it shows the server's report."""
    return [
        f"Hit: {turn['skill']} {number} of hero {turn['caster']} on hero {turn['target']}"
        for turn in report["turns"]
        for number in range(1, len(turn["hits"]) + 1)
    ]


class Playthrough(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.stage = cls.enterClassContext(staged(PROGRAMS))

    def play_and_quit(self, replay, *arguments, excused=None, **options):
        run = self.stage.play(replay + press("Quit"), *arguments, **options)
        unexpected = [line for line in run.err if not (excused and excused in line)]
        self.assertTrue(run.status == 0 and not unexpected, "\n".join([f"status {run.status}", *run.out, *run.err]))
        self.assert_in_order(run, "Goodbye", ".*~GameManager was destroyed")
        return run

    def assert_in_order(self, run, *patterns):
        lines = iter(run.out)
        for pattern in patterns:
            if not any(re.match(pattern, line) for line in lines):
                self.fail("\n".join([f'No "{pattern}" in its place among:', *run.out]))

    def assert_updated(self, run, platform="windows"):
        """The client asked for each changed file once and for no other, and runs the new script."""
        old, new = (
            set((self.stage.folder / version / "StreamingAssets" / f"{platform}_files.zqt").read_text().splitlines())
            for version in ("package", "published")
        )
        changed = {line.partition("|")[0] for line in new - old}
        requests = self.stage.updates.requests
        self.assertEqual(requests[:2], [f"{platform}11.cfg", f"{platform}_files.zqt"])
        self.assertCountEqual([path for path in requests[2:] if not path.endswith(".cfg")], changed)
        self.assert_in_order(run, NEW_NEWS)

    def assert_logins(self, run, count):
        """Each of `count` connections logged in once, and the script heard of it."""
        self.assertEqual([len(replies) for replies in self.stage.game.replies(game_server.LOGIN)], [1] * count)
        self.assertEqual(sum(bool(re.match(WELCOME, line)) for line in run.out), count)

    def test_from_the_update_to_a_battle_and_through_a_restart(self):
        city = tap(667, 420) + until("City: ")
        march = visit("March") + tap(667, 375) + until("March: ")
        run = self.play_and_quit(START + city + march + BATTLE + RESTART + FIRST_BLOW)

        self.assert_updated(run)
        self.assertEqual(self.stage.updates.requests.count("windows11.cfg"), 2, "the restart looks for updates too")
        self.assert_logins(run, 2)
        [report], [_] = self.stage.game.replies(game_server.BATTLE)
        outcome = "Battle: victory" if report["winner"] == 1 else "Battle: defeat"
        shown = [line for line in run.out if line.startswith(("Hit: ", "Battle: "))]
        self.assertEqual(shown[: len(hits_of(report)) + 1], [*hits_of(report), outcome])
        self.assert_in_order(run, NEW_NEWS, "Screen: City", "City: ", "Screen: March", "March: to", "Screen: Battle",
                             outcome, ".*RestartCoreSys", NEW_NEWS, "Screen: City", "Screen: Battle", "Hit: ")

    def test_the_setup_scene_plays_the_package_as_it_is(self):
        # Only the two updaters make the record of the content's version.
        run = self.play_and_quit(START + RESTART + FIRST_BLOW, "--scene", "setup", excused="resver.zqt Not Found")
        self.assertEqual(self.stage.updates.requests, [])
        self.assert_in_order(run, OLD_NEWS, "Screen: City", ".*RestartCommand", OLD_NEWS, WELCOME, "Hit: ")

    def test_the_update_scene_updates_and_plays(self):
        run = self.play_and_quit(START + RESTART + FIRST_BLOW, "--scene", "update")
        self.assert_updated(run)
        self.assert_in_order(run, ".*Update OnInited", "Screen: City", NEW_NEWS, WELCOME, "Hit: ")

    def test_android_plays_from_a_zip_file(self):
        content, package = self.stage.folder / "package" / "StreamingAssets", self.stage.folder / "game.zip"
        with zipfile.ZipFile(package, "w", zipfile.ZIP_DEFLATED) as archive:
            for file in content.rglob("*"):
                archive.write(file, "assets" / file.relative_to(content))
        run = self.play_and_quit(START + FIRST_BLOW, "--platform", "android", package=package)
        self.assert_updated(run, "android")
        self.assert_logins(run, 1)

    def test_every_screen_and_lost_connections_leave_nothing_behind(self):
        replay = START + lap(["Assign", "Gve", "Widgets"]) + FIRST_BLOW
        run = self.play_and_quit(replay, hang_up=True, excused=CONNECTION_LOST)
        self.assertEqual([len(reports) for reports in self.stage.game.replies(game_server.BATTLE)[:2]], [1, 1])
        self.assert_in_order(run, WELCOME, WELCOME, "Hit: ")


if __name__ == "__main__":
    PROGRAMS = sys.argv.pop(1)
    unittest.main()
