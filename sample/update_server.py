#!/usr/bin/env python3
"""Publishes a packed game on this machine, as docs/protocols.md describes."""

import argparse
import contextlib
import http.server
import time
import urllib.parse
from pathlib import Path

PIECE = 8192


class UpdateServer(http.server.ThreadingHTTPServer):
    """Serves `folder`, a package's StreamingAssets. A limit on each connection's speed imitates a phone's network."""

    def __init__(self, folder, port=0, lowest_application="1.1.0", bytes_per_second=None):
        super().__init__(("127.0.0.1", port), Handler)
        self.folder = Path(folder).resolve()
        self.lowest_application = lowest_application
        self.bytes_per_second = bytes_per_second
        self.url = f"http://127.0.0.1:{self.server_port}/"

    def version_file(self):
        version = (self.folder / "resver.zqt").read_text(encoding="utf-8").partition("=")[2].strip()
        return f"APP_VERSION={self.lowest_application}\nRES_VERSION={version}\nUPDATE_URL={self.url}\n".encode()

    def body_of(self, path):
        if path.endswith(".cfg"):
            return self.version_file()
        file = (self.folder / path.lstrip("/")).resolve()
        return file.read_bytes() if file.is_relative_to(self.folder) and file.is_file() else None


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = self.server.body_of(urllib.parse.unquote(urllib.parse.urlsplit(self.path).path))
        # A client that quits leaves in the middle of an answer.
        with contextlib.suppress(ConnectionError):
            if body is None:
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Length", len(body))
            self.end_headers()
            for start in range(0, len(body), PIECE):
                if start and self.server.bytes_per_second:
                    time.sleep(PIECE / self.server.bytes_per_second)
                self.wfile.write(body[start : start + PIECE])

    def log_message(self, *_):
        pass


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", help="the StreamingAssets folder of a package")
    parser.add_argument("--port", type=int, default=7351)
    parser.add_argument("--lowest-application", default="1.1.0", help="older applications get the force-update box")
    options = parser.parse_args()
    with UpdateServer(options.folder, options.port, options.lowest_application) as server:
        print(f"UPDATE_URL={server.url}", flush=True)
        with contextlib.suppress(KeyboardInterrupt):
            server.serve_forever()
