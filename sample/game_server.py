#!/usr/bin/env python3
"""The sample game's server: the frames of docs/protocols.md with JSON payloads, on loopback only."""

import argparse
import json
import socketserver
import struct
import time

from battle_rules import fight

HEADER = struct.Struct(">HI")
COMMAND_ID_SIZE = 4
LOGIN, PING, BATTLE = 1, 2, 3


def login(request):
    return {"name": request.get("name", "Guest"), "gold": 500}


def ping(request):
    return {"sentAt": request.get("sentAt"), "serverTime": int(time.time() * 1000)}


# Each request is answered under its own command id.
HANDLERS = {LOGIN: login, PING: ping, BATTLE: fight}


class Player(socketserver.StreamRequestHandler):
    disable_nagle_algorithm = True

    def handle(self):
        try:
            while len(header := self.rfile.read(HEADER.size)) == HEADER.size:
                length, command = HEADER.unpack(header)
                request = json.loads(self.rfile.read(max(length - COMMAND_ID_SIZE, 0)))
                handler = HANDLERS.get(command)
                self.send(command, handler(request) if handler else {"error": "unknown command"})
        except (ConnectionError, ValueError):
            pass  # The player left, or sent something that is not JSON.

    def send(self, command, message):
        payload = json.dumps(message).encode()
        self.wfile.write(HEADER.pack(COMMAND_ID_SIZE + len(payload), command) + payload)


class GameServer(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True

    def __init__(self, port=0):
        """Port 0 takes any free one."""
        super().__init__(("127.0.0.1", port), Player)
        self.port = self.server_address[1]


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=7350)
    with GameServer(parser.parse_args().port) as server:
        print(f"Listening on 127.0.0.1:{server.port}", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
